#pragma once
// The dependency-injection container. A factory maps a type to the class to create for it, a (type, name)
// pair to a ready value, and a type to a pool of reusable instances (a singleton is a pool of one). It creates
// objects, injects their `Autowired` fields from its value mappings and runs their `init`.
//
// Creation order: constructor, injected fields, `onInjected`, `init`.

#include "core/common/Disposable.hpp"
#include "core/factory/Injectable.hpp"
#include "core/factory/Name.hpp"
#include "core/factory/Value.hpp"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace mrv {

/// Reads whether a pooled item is in use at the moment (as a rule: whether it has a parent).
using BusyGetter = std::function<bool(const Injectable&)>;

class AppFactory final : public AbstractDisposable {
public:
    AppFactory();
    ~AppFactory() override;

    // Read-only side.
    bool hasTypeMappingForType(TypeKey type) const;
    bool hasValueMappingForType(TypeKey type, Name name = {}) const;
    /// The mapped value; else the pool's next item; else a new, injected, initialised instance. An unmapped plain
    /// type (Boolean, number, text) gives false, 0 or "".
    Value getInstance(TypeKey type, const ConstructorArgs& args = {}, Name name = {}, bool ignorePool = false) const;
    bool hasPoolForType(TypeKey type) const;
    Value getSingleton(TypeKey type) const;
    Value getInstanceFromPool(TypeKey type) const;
    int getPoolCapacity(TypeKey type) const;
    int getPoolInstanceCount(TypeKey type) const;
    bool getAllPoolItemsAreBusy(TypeKey type) const;
    int getPoolBusyInstanceCount(TypeKey type) const;

    // Writable side; every operation returns the factory.
    AppFactory& appendMappingConfig(const Json& node);
    AppFactory& mapToType(TypeKey type, TypeKey implementation);
    AppFactory& mapToValue(TypeKey type, Value value, Name name = {});
    AppFactory& unmapValue(TypeKey type, Name name = {});
    AppFactory& unmapType(TypeKey type);
    AppFactory& registerPool(TypeKey type, unsigned capacity = 5, bool instantiateNow = false,
                             ConstructorArgs args = {}, BusyGetter isBusy = {});
    AppFactory& unregisterPool(TypeKey type);
    AppFactory& removeSingleton(TypeKey type);
    AppFactory& clearPools();
    AppFactory& clearMappings();
    AppFactory& clear();
    void autoInjectDependencies(bool on) { autoInject_ = on; }
    void verbose(bool on) { verbose_ = on; }
    /// Fills the object's fields from the value mappings, then runs `onInjected`.
    Injectable& injectDependencies(Injectable& instance) const;
    AppFactory& increasePoolCapacity(TypeKey type, int additional);
    AppFactory& setSafePool(bool on);
    void dispose() override;

    // Typed conveniences.
    template <typename T>
    std::shared_ptr<T> get(Name name = {}) const {
        return getInstance(classKey<T>(), {}, name).template get<T>();
    }
    template <typename T>
    std::shared_ptr<T> singleton() const {
        return getSingleton(classKey<T>()).template get<T>();
    }
    /// Maps an object under type T (use once with the writable and once with the `const` interface).
    template <typename T, typename U>
    AppFactory& mapObject(std::shared_ptr<U> object, Name name = {}) {
        return mapToValue(classKey<T>(), Value::of<T>(std::shared_ptr<T>(std::move(object))), name);
    }
    template <typename T, typename Impl>
    AppFactory& mapType() {
        return mapToType(classKey<T>(), classKey<Impl>());
    }

private:
    struct Key {
        TypeKey type;
        const std::string* name;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.type) * 31 + std::hash<const void*>()(k.name);
        }
    };
    struct Pool;
    struct Created {
        Value value;
        std::shared_ptr<Injectable> object;
    };

    const Value* findValue(TypeKey type, Name name) const;
    Created createNew(TypeKey type, const ConstructorArgs& args, bool inject, int depth = 0) const;
    Value pooledRequest(TypeKey type, const ConstructorArgs& args, bool mayCreate) const;
    Pool& poolOf(TypeKey type) const;

    // Unmapped entries stay in the table as nothing, so re-mapping a run's data allocates nothing.
    mutable std::unordered_map<Key, Value, KeyHash> values_;
    mutable std::unordered_map<TypeKey, TypeKey> types_;
    mutable std::unordered_map<TypeKey, std::unique_ptr<Pool>> pools_;
    bool autoInject_ = true;
    bool verbose_ = false;
    bool safePool_ = true;
};

using IAppFactory = AppFactory;
using IAppFactoryImmutable = const AppFactory;

/// The display name of an object's dynamic class, for error texts.
std::string classNameOf(const Injectable& object);

} // namespace mrv
