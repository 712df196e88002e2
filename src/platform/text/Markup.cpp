/*
 * Turns template markup into styled text runs in one left-to-right scan. Text gathers in a pending
 * buffer, which is flushed as a run with the current colour and styles before a style or font tag
 * changes them, and once more at the end. Unknown tags and entities pass through as literal text,
 * and escaping does the reverse job for text that is spliced into a template.
 */
#include "platform/text/Markup.hpp"

#include "platform/text/Utf8.hpp"

#include <cctype>
#include <charconv>
#include <optional>

namespace mrv {

// Unknown or empty values, and other letter cases such as "Center", give left alignment.
HAlign parseHAlign(std::string_view text) {
    if (text == "center") return HAlign::Center;
    if (text == "right") return HAlign::Right;
    return HAlign::Left;
}

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: tolower is undefined for the negative values that UTF-8
    // bytes have where char is signed.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

/// "#RRGGBB", "0xRRGGBB" or "RRGGBB".
std::optional<std::uint32_t> parseColor(std::string_view v) {
    if (v.starts_with('#'))
        v.remove_prefix(1);
    else if (v.starts_with("0x") || v.starts_with("0X"))
        v.remove_prefix(2);
    if (v.size() != 6) return std::nullopt;
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value, 16);
    // from_chars stops at the first non-hex character without an error, so "12G456" is refused
    // only because the end isn't reached.
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return value;
}

/// The colour attribute of a font tag's inside (`font color="#ff0000"`), if any.
std::optional<std::uint32_t> fontColor(std::string_view inside) {
    // Lowering keeps the byte count, so positions found in the copy also index the original.
    auto low = lower(inside);
    auto at = low.find("color");
    if (at == std::string::npos) return std::nullopt;
    auto eq = low.find('=', at);
    if (eq == std::string::npos) return std::nullopt;
    std::size_t i = eq + 1;
    while (i < inside.size() && inside[i] == ' ')
        ++i;
    char quote = i < inside.size() && (inside[i] == '"' || inside[i] == '\'') ? inside[i] : 0;
    if (quote) ++i;
    std::size_t end = i;
    // A quoted value runs to the matching quote, an unquoted one to the next space; either also
    // ends with the tag.
    while (end < inside.size() && (quote ? inside[end] != quote : inside[end] != ' '))
        ++end;
    return parseColor(inside.substr(i, end - i));
}

std::optional<char32_t> entity(std::string_view name) {
    if (name == "lt") return U'<';
    if (name == "gt") return U'>';
    if (name == "amp") return U'&';
    if (name == "quot") return U'"';
    if (name == "apos") return U'\'';
    if (name == "nbsp") return U'\u00A0';
    return std::nullopt;
}

} // namespace

// Yields one run even for empty text, where parseMarkup yields none.
std::vector<TextRun> plainRuns(std::string_view text, const TextFormat& base) {
    return {TextRun{decodeUtf8(text), base.color, base.bold, base.italic}};
}

std::vector<TextRun> parseMarkup(std::string_view markup, const TextFormat& base) {
    std::vector<TextRun> runs;
    // Font tags and style tags close independently, so each kind keeps its own depth.
    std::vector<std::uint32_t> colors;
    // Depths rather than flags: in "<b>x<b>y</b>z</b>" the z is still bold. They are clamped at
    // zero, so a stray closing tag can't cancel a later opening one.
    int boldDepth = 0, italicDepth = 0;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        std::uint32_t color = colors.empty() ? base.color : colors.back();
        bool bold = base.bold || boldDepth > 0;
        bool italic = base.italic || italicDepth > 0;
        // Adjacent runs with the same look are joined, so redundant tags don't split the text.
        if (!runs.empty() && runs.back().color == color && runs.back().bold == bold && runs.back().italic == italic)
            runs.back().text += decodeUtf8(pending);
        else
            runs.push_back({decodeUtf8(pending), color, bold, italic});
        pending.clear();
    };
    for (std::size_t i = 0; i < markup.size();) {
        char c = markup[i];
        if (c == '<') {
            auto close = markup.find('>', i);
            // Without a closing bracket the rest, entities included, is kept literally.
            if (close == std::string_view::npos) {
                pending += markup.substr(i);
                break;
            }
            std::string_view inside = markup.substr(i + 1, close - i - 1);
            bool end = inside.starts_with('/');
            if (end) inside.remove_prefix(1);
            // Stopping at a slash as well as a space makes "<br/>" read as "br".
            auto name = lower(inside.substr(0, inside.find_first_of(" /")));
            bool known = true;
            if (name == "b") {
                flush();
                boldDepth = std::max(0, boldDepth + (end ? -1 : 1));
            } else if (name == "i") {
                flush();
                italicDepth = std::max(0, italicDepth + (end ? -1 : 1));
            } else if (name == "font") {
                flush();
                if (end) {
                    if (!colors.empty()) colors.pop_back();
                } else {
                    // A font tag without a readable colour pushes the current one again, so that
                    // its closing tag pops its own entry and not the enclosing tag's.
                    colors.push_back(fontColor(inside).value_or(colors.empty() ? base.color : colors.back()));
                }
            } else if (name == "br" && !end) {
                // No flush is needed, since a line break leaves the look unchanged.
                pending += '\n';
            } else {
                // Only the "<" is then added below and the scan goes on just behind it, so
                // entities inside an unknown tag are still decoded.
                known = false;
            }
            if (known) {
                i = close + 1;
                continue;
            }
        } else if (c == '&') {
            auto semi = markup.find(';', i);
            // The longest known entities have four letters, which puts the semicolon 5 past the
            // ampersand; the bound keeps a distant semicolon from counting.
            if (semi != std::string_view::npos && semi - i <= 6) {
                if (auto e = entity(markup.substr(i + 1, semi - i - 1))) {
                    // The decoded character goes straight to the buffer and is not scanned again,
                    // so "&lt;b&gt;" shows as "<b>" and opens no tag.
                    appendUtf8(pending, *e);
                    i = semi + 1;
                    continue;
                }
            }
        }
        pending += c;
        ++i;
    }
    flush();
    return runs;
}

std::string escapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Working byte by byte is fine for UTF-8, because multi-byte characters contain no ASCII
    // bytes.
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace mrv
