#pragma once
// JSON as the game stores it: objects keep their member order (ids, statistics keys and
// wire bodies depend on it). All outside JSON is read through JsonReader.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

using Json = nlohmann::ordered_json;

/// Parses text, returning nullopt (never throwing) when it is not JSON.
std::optional<Json> parseJson(std::string_view text);

/// Whether two values are the same text's: of the same kinds throughout (an integer is not the float of its value,
/// nor 0.0 the float -0.0), objects with the same members in the same order. The library's `==` compares numbers
/// by value and would call records equal that read or write differently.
bool identicalJson(const Json& a, const Json& b);

/// The one null value, for a reference where there is no document.
const Json& nullJson();

/// A lenient, bounds-checked view of outside JSON: every getter takes a fallback that is
/// returned when the member is absent, null or of another kind. Numbers given as numeric
/// strings are not converted: a wrong kind counts as absent.
class JsonReader {
public:
    explicit JsonReader(const Json& value)
        : value_(&value) {}

    bool isObject() const { return value_->is_object(); }
    bool isArray() const { return value_->is_array(); }
    bool has(std::string_view key) const;

    std::string str(std::string_view key, std::string_view fallback = {}) const;
    double num(std::string_view key, double fallback = 0.0) const;
    std::int32_t int32(std::string_view key, std::int32_t fallback = 0) const;
    std::int64_t int64(std::string_view key, std::int64_t fallback = 0) const;
    bool boolean(std::string_view key, bool fallback = false) const;
    /// The member, or a shared null value when absent.
    const Json& at(std::string_view key) const;
    JsonReader child(std::string_view key) const { return JsonReader(at(key)); }

    const Json& json() const { return *value_; }

private:
    const Json* value_;
};

} // namespace mrv
