#pragma once
// UTF-8 as the game handles it: decoding to code points (a broken byte becomes U+FFFD, never a
// crash), encoding back, and Unicode-aware case mapping and character counting.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

/// Code points of `text`; each malformed sequence reads as one U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

/// Characters (code points) in `text`, counted as decodeUtf8 counts them.
std::size_t utf8Length(std::string_view text);
/// The first `count` characters of `text`.
std::string utf8Prefix(std::string_view text, std::size_t count);

/// Full Unicode case mapping ("straße" -> "STRASSE" is not done: one code point maps to one).
std::string toUpperUtf8(std::string_view text);
std::string toLowerUtf8(std::string_view text);

} // namespace mrv
