/*
 * Turns a type key into an object. A mapped value wins, then a default for plain types, then the
 * type's pool, then a new instance. Creation follows the type mapping, checks that the class fits
 * the requested type, fills the injected fields from mapped values and calls init. Singletons are
 * pools of one, so they share the pool code, and clearing the pools drops them too. Requests are
 * const, yet they can fill or grow pools and add a type mapping.
 */
#include "core/factory/AppFactory.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "platform/runtime/Log.hpp"

#include <cxxabi.h>
#include <stdexcept>

namespace mrv {

struct AppFactory::Pool {
    using Created = AppFactory::Created;
    int capacity = 0;
    // The slot to try next. It is kept between requests, so reuse goes round the items instead of
    // favouring the first.
    int currentIndex = 0;
    ConstructorArgs args;
    // Without this check no item counts as busy, and the pool shares its items out in turn.
    BusyGetter isBusy;
    std::vector<Created> list;

    // A plain record has no Injectable in `object`, so it is never busy.
    bool busy(const Created& item) const { return isBusy && item.object && isBusy(*item.object); }
    bool allBusy() const {
        // A pool with room left is not all busy: with capacity 3 and two busy items the answer is
        // false.
        if (int(list.size()) < capacity || !isBusy) return false;
        for (const Created& item : list)
            if (!busy(item)) return false;
        return true;
    }
};

namespace {

std::string poolNotRegistered(TypeKey type) {
    return "Pool " + type->displayName() + "is not registered! Call registerPool.";
}

bool isNumberKey(TypeKey type) {
    return type == typeKey<IntKind>() || type == typeKey<UintKind>() || type == typeKey<NumberKind>();
}

bool isPlainKey(TypeKey type) { return type == typeKey<bool>() || isNumberKey(type) || type == typeKey<std::string>(); }

} // namespace

std::string classNameOf(const Injectable& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is freed here, after the copy into
    // `name`. On failure it is null, which free accepts.
    std::free(demangled);
    return name;
}

AppFactory::AppFactory() = default;
// Defaulted here and not in the class, because destroying the pools needs the complete Pool type.
AppFactory::~AppFactory() = default;

const Value* AppFactory::findValue(TypeKey type, Name name) const {
    auto it = values_.find(Key{type, name.id()});
    // `unmapValue` empties a slot without erasing it, so a none value counts as no mapping.
    return it == values_.end() || it->second.isNone() ? nullptr : &it->second;
}

bool AppFactory::hasTypeMappingForType(TypeKey type) const { return types_.count(type) != 0; }

bool AppFactory::hasValueMappingForType(TypeKey type, Name name) const { return findValue(type, name) != nullptr; }

bool AppFactory::hasPoolForType(TypeKey type) const { return pools_.count(type) != 0; }

Value AppFactory::getInstance(TypeKey type, const ConstructorArgs& args, Name name, bool ignorePool) const {
    // A mapped value is returned even when the type has a pool, and `args` are then ignored.
    if (const Value* v = findValue(type, name)) return *v;
    // These defaults serve direct requests only. Injection looks up mapped values itself, so a
    // required number field without a mapping still fails.
    if (isPlainKey(type)) {
        if (type == typeKey<bool>()) return false;
        if (isNumberKey(type)) return 0;
        return std::string();
    }
    if (!ignorePool && hasPoolForType(type)) return pooledRequest(type, args, true);
    return createNew(type, args, true).value;
}

// `depth` is above 0 only on the retry after an interface's default class was derived, which stops
// a second derivation. With `inject` false the object gets neither its fields nor init.
AppFactory::Created AppFactory::createNew(TypeKey type, const ConstructorArgs& args, bool inject, int depth) const {
    if (args.size() > 10) throw std::invalid_argument("getNewInstance supports maximum 10 constructor arguments.");
    TypeKey cls = type;
    // Mappings are followed one step: with A mapped to B and B to C, a request for A builds B.
    if (auto it = types_.find(type); it != types_.end()) {
        cls = it->second;
    } else if (verbose_) {
        log("AppFactory", "Warning: type {} is not mapped to any other type. Creating new instance of {}",
            type->displayName(), type->displayName());
    }
    if (!cls->complete) throw std::logic_error("Type " + cls->displayName() + " is not known to the factory");
    std::shared_ptr<Injectable> instance;
    if (cls->entry && cls->entry->createWithArgs)
        instance = cls->entry->createWithArgs(args);
    else if (args.empty())
        instance = cls->create();
    else
        throw std::invalid_argument("Class " + cls->displayName() + " takes no constructor arguments");

    if (!instance && cls == type && args.empty()) {
        // A plain record (a request record of a pool): nothing to inject or initialise.
        if (std::shared_ptr<void> record = cls->createRecord())
            return Created{Value::object(std::move(record), type), {}};
    }
    if (!instance) {
        // An interface: derive its default implementation by dropping the leading "I" of the simple name.
        const ClassEntry* entry = cls->entry;
        // For example "game.IWorld" has its dot at 4 and an 'I' at 5, so "game." and "World" join
        // to "game.World". The size check demands at least one character after the 'I'.
        std::string qualified = entry ? entry->qualifiedName : std::string();
        auto dot = qualified.rfind('.');
        if (depth > 0 || dot == std::string::npos || qualified.size() <= dot + 2 || qualified[dot + 1] != 'I')
            throw std::logic_error("No implementation for " + type->displayName());
        std::string derived = qualified.substr(0, dot + 1) + qualified.substr(dot + 2);
        if (verbose_)
            log("AppFactory",
                "Warning: interface {} is not mapped to any class. Trying to find default implementation {}",
                type->displayName(), derived);
        TypeKey impl = ClassRegistry::instance().findByName(derived);
        if (!impl) throw std::logic_error("No implementation for " + type->displayName() + " (" + derived + ")");
        // Remembered, so that the next request for this interface goes straight to the class.
        const_cast<AppFactory*>(this)->mapToType(cls, impl);
        return createNew(type, args, inject, depth + 1);
    }
    // The value must hold a pointer to the requested type, not to Injectable. The check comes
    // before injection, so a wrong mapping fails before init has run.
    std::shared_ptr<void> typed = type->complete ? type->fromInjectable(instance) : nullptr;
    if (!typed) throw std::logic_error("Class " + cls->displayName() + " is not a " + type->displayName());
    if (inject) {
        // Fields are filled before init, so that init can use them. init runs even when automatic
        // injection is off.
        if (autoInject_) injectDependencies(*instance);
        instance->init();
    }
    // Both pointers are kept: the typed value is what callers receive, the Injectable is what the
    // busy check reads.
    return Created{Value::object(std::move(typed), type), std::move(instance)};
}

Injectable& AppFactory::injectDependencies(Injectable& instance) const {
    for (InjectedField* field : instance.injectedFields()) {
        const Value* v = findValue(field->type(), field->name());
        // A mapped value that the field refuses leads to the error below, even for an optional
        // field; optional covers only a missing mapping.
        if (v && field->assign(*v)) continue;
        if (!v && field->optional()) {
            field->reset();
            continue;
        }
        std::string name = field->name().empty() ? "null" : std::string(field->name().view());
        throw std::logic_error("Cannot inject all required dependencies to '" + classNameOf(instance) +
                               "'. Instance mapping for '" + field->type()->displayName() + "$" + name +
                               "' not found!");
    }
    // Called once every field is settled, so the object can rely on all of them together.
    instance.onInjected();
    return instance;
}

AppFactory::Pool& AppFactory::poolOf(TypeKey type) const {
    auto it = pools_.find(type);
    if (it == pools_.end()) throw std::logic_error(poolNotRegistered(type));
    return *it->second;
}

// Fills the pool up to its capacity first and reuses items only then. With capacity 3 the first
// three requests create, and the fourth returns the first item if it is free. `mayCreate` false
// skips that filling.
Value AppFactory::pooledRequest(TypeKey type, const ConstructorArgs& args, bool mayCreate) const {
    Pool& pool = poolOf(type);
    if (mayCreate && safePool_ && pool.allBusy()) {
        log("AppFactory", "All pool items are busy for class '{}'. Extending pool...", type->displayName());
        ++pool.capacity;
        log("AppFactory", "Pool capacity for '{}' increased!", type->displayName());
    }
    // New arguments replace the stored ones for items created from now on; existing items are not
    // rebuilt, so a full pool may answer with an item made from older arguments.
    if (!args.empty()) pool.args = args;
    if (mayCreate && int(pool.list.size()) < pool.capacity) {
        pool.list.push_back(createNew(type, pool.args, true));
        return pool.list.back().value;
    }
    if (pool.list.empty()) throw std::logic_error("There are no objects in pool for " + type->displayName() + "!");
    // One pass in cyclic order.
    const int count = int(pool.list.size());
    for (int tried = 0; tried < count; ++tried) {
        // With three items and the index at 2, the pass tries 2, 0 and 1. The index moves on
        // before the busy test, so the next request starts after the item returned here.
        if (pool.currentIndex >= count || pool.currentIndex >= pool.capacity) pool.currentIndex = 0;
        const Created& item = pool.list[size_t(pool.currentIndex)];
        ++pool.currentIndex;
        if (!pool.busy(item)) return item.value;
    }
    // Every item is in use, and the pool may not grow by the safe-pool rule or is asked only for the items it has.
    // Handing out an item in use would put one body or view in two places at once, and an error would end the
    // frame that asked (a seventh fighter in a room of six): the pool grows anyway.
    log("AppFactory", "All pool items are busy for class '{}'. Extending pool...", type->displayName());
    ++pool.capacity;
    log("AppFactory", "Pool capacity for '{}' increased!", type->displayName());
    pool.list.push_back(createNew(type, pool.args, true));
    return pool.list.back().value;
}

Value AppFactory::getSingleton(TypeKey type) const {
    if (!hasPoolForType(type)) {
        // The first request registers a pool of one, and `getInstance` then fills it. If creation
        // throws, the empty pool stays, and the next request tries to create again.
        const_cast<AppFactory*>(this)->registerPool(type, 1);
        return getInstance(type);
    }
    // As `getInstance` answers for a type with a pool, without looking for the pool a second time.
    if (const Value* v = findValue(type, {})) return *v;
    if (isPlainKey(type)) return getInstance(type);
    return pooledRequest(type, {}, true);
}

// Throws when the type has no pool or the pool holds no items yet.
Value AppFactory::getInstanceFromPool(TypeKey type) const { return pooledRequest(type, {}, false); }

int AppFactory::getPoolCapacity(TypeKey type) const { return poolOf(type).capacity; }

int AppFactory::getPoolInstanceCount(TypeKey type) const { return int(poolOf(type).list.size()); }

bool AppFactory::getAllPoolItemsAreBusy(TypeKey type) const { return poolOf(type).allBusy(); }

int AppFactory::getPoolBusyInstanceCount(TypeKey type) const {
    const Pool& pool = poolOf(type);
    int busy = 0;
    for (const Created& item : pool.list)
        busy += pool.busy(item) ? 1 : 0;
    return busy;
}

AppFactory& AppFactory::appendMappingConfig(const Json& node) {
    if (!node.is_object()) return *this;
    ClassRegistry& registry = ClassRegistry::instance();
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        JsonReader entry(it.value());
        std::string implementation = entry.str("implementation");
        if (implementation.empty()) log("AppFactory", "'implementation' is not set in json!");
        // A key is a type with an optional name after '$'. "app.Size$width$2" gives type
        // "app.Size" and name "width"; the text from a second '$' on is dropped. Without a '$' the
        // whole key is the type.
        auto dollar = key.find('$');
        std::string typeName = key.substr(0, dollar);
        Name name;
        if (dollar != std::string::npos) {
            std::string rest = key.substr(dollar + 1);
            name = Name(rest.substr(0, rest.find('$')));
        }
        TypeKey type = registry.byName(typeName);
        const Json& value = entry.at("value");
        // An entry with a value ends here, so its implementation and `newInstance` are not used.
        if (!value.is_null()) {
            mapToValue(type, Value::fromJson(value), name);
            continue;
        }
        if (implementation.empty()) continue;
        TypeKey cls = registry.byName(implementation);
        if (verbose_) log("AppFactory", "Mapping '{}' to '{}'", typeName, implementation);
        // Must come before the instance below, which is built through this mapping. The mapping
        // has no name: a later entry for the same type under another name replaces it, while
        // instances already stored under their names stay.
        mapToType(type, cls);
        // Built without injection or init, so its creation does not depend on mappings from
        // entries further on.
        if (entry.boolean("newInstance")) mapToValue(type, createNew(type, {}, false).value, name);
    }
    return *this;
}

