/*
 * Exercises AppFactory, which creates objects by type key and fills their Autowired fields from
 * mapped values, mapped objects or fallbacks. Three small injectables make its steps visible: what
 * a field received, how often init and onInjected ran, which pool item came back. Several tests
 * share one path: map something, get an object, read its fields, change the mapping, then call
 * injectDependencies on the same object and read again. A fresh AppFactory per case keeps mappings
 * apart, while the class name added to ClassRegistry::instance() goes to a shared registry.
 */
#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "core/factory/InPlaceJson.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mrv {
namespace {

// Both fields carry a fallback, so a Counter can be created with nothing mapped: start is then 7
// and label "none". initCalls counts creations and injections counts fillings, which lets a test
// tell a second injection from a new object.
class Counter final : public Injectable {
public:
    Autowired<int> start{this, "start", orElse(7)};
    Autowired<std::string> label{this, "label", orElse(std::string("none"))};
    int initCalls = 0;
    int injections = 0;
    void init() override { ++initCalls; }
    void onInjected() override { ++injections; }
};

class NeedsCounter final : public Injectable {
public:
    // No orElse here, so the field is required and creation throws when Counter has no mapping.
    // readOnly has an empty orElse() and reads as null instead.
    Autowired<Counter> counter{this};
    Autowired<const Counter> readOnly{this, orElse()};
};

class Pooled final : public Injectable {
public:
    // Set by hand in the pool test and read by the predicate given to registerPool; the pool
    // learns of use through that predicate.
    bool busy = false;
};

TEST(AppFactory, NamedValuesMatchTypeAndName) {
    AppFactory f;
    f.mapToValue(typeKey<std::string>(), Value("named"), "label");
    EXPECT_TRUE(f.hasValueMappingForType(typeKey<std::string>(), "label"));
    // The name is part of the key: a mapping under "label" is found neither without a name nor
    // under another one.
    EXPECT_FALSE(f.hasValueMappingForType(typeKey<std::string>()));
    EXPECT_FALSE(f.hasValueMappingForType(typeKey<std::string>(), "other"));
    // An unmapped plain type reads as its empty value.
    EXPECT_EQ(f.getInstance(typeKey<std::string>()).asString(), "");
    EXPECT_EQ(f.getInstance(typeKey<IntKind>()).asNumber(), 0);
}

TEST(AppFactory, SettingsReachOnlyFieldsOfTheTypeTheirKeyNames) {
    struct Case {
        const char* config;
        int start;
    };
    // An integer field reads "int$start"; the same number under another type name does not reach it.
    for (const Case& c : {Case{R"({"int$start": {"value": 3.9}})", 3}, Case{R"({"Number$start": {"value": 3}})", 7},
                          Case{R"({"uint$start": {"value": 3}})", 7}, Case{R"({"String$start": {"value": "3"}})", 7}}) {
        AppFactory f;
        // Row one maps 3.9 under the field's own key and the int field reads 3. The other rows map
        // a key this field does not ask for, so it keeps its fallback 7.
        f.appendMappingConfig(Json::parse(c.config));
        EXPECT_EQ(*f.get<Counter>()->start, c.start) << c.config;
    }
}

TEST(AppFactory, CreationInjectsThenInitialisesAndOptionalFieldsFallBack) {
    AppFactory f;
    f.mapToValue(typeKey<IntKind>(), Value(3.9), "start");
    auto c = f.get<Counter>();
    ASSERT_TRUE(c);
    EXPECT_EQ(*c->start, 3); // a number stored into an integer field loses its fraction
    EXPECT_EQ(*c->label, "none");
    EXPECT_EQ(c->initCalls, 1);
    EXPECT_EQ(c->injections, 1);

    f.unmapValue(typeKey<IntKind>(), "start");
    // Filling an existing object again runs onInjected a second time but not init, hence 2
    // injections against 1 initialisation.
    f.injectDependencies(*c);
    EXPECT_EQ(*c->start, 7) << "an optional field whose mapping went returns to its fallback";
    EXPECT_EQ(c->initCalls, 1);
    EXPECT_EQ(c->injections, 2);
}

TEST(AppFactory, JsonReadInPlaceFollowsItsMappingAtEachInjection) {
    class Reader final : public Injectable {
    public:
        Autowired<const Json> level{this, "level", orElse(Json::object())};
    };
    AppFactory f;
    f.mapToValue(typeKey<JsonKind>(), Json{{"points", Json::array({1, 2})}}, "level");
    auto reader = f.get<Reader>();
    EXPECT_EQ(*reader->level, (Json{{"points", Json::array({1, 2})}}));
    f.mapToValue(typeKey<JsonKind>(), Json{{"points", Json::array({3})}}, "level");
    // The field is read after a new injection each time the mapping changes: first [1,2], then
    // [3], then the empty object once the name is unmapped.
    f.injectDependencies(*reader);
    EXPECT_EQ(*reader->level, (Json{{"points", Json::array({3})}}));
    f.unmapValue(typeKey<JsonKind>(), "level");
    f.injectDependencies(*reader);
    EXPECT_EQ(*reader->level, Json::object()) << "an unmapped datum reads as the fallback";
}

TEST(AppFactory, RequiredFieldWithoutMappingNamesClassAndKey) {
    AppFactory f;
    try {
        // NeedsCounter is created without a mapping of its own; what fails is its required counter
        // field. That field has no name, and the message prints the missing name as "null" after
        // the dollar sign.
        f.get<NeedsCounter>();
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("Cannot inject all required dependencies to '"));
        EXPECT_THAT(e.what(), testing::HasSubstr("NeedsCounter"));
        EXPECT_THAT(e.what(), testing::HasSubstr("$null' not found!"));
    }
}

