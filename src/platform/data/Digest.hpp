#pragma once
// SHA-1 and MD5 digests, as lowercase hexadecimal text (the form that request signatures and
// file checks use) or as raw bytes.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mrv {

std::array<std::uint8_t, 20> sha1(std::span<const std::uint8_t> data);
std::array<std::uint8_t, 16> md5(std::span<const std::uint8_t> data);

std::string sha1Hex(std::span<const std::uint8_t> data);
std::string sha1Hex(std::string_view text);
std::string md5Hex(std::span<const std::uint8_t> data);
std::string md5Hex(std::string_view text);

std::string toHex(std::span<const std::uint8_t> bytes);

} // namespace mrv
