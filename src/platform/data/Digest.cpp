/*
 * Computes SHA-1 and MD5 in one shot through OpenSSL's EVP interface. The text overloads hash the
 * string's bytes as they are, and the hexadecimal forms pass the raw digest through toHex.
 */
#include "platform/data/Digest.hpp"

#include <openssl/evp.h>
#include <stdexcept>

namespace mrv {

namespace {
// N must be the length `md` produces: OpenSSL writes by the algorithm's length, not by N, and the
// size is compared only afterwards.
template <std::size_t N>
std::array<std::uint8_t, N> digest(const EVP_MD* md, std::span<const std::uint8_t> data) {
    std::array<std::uint8_t, N> out{};
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1 || size != N)
        throw std::runtime_error("digest failed");
    return out;
}

std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
} // namespace

std::array<std::uint8_t, 20> sha1(std::span<const std::uint8_t> data) { return digest<20>(EVP_sha1(), data); }
std::array<std::uint8_t, 16> md5(std::span<const std::uint8_t> data) { return digest<16>(EVP_md5(), data); }

std::string sha1Hex(std::span<const std::uint8_t> data) { return toHex(sha1(data)); }
std::string sha1Hex(std::string_view text) { return sha1Hex(bytesOf(text)); }
std::string md5Hex(std::span<const std::uint8_t> data) { return toHex(md5(data)); }
std::string md5Hex(std::string_view text) { return md5Hex(bytesOf(text)); }

std::string toHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first, and always two digits, so 0x05 gives "05" and a SHA-1 is 40 characters
        // long.
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

} // namespace mrv
