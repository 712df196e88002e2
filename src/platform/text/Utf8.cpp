/*
 * Walks UTF-8 one code point at a time through decodeOne(), which the decoding, counting, cutting
 * and case functions share, so they agree on what one character is. Writing goes through
 * appendUtf8(), which puts U+FFFD in place of values that are not valid code points.
 */
#include "platform/text/Utf8.hpp"

#include <utf8proc.h>

namespace mrv {

namespace {

/// Decodes one code point at `i`, advancing it; malformed input gives U+FFFD and skips one byte.
char32_t decodeOne(std::string_view text, std::size_t& i) {
    utf8proc_int32_t c = 0;
    auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i),
                              static_cast<utf8proc_ssize_t>(text.size() - i), &c);
    // Moving on by one byte keeps the callers' loops ending. A three-byte character cut after two
    // bytes gives two U+FFFD, one for each byte left.
    if (n <= 0) {
        ++i;
        return U'\uFFFD';
    }
    i += static_cast<std::size_t>(n);
    return static_cast<char32_t>(c);
}

template <typename Map>
std::string mapCase(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = decodeOne(text, i);
        appendUtf8(out, static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(c))));
    }
    return out;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so this is always enough room.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        out.push_back(decodeOne(text, i));
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    utf8proc_uint8_t buf[4];
    // Surrogates and values above 0x10FFFF are replaced before encoding, so the result fits the
    // four bytes.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(c))) c = U'\uFFFD';
    auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        appendUtf8(out, c);
    return out;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
        decodeOne(text, i);
    return count;
}

std::string utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n)
        decodeOne(text, i);
    // Cuts the original bytes at a character boundary: two characters of "aéb" are three bytes. A
    // larger count gives the whole text.
    return std::string(text.substr(0, i));
}

std::string toUpperUtf8(std::string_view text) { return mapCase(text, utf8proc_toupper); }
std::string toLowerUtf8(std::string_view text) { return mapCase(text, utf8proc_tolower); }

} // namespace mrv
