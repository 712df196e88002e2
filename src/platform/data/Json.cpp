#include "platform/data/Json.hpp"

#include "platform/data/Numbers.hpp"

#include <bit>
#include <cstdint>

namespace mrv {

const Json& nullJson() {
    static const Json value;
    return value;
}

namespace {

/// The deepest nesting of arrays and objects read; the files the game ships nest fewer than ten levels.
constexpr int kMaxJsonDepth = 128;

/// The library's own reading into a value, which stops at the first array or object nested deeper than
/// `kMaxJsonDepth`. Copying, comparing and writing a value recurse once a level, so a text of brackets alone would
/// run the stack out long after it parsed.
class DepthBoundReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit DepthBoundReader(Json& out)
        : json_sax_dom_parser(out, false) {}

    bool start_object(std::size_t size) { return ++depth_ <= kMaxJsonDepth && json_sax_dom_parser::start_object(size); }
    bool end_object() { return --depth_, json_sax_dom_parser::end_object(); }
    bool start_array(std::size_t size) { return ++depth_ <= kMaxJsonDepth && json_sax_dom_parser::start_array(size); }
    bool end_array() { return --depth_, json_sax_dom_parser::end_array(); }

private:
    int depth_ = 0;
};
} // namespace

// A text nested too deep is refused as a whole, as if it did not parse.
std::optional<Json> parseJson(std::string_view text) {
    Json value;
    DepthBoundReader reader(value);
    if (!Json::sax_parse(text.begin(), text.end(), &reader) || reader.is_errored()) return std::nullopt;
    return value;
}

bool identicalJson(const Json& a, const Json& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case Json::value_t::object: {
        if (a.size() != b.size()) return false;
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !identicalJson(x.value(), y.value())) return false;
        return true;
    }
    case Json::value_t::array: {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!identicalJson(a[i], b[i])) return false;
        return true;
    }
    case Json::value_t::number_float:
        return std::bit_cast<std::uint64_t>(a.get<double>()) == std::bit_cast<std::uint64_t>(b.get<double>());
    default:
        return a == b;
    }
}

bool JsonReader::has(std::string_view key) const { return value_->is_object() && value_->find(key) != value_->end(); }

const Json& JsonReader::at(std::string_view key) const {
    if (!value_->is_object()) return nullJson();
    auto it = value_->find(key);
    return it == value_->end() ? nullJson() : *it;
}

std::string JsonReader::str(std::string_view key, std::string_view fallback) const {
    const Json& v = at(key);
    return v.is_string() ? v.get<std::string>() : std::string(fallback);
}

double JsonReader::num(std::string_view key, double fallback) const {
    const Json& v = at(key);
    return v.is_number() ? v.get<double>() : fallback;
}

std::int32_t JsonReader::int32(std::string_view key, std::int32_t fallback) const {
    const Json& v = at(key);
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        return toInt32(static_cast<double>(i));
    }
    return v.is_number() ? toInt32(v.get<double>()) : fallback;
}

std::int64_t JsonReader::int64(std::string_view key, std::int64_t fallback) const {
    const Json& v = at(key);
    if (v.is_number_integer()) return v.get<std::int64_t>();
    return v.is_number() ? toInt64(v.get<double>()) : fallback;
}

bool JsonReader::boolean(std::string_view key, bool fallback) const {
    const Json& v = at(key);
    return v.is_boolean() ? v.get<bool>() : fallback;
}

} // namespace mrv
