/*
 * Serialises the added entries into a zip archive in memory. One pass writes each local header and
 * its data to the output and the matching directory record to a second buffer, which is appended
 * at the end and closed by the end record. Numbers go out low byte first, and both size fields are
 * equal because the data is stored as it is.
 */
#include "support/ZipBuilder.hpp"

namespace mrv::test {

namespace {
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putText(std::vector<std::uint8_t>& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }
} // namespace

// Bitwise CRC-32 as zip uses it: subtracting the low bit from zero gives a mask of all ones or all
// zeros, which replaces a branch. Empty data gives 0.
std::uint32_t crc32Of(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::vector<std::uint8_t> ZipBuilder::build() const {
    std::vector<std::uint8_t> out, central;
    for (const Entry& e : entries_) {
        // Taken before the local header is written, since the directory record must point at that
        // header's first byte.
        std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        // The same altered value goes into both headers, so they agree with each other and only
        // the data contradicts them.
        std::uint32_t crc = crc32Of(e.data) ^ (e.badCrc ? 0x5A5A5A5Au : 0u);
        auto size = static_cast<std::uint32_t>(e.data.size());
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, 0);
        put16(out, 0); // stored
        put16(out, 0);
        put16(out, 0x21);
        put32(out, crc);
        put32(out, size);
        put32(out, size);
        put16(out, static_cast<std::uint32_t>(e.name.size()));
        put16(out, 0);
        putText(out, e.name);
        putText(out, e.data);

        put32(central, 0x02014b50);
        put16(central, e.unixMode ? (3u << 8) | 20u : 20u); // made by Unix when a mode is given
        put16(central, 20);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0x21);
        put32(central, crc);
        put32(central, size);
        put32(central, size);
        put16(central, static_cast<std::uint32_t>(e.name.size()));
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, e.unixMode << 16);
        put32(central, offset);
        putText(central, e.name);
    }
    auto centralOffset = static_cast<std::uint32_t>(out.size());
    out.insert(out.end(), central.begin(), central.end());
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<std::uint32_t>(entries_.size()));
    put16(out, static_cast<std::uint32_t>(entries_.size()));
    put32(out, static_cast<std::uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

} // namespace mrv::test
