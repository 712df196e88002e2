/*
 * Builds values from raw pointers and parsed JSON, then answers questions about them by visiting
 * the one variant that holds the content. The kind is worked out from the content at each call, so
 * a number's key depends on its magnitude and not on the C++ type it came from.
 */
#include "core/factory/Value.hpp"

#include <cmath>
#include <fmt/format.h>

namespace mrv {

Value Value::object(std::shared_ptr<void> pointer, TypeKey type) {
    Value v;
    // A null pointer leaves the value as nothing, and the type is dropped with it.
    if (pointer) v.v_ = Object{std::move(pointer), type};
    return v;
}

Value Value::fromJson(const Json& json) {
    if (json.is_null() || json.is_discarded()) return {};
    if (json.is_boolean()) return json.get<bool>();
    // Integers become doubles too, so those beyond 2^53 may be rounded.
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    // Only arrays and objects normally get this far; they stay JSON even when empty.
    return Value(json);
}

bool Value::isPresent() const {
    struct {
        bool operator()(std::monostate) const { return false; }
        bool operator()(bool b) const { return b; }
        // NaN compares unequal to 0, so it needs its own test.
        bool operator()(double d) const { return d != 0 && !std::isnan(d); }
        bool operator()(const std::string& s) const { return !s.empty(); }
        bool operator()(const Json& j) const { return !j.is_null(); }
        bool operator()(const Object& o) const { return o.pointer != nullptr; }
    } present;
    return std::visit(present, v_);
}

TypeKey Value::kind() const {
    struct {
        TypeKey operator()(std::monostate) const { return nullptr; }
        TypeKey operator()(bool) const { return typeKey<bool>(); }
        TypeKey operator()(double d) const {
            // 3.0 is an `IntKind` and 2147483648.0 falls to the next line, while 2.5, NaN and
            // infinity fail both tests.
            if (d == std::floor(d) && d >= -2147483648.0 && d <= 2147483647.0) return typeKey<IntKind>();
            if (d == std::floor(d) && d >= 2147483648.0 && d <= 4294967295.0) return typeKey<UintKind>();
            return typeKey<NumberKind>();
        }
        TypeKey operator()(const std::string&) const { return typeKey<std::string>(); }
        TypeKey operator()(const Json&) const { return typeKey<JsonKind>(); }
        TypeKey operator()(const Object& o) const { return o.type; }
    } kindOf;
    return std::visit(kindOf, v_);
}

std::string Value::describe() const {
    struct {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const Json& j) const { return j.dump(); }
        // Reads through the type key, which must therefore not be null.
        std::string operator()(const Object& o) const { return "[object " + o.type->displayName() + "]"; }
    } text;
    return std::visit(text, v_);
}

} // namespace mrv
