/*
 * Turns a text list of picture paths into lookup tables and answers queries by key, by path and by
 * rectangle key. Each accepted line becomes an entry whose key is derived from its path, and
 * numbers at the end of the name, where present, become a stretch rectangle. A query for a path's
 * rectangle goes from the path to its key, then to that key with _RECT added. The tables are
 * filled while the list is read, and the queries leave them unchanged.
 */
#include "game/views/uiTheme/TexturesNames.hpp"

#include "platform/runtime/Log.hpp"

#include <charconv>
#include <fstream>
#include <sstream>

namespace mrv {

namespace {

bool isAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The first dot must be the one of the extension, so a dot in a folder or leaf name fails. Spaces
// and non-ASCII bytes fail too.
bool isTexturePath(std::string_view p) {
    if (p.size() <= 4 || !p.ends_with(".png") || p.find('.') != p.size() - 4 || p.front() == '/') return false;
    for (char c : p.substr(0, p.size() - 4))
        if (!isAsciiAlnum(c) && c != '/' && c != '-' && c != '_') return false;
    return p.find("//") == std::string_view::npos;
}

/// Reads a decimal number backwards from `end` (exclusive); the position of its first digit, or npos.
std::size_t numberBefore(std::string_view s, std::size_t end, double& out) {
    std::size_t begin = end;
    while (begin > 0 && s[begin - 1] >= '0' && s[begin - 1] <= '9')
        --begin;
    if (begin == end) return std::string_view::npos;
    int value = 0;
    auto [ptr, ec] = std::from_chars(s.data() + begin, s.data() + end, value);
    // A run of digits too large for int ends up here, so such a name counts as having no
    // rectangle.
    if (ec != std::errc{} || ptr != s.data() + end) return std::string_view::npos;
    out = value;
    return begin;
}

} // namespace

std::string TexturesNames::keyOf(std::string_view path) {
    if (path.ends_with(".png")) path.remove_suffix(4);
    std::string key(path);
    for (char& c : key) {
        if (!isAsciiAlnum(c))
            c = '_';
        else if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

// Reads from the end, so digits and hyphens earlier in the leaf do no harm. For
// "panel-20-30-40x50.png" it finds 50, 40, 30 and 20 in turn and gives x 10, y 15, width 20 and
// height 25.
std::optional<Rect> TexturesNames::rectOf(std::string_view path) {
    // The leaf must end in "-a-b-cxd" just before the extension: three numbers joined by "-", then "x".
    if (!path.ends_with(".png")) return std::nullopt;
    std::string_view s = path.substr(0, path.size() - 4);
    double a = 0, b = 0, c = 0, d = 0;
    std::size_t at = numberBefore(s, s.size(), d);
    if (at == std::string_view::npos || at == 0 || s[at - 1] != 'x') return std::nullopt;
    at = numberBefore(s, at - 1, c);
    if (at == std::string_view::npos || at == 0 || s[at - 1] != '-') return std::nullopt;
    at = numberBefore(s, at - 1, b);
    if (at == std::string_view::npos || at == 0 || s[at - 1] != '-') return std::nullopt;
    at = numberBefore(s, at - 1, a);
    if (at == std::string_view::npos || at == 0 || s[at - 1] != '-') return std::nullopt;
    return Rect{a / 2, b / 2, c / 2, d / 2};
}

TexturesNames TexturesNames::fromList(std::string_view text) {
    TexturesNames table;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // load reads in binary mode, so a line with a Windows ending still carries its carriage
        // return here.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string path = line.substr(first);
        if (!isTexturePath(path)) {
            log("TexturesNames", "line {}: \"{}\" is no texture path; skipped", number, path);
            continue;
        }
        std::string key = keyOf(path);
        // Different paths can give one key: "a-b.png" and "a_b.png" both become A_B, and the first
        // listed wins. The _RECT ending is reserved for the keys of rectangles.
        if (key.ends_with("_RECT") || table.byKey_.contains(key)) {
            log("TexturesNames", "line {}: the key {} of \"{}\" is taken; skipped", number, key, path);
            continue;
        }
        // The size before the push below is the index the new entry will get.
        table.byKey_.emplace(key, table.entries_.size());
        table.byPath_.emplace(path, key);
        if (auto rect = rectOf(path)) table.rects_.emplace(key + "_RECT", *rect);
        // Must come last, since it moves key and path away.
        table.entries_.push_back({std::move(key), std::move(path)});
    }
    return table;
}

TexturesNames TexturesNames::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log("TexturesNames", "cannot read the texture list {}; no texture has a name", file.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return fromList(text.str());
}

std::optional<std::string> TexturesNames::get(std::string_view key) const {
    auto it = byKey_.find(key);
    if (it == byKey_.end()) return std::nullopt;
    return entries_[it->second].path;
}

std::optional<Rect> TexturesNames::getRect(std::string_view rectKey) const {
    auto it = rects_.find(rectKey);
    if (it == rects_.end()) return std::nullopt;
    return it->second;
}

// Needs the path exactly as listed, unlike resolve, which also accepts other spellings that give
// the same key.
std::optional<Rect> TexturesNames::rectOfPath(std::string_view path) const {
    auto it = byPath_.find(path);
    if (it == byPath_.end()) return std::nullopt;
    return getRect(it->second + "_RECT");
}

} // namespace mrv
