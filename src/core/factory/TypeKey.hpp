#pragma once
// Identity of a C++ type for the factory: one constant-initialised record per type, so `T` and `const T` are
// different keys (a model is mapped once under its writable and once under its read-only interface).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mrv {

class Injectable;
class Value;
class PropertySource;
struct ClassEntry;
using ConstructorArgs = std::vector<Value>;

/// Receives the names and values of a record's public properties (see PropertySource).
class PropertyVisitor {
public:
    virtual void property(std::string_view name, const Value& value) = 0;

protected:
    ~PropertyVisitor() = default;
};

/// A record that can be message data publishes its properties, so that they become named values of a run.
class PropertySource {
public:
    virtual void describeProperties(PropertyVisitor& visitor) const = 0;

protected:
    ~PropertySource() = default;
};

struct TypeInfo {
    std::string_view compilerName;
    /// Whether the functions below were installed (by `classKey`, where the type is complete).
    bool complete;
    /// Creates an instance of the type itself, or null when it cannot be created without help.
    std::shared_ptr<Injectable> (*create)();
    /// Creates a plain record: a default-constructible class that is not injectable (null for any other type).
    std::shared_ptr<void> (*createRecord)();
    /// Converts an injectable object to this type (null when it is not one).
    std::shared_ptr<void> (*fromInjectable)(const std::shared_ptr<Injectable>&);
    /// The injectable base of an object of this type (null for types that are not injectable).
    Injectable* (*toInjectable)(void* object);
    /// Lists a record's properties, for types that are PropertySources.
    void (*describe)(const void* object, PropertyVisitor& visitor);
    /// Set by the class registry when the type is registered under a qualified name.
    const ClassEntry* entry;

    /// The qualified name when registered ("package::Simple"), else the compiler's spelling.
    std::string displayName() const;
};
using TypeKey = const TypeInfo*;

namespace detail {

template <typename T>
constexpr std::string_view compilerTypeName() {
    std::string_view p = __PRETTY_FUNCTION__;
    auto start = p.find("T = ") + 4;
    auto end = p.find_first_of(";]", start);
    return p.substr(start, end - start);
}

template <typename T>
std::shared_ptr<Injectable> createDefault() {
    using U = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<Injectable, U> && std::is_default_constructible_v<U> && !std::is_abstract_v<U>)
        return std::make_shared<U>();
    else
        return nullptr;
}

template <typename T>
std::shared_ptr<void> createRecord() {
    using U = std::remove_const_t<T>;
    if constexpr (!std::is_base_of_v<Injectable, U> && std::is_class_v<U> && !std::is_empty_v<U> &&
                  std::is_default_constructible_v<U> && !std::is_abstract_v<U>)
        return std::make_shared<U>();
    else
        return nullptr;
}

template <typename T>
std::shared_ptr<void> castFromInjectable(const std::shared_ptr<Injectable>& object) {
    using U = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<Injectable, U> && std::is_polymorphic_v<U>)
        return std::static_pointer_cast<void>(std::dynamic_pointer_cast<U>(object));
    else
        return nullptr;
}

template <typename T>
Injectable* asInjectable(void* object) {
    using U = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<Injectable, U>)
        return static_cast<Injectable*>(static_cast<U*>(object));
    else
        return nullptr;
}

template <typename T>
void describeRecord(const void* object, PropertyVisitor& visitor) {
    using U = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<PropertySource, U>)
        static_cast<const PropertySource*>(static_cast<const U*>(object))->describeProperties(visitor);
}

template <typename T>
constinit inline TypeInfo typeInfoOf = {
    compilerTypeName<T>(), false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

} // namespace detail

/// The identity of T; T may be incomplete (an injected field declares its dependency with a forward declaration).
template <typename T>
TypeKey typeKey() {
    return &detail::typeInfoOf<T>;
}

/// The identity of T with what the factory needs to create, cast and describe it; T must be complete. Every typed
/// operation that may create or convert an object goes through this.
template <typename T>
TypeKey classKey() {
    TypeInfo& info = detail::typeInfoOf<T>;
    if (!info.complete) {
        info.create = &detail::createDefault<T>;
        info.createRecord = &detail::createRecord<T>;
        info.fromInjectable = &detail::castFromInjectable<T>;
        info.toInjectable = &detail::asInjectable<T>;
        info.describe =
            std::is_base_of_v<PropertySource, std::remove_const_t<T>> ? &detail::describeRecord<T> : nullptr;
        info.complete = true;
    }
    return &info;
}

/// The three keys numbers are mapped under ("int", "uint" and "Number" in configuration keys). A setting is
/// mapped under the kind its key names; a datum of a run under the kind of its value (see `Value::kind`). A
/// signed integer field reads `IntKind`, an unsigned one `UintKind` and a real one `NumberKind`, so a datum
/// reaches a field only when its kind is the field's: 3 reaches an int field, 3.5 only a real one.
struct IntKind {};
struct UintKind {};
struct NumberKind {};
/// Structured JSON values ("Array" and "Object" settings, nested data).
struct JsonKind {};

} // namespace mrv
