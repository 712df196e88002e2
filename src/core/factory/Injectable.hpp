#pragma once
// Base of everything a factory creates and injects. Each `Autowired` field registers itself with its owner
// when the owner is constructed, so a class declares a dependency in one line:
//
//     Autowired<IAppModel> appModel{this};
//     Autowired<bool> silent{this, "silent", orElse(false)};
//
// A field is required unless it has a fallback (`orElse`); an optional field whose value is not mapped at an
// injection returns to its fallback.

#include "core/factory/Name.hpp"
#include "core/factory/TypeKey.hpp"
#include "core/factory/Value.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace mrv {

class InjectedField;

class Injectable : public std::enable_shared_from_this<Injectable> {
public:
    Injectable() = default;
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;
    virtual ~Injectable() = default;

    /// Runs once after creation and the first injection: set-up that calls virtual functions goes here.
    virtual void init() {}
    /// Runs after every injection.
    virtual void onInjected() {}

    const std::vector<InjectedField*>& injectedFields() const { return fields_; }

private:
    friend class InjectedField;
    std::vector<InjectedField*> fields_;
};

/// One injectable field: its key (declared type and name), whether it may stay unmapped, and how to store.
class InjectedField {
public:
    TypeKey type() const { return type_; }
    Name name() const { return name_; }
    bool optional() const { return optional_; }

    /// Stores a mapped value; false when the value cannot be stored in the field's type.
    virtual bool assign(const Value& value) = 0;
    /// Returns the field to the value it had before its first injection.
    virtual void reset() = 0;

protected:
    InjectedField(Injectable* owner, TypeKey type, Name name, bool optional)
        : type_(type)
        , name_(name)
        , optional_(optional) {
        owner->fields_.push_back(this);
    }
    InjectedField(const InjectedField&) = delete;
    InjectedField& operator=(const InjectedField&) = delete;
    ~InjectedField() = default;

private:
    TypeKey type_;
    Name name_;
    bool optional_;
};

template <typename T>
struct Fallback {
    T value;
};
/// The fallback of an optional field.
template <typename T>
Fallback<T> orElse(T value) {
    return {std::move(value)};
}
inline Fallback<std::nullptr_t> orElse() { return {nullptr}; }

namespace detail {

template <typename T>
constexpr bool isPlain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>;

template <typename T>
TypeKey fieldKey() {
    if constexpr (std::is_same_v<T, bool>)
        return typeKey<bool>();
    else if constexpr (std::is_floating_point_v<T>)
        return typeKey<NumberKind>();
    else if constexpr (std::is_unsigned_v<T>)
        return typeKey<UintKind>();
    else if constexpr (std::is_arithmetic_v<T>)
        return typeKey<IntKind>();
    else if constexpr (std::is_same_v<T, std::string>)
        return typeKey<std::string>();
    else if constexpr (std::is_same_v<T, Json>)
        return typeKey<JsonKind>();
    else
        return typeKey<T>();
}

bool storeNumber(const Value& v, double& out);
bool storeNumber(const Value& v, std::int32_t& out);
bool storeNumber(const Value& v, std::uint32_t& out);
bool storeNumber(const Value& v, std::int64_t& out);

} // namespace detail

/// A plain setting or datum: bool, a number type, std::string or Json.
template <typename T, bool Plain = detail::isPlain<T>>
class Autowired final : public InjectedField {
public:
    explicit Autowired(Injectable* owner, Name name = {})
        : InjectedField(owner, detail::fieldKey<T>(), name, false) {}
    template <typename F>
    Autowired(Injectable* owner, Name name, Fallback<F> fallback)
        : InjectedField(owner, detail::fieldKey<T>(), name, true)
        , value_(std::move(fallback.value))
        , fallback_(value_) {}
    template <typename F>
    Autowired(Injectable* owner, Fallback<F> fallback)
        : Autowired(owner, Name(), std::move(fallback)) {}

    const T& get() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }
    operator const T&() const { return value_; }

    bool assign(const Value& v) override {
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.isBool()) return false;
            value_ = v.asBool();
        } else if constexpr (std::is_arithmetic_v<T>) {
            return detail::storeNumber(v, value_);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.isString()) return false;
            value_ = v.asString();
        } else {
            if (!v.isJson()) return false;
            value_ = v.asJson();
        }
        return true;
    }
    void reset() override { value_ = fallback_; }

private:
    T value_{};
    T fallback_{};
};

/// A dependency on an object mapped under type T (a model interface, `const` for the read-only one, a record,
/// an enumeration constant). The field does not own it: the factory's mapping does.
template <typename T>
class Autowired<T, false> final : public InjectedField {
public:
    explicit Autowired(Injectable* owner, Name name = {})
        : InjectedField(owner, typeKey<T>(), name, false) {}
    Autowired(Injectable* owner, Name name, Fallback<std::nullptr_t>)
        : InjectedField(owner, typeKey<T>(), name, true) {}
    Autowired(Injectable* owner, Fallback<std::nullptr_t>)
        : InjectedField(owner, typeKey<T>(), {}, true) {}

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    bool assign(const Value& v) override {
        if (!v.isObject() || v.asObject().type != typeKey<T>()) return false;
        object_ = static_cast<T*>(v.asObject().pointer.get());
        return true;
    }
    void reset() override { object_ = nullptr; }

private:
    T* object_ = nullptr;
};

/// The declared type of a datum that may come as a whole or as a fractional number.
struct WholeOrReal {};

/// A number field declared twice under one name, once as integer and once as real, both optional: a datum
/// reaches the one whose kind it has, and the field reads whichever of the two received it at the latest
/// injection, else its fallback.
template <>
class Autowired<WholeOrReal, false> final {
public:
    Autowired(Injectable* owner, Name name, Fallback<double> fallback)
        : whole_(owner, typeKey<IntKind>(), name)
        , real_(owner, typeKey<NumberKind>(), name)
        , fallback_(fallback.value) {}

    double get() const { return whole_.set ? whole_.value : real_.set ? real_.value : fallback_; }
    double operator*() const { return get(); }
    operator double() const { return get(); }

private:
    class Part final : public InjectedField {
    public:
        Part(Injectable* owner, TypeKey type, Name name)
            : InjectedField(owner, type, name, true) {}
        bool assign(const Value& v) override;
        void reset() override { set = false; }

        double value = 0;
        bool set = false;
    };

    Part whole_;
    Part real_;
    double fallback_;
};

} // namespace mrv