AppFactory& AppFactory::mapToType(TypeKey type, TypeKey implementation) {
    if (!implementation) throw std::invalid_argument("Cannot map type to null type!");
    if (verbose_)
        if (auto it = types_.find(type); it != types_.end())
            log("AppFactory", "Warning: type {} is mapped to type {}. Remapping to {}", type->displayName(),
                it->second->displayName(), implementation->displayName());
    types_[type] = implementation;
    return *this;
}

AppFactory& AppFactory::mapToValue(TypeKey type, Value value, Name name) {
    // Checked before the slot is looked up, because the lookup itself would insert an empty one.
    if (value.isNone()) throw std::invalid_argument("Cannot map type to null value!");
    Value& slot = values_[Key{type, name.id()}];
    if (verbose_ && !slot.isNone())
        log("AppFactory", "Warning: type {}${} is mapped to instance {}. Remapping to {}", type->displayName(),
            name.view(), slot.describe(), value.describe());
    slot = std::move(value);
    return *this;
}

AppFactory& AppFactory::unmapValue(TypeKey type, Name name) {
    if (auto it = values_.find(Key{type, name.id()}); it != values_.end()) it->second = Value();
    return *this;
}

AppFactory& AppFactory::unmapType(TypeKey type) {
    types_.erase(type);
    return *this;
}

