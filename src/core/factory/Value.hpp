#pragma once
// A value that can be mapped in a factory, injected into a field or carried by a message: nothing, a Boolean,
// a number, a text, structured JSON, or an object (a model, a record, an enumeration constant) with its type.

#include "core/factory/TypeKey.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace mrv {

class Enum;

class Value {
public:
    struct Object {
        std::shared_ptr<void> pointer; ///< converted from a pointer to exactly `type`
        TypeKey type;
    };

    Value() = default;
    Value(bool b)
        : v_(b) {}
    Value(int i)
        : v_(double(i)) {}
    Value(unsigned i)
        : v_(double(i)) {}
    Value(long i)
        : v_(double(i)) {}
    Value(long long i)
        : v_(double(i)) {}
    Value(double d)
        : v_(d) {}
    Value(std::string s)
        : v_(std::move(s)) {}
    Value(std::string_view s)
        : v_(std::string(s)) {}
    Value(const char* s)
        : v_(std::string(s)) {}
    Value(Json j)
        : v_(std::move(j)) {}

    /// An object under its own type (or the type it is mapped as).
    template <typename T>
    static Value of(std::shared_ptr<T> object) {
        Value v;
        if (object)
            v.v_ = Object{std::const_pointer_cast<void>(std::static_pointer_cast<const void>(object)), classKey<T>()};
        return v;
    }
    /// An object that lives elsewhere for longer than the value (an enumeration constant, a static record).
    template <typename T>
    static Value ref(T& object) {
        Value v;
        v.v_ = Object{std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<std::remove_const_t<T>*>(&object)),
                      classKey<T>()};
        return v;
    }
    static Value object(std::shared_ptr<void> pointer, TypeKey type);
    /// Converts parsed JSON: numbers, texts and Booleans become plain values, null becomes nothing.
    static Value fromJson(const Json& json);

    bool isNone() const { return std::holds_alternative<std::monostate>(v_); }
    /// Set and not false, 0, NaN or the empty text.
    bool isPresent() const;
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isJson() const { return std::holds_alternative<Json>(v_); }
    bool isObject() const { return std::holds_alternative<Object>(v_); }

    /// The key the value is mapped under when it is named data: a whole number in the signed 32-bit range is an
    /// `IntKind`, a whole number from 2^31 to 2^32 - 1 a `UintKind`, any other number a `NumberKind`.
    TypeKey kind() const;

    bool asBool() const { return std::get<bool>(v_); }
    double asNumber() const { return std::get<double>(v_); }
    const std::string& asString() const { return std::get<std::string>(v_); }
    const Json& asJson() const { return std::get<Json>(v_); }
    Json& asJson() { return std::get<Json>(v_); }
    const Object& asObject() const { return std::get<Object>(v_); }

    /// The object as T, or null when the value holds no object of exactly that type.
    template <typename T>
    std::shared_ptr<T> get() const {
        if (auto* o = std::get_if<Object>(&v_); o && o->type == typeKey<T>())
            return std::static_pointer_cast<T>(o->pointer);
        return nullptr;
    }

    /// Text for log lines and error messages.
    std::string describe() const;

private:
    std::variant<std::monostate, bool, double, std::string, Json, Object> v_;
};

} // namespace mrv
