/*
 * Reads text field settings out of a child's name and turns a pivot layer into the movie's pivot.
 * parseTextFieldPlaceholder picks one of two spellings, JSON after a fixed prefix or pieces split
 * by colons and hashes, and both fill the same TextFieldSettings. Settings that the name leaves
 * out keep their defaults, whereas unreadable or out-of-range numbers become 0.
 */
#include "platform/timeline/TimelinePlaceholders.hpp"

#include "platform/data/Json.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/timeline/TimelineMovie.hpp"

#include <charconv>
#include <vector>

namespace mrv {
namespace {

std::uint32_t toColor(std::int64_t v) { return v >= 0 && v <= 0xFFFFFFFFll ? static_cast<std::uint32_t>(v) : 0u; }

// The upper limit also makes the narrowing to int lossless; 100001 gives 0, not 100000.
int toSize(std::int64_t v) { return v >= 0 && v <= 100000 ? static_cast<int>(v) : 0; }

// A JSON value that is a number or a numeric text, as an integer.
std::int64_t jsonInteger(const Json& v) {
    if (v.is_number()) return toInt64(v.get<double>());
    if (v.is_string()) return parsePlaceholderInteger(v.get<std::string>());
    return 0;
}

double jsonNumber(const Json& v) {
    if (v.is_number()) return v.get<double>();
    // Text goes through the integer parser, so "2" gives 2.0 but "1.5" gives 0.
    if (v.is_string()) return static_cast<double>(parsePlaceholderInteger(v.get<std::string>()));
    return 0.0;
}

void readJsonForm(std::string_view json, TextFieldSettings& out) {
    const auto parsed = parseJson(json);
    // Text that does not parse, or is not an object, leaves all settings as they were.
    if (!parsed || !parsed->is_object()) return;
    const JsonReader r(*parsed);
    if (r.has("n")) out.name = r.str("n");
    if (r.has("s")) out.size = toSize(jsonInteger(r.at("s")));
    if (r.has("c")) out.color = toColor(jsonInteger(r.at("c")));
    out.font = r.str("fn", out.font);
    out.align = r.str("a", out.align);
    out.style = r.str("st", out.style);
    out.text = r.str("t", out.text);
    out.autoSize = r.boolean("au", out.autoSize);
    const Json& g = r.at("g");
    // A glow needs all four entries, colour first; a shorter array sets none.
    if (g.is_array() && g.size() >= 4)
        out.glow = TextFieldGlow{toColor(jsonInteger(g[0])), jsonNumber(g[1]), jsonNumber(g[2]), jsonNumber(g[3])};
}

// Takes the name from between the first two colons and the rest by position after each hash.
// "@a:title:@tf#24#0xFF#Arial" gives name "title", size 24, colour 255 and font "Arial", and
// leaves the later settings alone.
void readColonForm(std::string_view name, TextFieldSettings& out) {
    const std::size_t first = name.find(':');
    if (first != std::string_view::npos) {
        const std::size_t second = name.find(':', first + 1);
        out.name = std::string(
            name.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
    }
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t hash = name.find('#', start);
        // Empty pieces are kept so that later ones hold their positions: in "@tf##255" the size is
        // 0 and the colour 255. A hash inside the text would end it early.
        pieces.push_back(name.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start));
        if (hash == std::string_view::npos) break;
        start = hash + 1;
    }
    auto piece = [&](std::size_t i) -> std::optional<std::string_view> {
        return i < pieces.size() ? std::optional(pieces[i]) : std::nullopt;
    };
    if (auto p = piece(1)) out.size = toSize(parsePlaceholderInteger(*p));
    if (auto p = piece(2)) out.color = toColor(parsePlaceholderInteger(*p));
    if (auto p = piece(3)) out.font = std::string(*p);
    if (auto p = piece(4)) out.align = std::string(*p);
    if (auto p = piece(5)) out.style = std::string(*p);
    if (auto p = piece(6)) out.text = std::string(*p);
    if (auto p = piece(7)) out.autoSize = *p == "true";
}

} // namespace

// Both tests can match at the same spot, so a name that begins with "@tf" passes too.
bool isTextFieldPlaceholder(std::string_view childName) {
    return childName.starts_with('@') && childName.find("@tf") != std::string_view::npos;
}

std::int64_t parsePlaceholderInteger(std::string_view text) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be used up: "0x1F" gives 31, while "12px", an empty text or a number too
    // big for 64 bits gives 0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

TextFieldSettings parseTextFieldPlaceholder(std::string_view childName) {
    TextFieldSettings out;
    if (childName.starts_with("@tf|"))
        readJsonForm(childName.substr(4), out);
    else
        readColonForm(childName, out);
    return out;
}

// Relies on children being named after their layers. The position is read before the child is
// removed. Once removed, the movie's applyFrame treats it as taken and does not bring it back.
bool takePivotLayer(TimelineMovie& movie) {
    DisplayObject* pivot = movie.childByName("pivot");
    if (!pivot) return false;
    movie.setPivot(pivot->x(), pivot->y());
    movie.removeChild(pivot, true);
    return true;
}

} // namespace mrv