TEST(AppFactory, WritableAndReadOnlyInterfacesAreDifferentKeys) {
    AppFactory f;
    auto counter = std::make_shared<Counter>();
    // Mapping the object as Counter does not serve a request for const Counter, so readOnly stays
    // null. It takes a second mapping of the same object under the const key, and another
    // injection, to fill it.
    f.mapObject<Counter>(counter);
    auto needs = f.get<NeedsCounter>();
    EXPECT_EQ(needs->counter.get(), counter.get());
    EXPECT_EQ(needs->readOnly.get(), nullptr);
    f.mapObject<const Counter>(counter);
    f.injectDependencies(*needs);
    EXPECT_EQ(needs->readOnly.get(), counter.get());
}

TEST(AppFactory, PoolHandsOutItemsInCyclicOrderSkippingBusyOnes) {
    AppFactory f;
    f.setSafePool(false);
    // Three items, not allowed to grow, with a predicate that reports whether an item is in use.
    f.registerPool(classKey<Pooled>(), 3, false, {},
                   [](const Injectable& i) { return static_cast<const Pooled&>(i).busy; });
    auto a = f.get<Pooled>(), b = f.get<Pooled>(), c = f.get<Pooled>();
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // None of the three is busy, so the fourth request wraps round to the first item. Being handed
    // out does not by itself mark an item as used.
    EXPECT_EQ(f.get<Pooled>(), a);
    b->busy = true;
    // The turn after a belongs to b, which is busy, so c comes next and then a again.
    EXPECT_EQ(f.get<Pooled>(), c);
    EXPECT_EQ(f.get<Pooled>(), a);
    EXPECT_EQ(f.getPoolBusyInstanceCount(classKey<Pooled>()), 1);
    a->busy = c->busy = true;
    // With every item in use, even a pool that may not grow makes one more rather than hand out an item in use
    // or fail; so does a request for the items it has.
    auto d = f.get<Pooled>();
    EXPECT_EQ(f.getPoolCapacity(classKey<Pooled>()), 4);
    EXPECT_TRUE(d && d != a && d != b && d != c);
    // Now a, b, c and d are in use, so asking for an existing item adds a fifth.
    d->busy = true;
    auto e = f.getInstanceFromPool(classKey<Pooled>()).get<Pooled>();
    EXPECT_EQ(f.getPoolInstanceCount(classKey<Pooled>()), 5);
    EXPECT_TRUE(e && e != d);
    e->busy = false;
    EXPECT_EQ(f.getInstanceFromPool(classKey<Pooled>()).get<Pooled>(), e) << "a free item again: no growth";
    EXPECT_EQ(f.getPoolInstanceCount(classKey<Pooled>()), 5);
    f.setSafePool(true);
    b->busy = false;
    // The last item handed out was e. Going round from there, a is busy and b is free, so b is
    // returned although e is free too.
    EXPECT_EQ(f.get<Pooled>(), b);
}

TEST(AppFactory, PoolErrors) {
    AppFactory f;
    EXPECT_THROW(f.registerPool(classKey<Pooled>(), 0), std::invalid_argument);
    try {
        f.getPoolCapacity(classKey<Pooled>());
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("is not registered! Call registerPool."));
    }
    f.registerPool(classKey<Pooled>(), 2);
    // The pool is registered but nothing has been taken from it yet, and asking for one of its
    // existing items throws.
    EXPECT_THROW(f.getInstanceFromPool(classKey<Pooled>()), std::logic_error);
    EXPECT_THROW(f.getInstance(classKey<Pooled>(), ConstructorArgs(11)), std::invalid_argument);
}

TEST(AppFactory, SingletonIsOneInstanceUntilRemoved) {
    AppFactory f;
    auto a = f.singleton<Counter>();
    EXPECT_EQ(f.singleton<Counter>(), a);
    f.removeSingleton(classKey<Counter>());
    // The local a still holds the removed instance, so the new one cannot reuse its address and
    // the comparison is meaningful.
    EXPECT_NE(f.singleton<Counter>(), a);
}

TEST(AppFactory, MappingConfigurationMapsValuesAndImplementations) {
    // The name has to be registered before the configuration below uses it, both as a key's type
    // and as an implementation.
    ClassRegistry::instance().add<Counter>("test.factory.Counter");
    AppFactory f;
    Json config = Json::parse(R"({
        "int$start": {"value": 42},
        "String$label": {"value": "from config", "implementation": "ignored.Class"},
        "test.factory.Counter$shared": {"implementation": "test.factory.Counter", "newInstance": true}
    })");
    f.appendMappingConfig(config);
    auto c = f.get<Counter>();
    EXPECT_EQ(*c->start, 42);
    // Where an entry gives a value as well as an implementation, the value is used; the class
    // named there is never registered by this test.
    EXPECT_EQ(*c->label, "from config");
    auto shared = f.getInstance(classKey<Counter>(), {}, "shared").get<Counter>();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->initCalls, 0) << "a configured new instance is neither injected nor initialised";
    // int$start is mapped to 42, yet this object shows the fallback 7 because it was not injected.
    EXPECT_EQ(*shared->start, 7);
    EXPECT_THROW(f.appendMappingConfig(Json::parse(R"({"no.such.Type": {"value": 1}})")), std::out_of_range);
}

TEST(AppFactory, SettingOfTheWrongKindFailsTheInjection) {
    AppFactory f;
    // Mapping a number under the string key is accepted; the mismatch comes out when label is
    // filled. An empty Value is refused at the mapping call itself.
    f.mapToValue(typeKey<std::string>(), Value(5), "label");
    EXPECT_THROW(f.get<Counter>(), std::logic_error);
    EXPECT_THROW(f.mapToValue(typeKey<std::string>(), Value(), "label"), std::invalid_argument);
}

} // namespace
} // namespace mrv