AppFactory& AppFactory::registerPool(TypeKey type, unsigned capacity, bool instantiateNow, ConstructorArgs args,
                                     BusyGetter isBusy) {
    if (capacity == 0) throw std::invalid_argument("Capacity should be > 0!");
    if (verbose_ && hasPoolForType(type)) {
        log("AppFactory", "Pool {} already registered! Call unregisterPool before.", type->displayName());
        return *this;
    }
    auto pool = std::make_unique<Pool>();
    pool->capacity = int(capacity);
    pool->args = std::move(args);
    pool->isBusy = std::move(isBusy);
    pools_[type] = std::move(pool);
    if (instantiateNow)
        for (unsigned i = 0; i < capacity; ++i)
            pooledRequest(type, {}, true);
    return *this;
}

AppFactory& AppFactory::unregisterPool(TypeKey type) {
    pools_.erase(type);
    return *this;
}

AppFactory& AppFactory::removeSingleton(TypeKey type) {
    if (!hasPoolForType(type)) {
        if (verbose_) log("AppFactory", "{} is not registered as singleton!", type->displayName());
        return *this;
    }
    return unregisterPool(type);
}

AppFactory& AppFactory::clearPools() {
    pools_.clear();
    return *this;
}

AppFactory& AppFactory::clearMappings() {
    types_.clear();
    values_.clear();
    return *this;
}

AppFactory& AppFactory::clear() {
    clearPools();
    return clearMappings();
}

AppFactory& AppFactory::increasePoolCapacity(TypeKey type, int additional) {
    // Raises the limit only; the items are created by later requests.
    poolOf(type).capacity += additional;
    return *this;
}

AppFactory& AppFactory::setSafePool(bool on) {
    safePool_ = on;
    return *this;
}

void AppFactory::dispose() {
    // The maps are emptied before the base call, which throws on a second disposal.
    clear();
    AbstractDisposable::dispose();
}

} // namespace mrv
