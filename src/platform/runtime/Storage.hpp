#pragma once
// Named slots of JSON values in the storage folder, read and written synchronously. A slot is
// written to a temporary file that is synced and renamed over the old one, so a crash leaves the
// old value or the new, never half of one. A slot that cannot be read as JSON is logged, moved
// aside (kept for inspection) and read as empty.

#include "platform/data/Json.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

class Storage {
public:
    /// Slots live in `folder`, which is created (mode 0700) when missing.
    explicit Storage(std::filesystem::path folder);

    /// Slot names are 1..64 characters of [A-Za-z0-9_]; anything else is refused.
    static bool validName(std::string_view name);

    /// The slot's value, or nullopt when it is absent, damaged or the name is invalid.
    std::optional<Json> read(std::string_view name) const;
    /// False (logged) when the name is invalid or the write failed; the old value is then kept.
    bool write(std::string_view name, const Json& value) const;
    bool remove(std::string_view name) const;
    bool exists(std::string_view name) const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path file(std::string_view name) const;
    std::filesystem::path folder_;
};

/// The storage folder: $XDG_DATA_HOME/mrv, else ~/.local/share/mrv.
std::filesystem::path defaultStorageFolder();

} // namespace mrv
