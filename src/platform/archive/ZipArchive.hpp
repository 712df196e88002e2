#pragma once
// A read-only zip archive held in memory or read from a file: its entries in archive order with
// name, sizes and CRC, and the bytes of each. Reads are checked against the entry's CRC.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

struct ZipEntry {
    std::uint64_t index = 0;
    std::string name;
    std::uint64_t size = 0; ///< uncompressed
    std::uint64_t compressedSize = 0;
    std::uint32_t crc = 0;
    /// A symbolic link or device node stored by a Unix archiver: never unpacked.
    bool special = false;
    /// Bundles mark a folder by an entry of size 0.
    bool isFolder() const { return size == 0; }
};

class ZipArchive {
public:
    /// The archive in `bytes`, or nullopt (with `why`) when it is no readable zip.
    static std::optional<ZipArchive> fromBytes(std::vector<std::uint8_t> bytes, std::string* why = nullptr);
    static std::optional<ZipArchive> fromFile(const std::filesystem::path& file, std::string* why = nullptr);

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    const std::vector<ZipEntry>& entries() const { return entries_; }
    const ZipEntry* find(std::string_view name) const;

    /// The entry's bytes, or nullopt (with `why`) when it is larger than `maxBytes`, damaged or
    /// fails its CRC.
    std::optional<std::vector<std::uint8_t>> read(const ZipEntry& entry, std::uint64_t maxBytes = UINT64_MAX,
                                                  std::string* why = nullptr) const;
    std::optional<std::vector<std::uint8_t>> read(std::string_view name, std::uint64_t maxBytes = UINT64_MAX,
                                                  std::string* why = nullptr) const;

private:
    struct Impl;
    explicit ZipArchive(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    std::vector<ZipEntry> entries_;
};

} // namespace mrv
