/*
 * Opens a zip held in memory through libzip, lists its entries once, and unpacks single entries on
 * request. A file is first loaded whole and then takes the same path as bytes handed in. The entry
 * list is filled before the archive reaches the caller, so lookups need no libzip call, while
 * reads go back to the open handle by the stored index. Failures come back as an empty result,
 * with a reason when the caller passed a string for it.
 */
#include "platform/archive/ZipArchive.hpp"
#include "platform/data/FileBytes.hpp"

#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

namespace mrv {

// Keeps the buffer and the handle reading from it together. The destructor body runs before the
// members are destroyed, so libzip lets go of the bytes while they still exist. Discarding closes
// the handle without writing anything.
struct ZipArchive::Impl {
    std::vector<std::uint8_t> bytes;
    zip_t* zip = nullptr;
    ~Impl() {
        if (zip) zip_discard(zip);
    }
};

namespace {
void setWhy(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}
} // namespace

ZipArchive::ZipArchive(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)) {}
// Moving passes on only the pointer to Impl, so the buffer address libzip holds stays valid. The
// moves and the destructor are defined here because Impl is complete only in this file.
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

std::optional<ZipArchive> ZipArchive::fromBytes(std::vector<std::uint8_t> bytes, std::string* why) {
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer's ownership with Impl: libzip neither copies nor frees it.
    zip_source_t* source = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &error);
    if (!source) {
        setWhy(why, zip_error_strerror(&error));
        zip_error_fini(&error);
        return std::nullopt;
    }
    // On success the handle takes over the source; on failure the source is still ours and must be
    // freed.
    impl->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!impl->zip) {
        setWhy(why, std::string("not a readable zip: ") + zip_error_strerror(&error));
        zip_source_free(source);
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);
    // From here on, an early return closes the handle through Impl's destructor.
    ZipArchive archive(std::move(impl));
    zip_int64_t count = zip_get_num_entries(archive.impl_->zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.impl_->zip, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !st.name) {
            setWhy(why, "damaged entry " + std::to_string(i));
            return std::nullopt;
        }
        ZipEntry entry;
        entry.index = static_cast<std::uint64_t>(i);
        entry.name = st.name;
        entry.size = st.size;
        entry.compressedSize = st.comp_size;
        entry.crc = st.crc;
        zip_uint8_t os = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive.impl_->zip, entry.index, 0, &os, &attributes) == 0 &&
            os == ZIP_OPSYS_UNIX) {
            // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF,
            // octal 120777, a symbolic link, so special is set. Octal 100644 is a regular file and
            // is not. A mode without type bits counts as ordinary.
            mode_t mode = static_cast<mode_t>(attributes >> 16);
            entry.special = (mode & S_IFMT) != 0 && !S_ISREG(mode) && !S_ISDIR(mode);
        }
        archive.entries_.push_back(std::move(entry));
    }
    return archive;
}

std::optional<ZipArchive> ZipArchive::fromFile(const std::filesystem::path& file, std::string* why) {
    std::string reason;
    std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(file, &reason);
    if (!bytes) {
        setWhy(why, reason);
        return std::nullopt;
    }
    return fromBytes(std::move(*bytes), why);
}

const ZipEntry* ZipArchive::find(std::string_view name) const {
    // With duplicate names the first in archive order wins.
    for (const ZipEntry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

std::optional<std::vector<std::uint8_t>> ZipArchive::read(const ZipEntry& entry, std::uint64_t maxBytes,
                                                          std::string* why) const {
    // Tested before the buffer is allocated, so the declared size cannot claim more memory than
    // the caller allows.
    if (entry.size > maxBytes) {
        setWhy(why, entry.name + " is larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(impl_->zip, entry.index, 0);
    if (!file) {
        setWhy(why, entry.name + ": " + zip_strerror(impl_->zip));
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(entry.size));
    std::uint64_t got = 0;
    while (got < entry.size) {
        zip_int64_t n = zip_fread(file, out.data() + got, entry.size - got);
        if (n <= 0) break;
        got += static_cast<std::uint64_t>(n);
    }
    // One byte more must not come: the entry holds exactly its declared size.
    std::uint8_t extra = 0;
    bool overlong = got == entry.size && zip_fread(file, &extra, 1) > 0;
    // The error belongs to the open entry, so it must be fetched before zip_fclose frees it.
    bool crcFailed = zip_error_code_zip(zip_file_get_error(file)) == ZIP_ER_CRC;
    bool failed = zip_fclose(file) != 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    if (!out.empty()) crc = crc32_z(crc, out.data(), out.size());
    // Tested first, because a CRC error can also make the reads fail and would then be reported as
    // truncated data.
    if (crcFailed) {
        setWhy(why, entry.name + ": CRC mismatch");
        return std::nullopt;
    }
    if (got != entry.size || overlong || failed) {
        setWhy(why, entry.name + ": damaged or truncated data");
        return std::nullopt;
    }
    if (static_cast<std::uint32_t>(crc) != entry.crc) {
        setWhy(why, entry.name + ": CRC mismatch");
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> ZipArchive::read(std::string_view name, std::uint64_t maxBytes,
                                                          std::string* why) const {
    const ZipEntry* entry = find(name);
    if (!entry) {
        setWhy(why, "no entry " + std::string(name));
        return std::nullopt;
    }
    return read(*entry, maxBytes, why);
}

} // namespace mrv
