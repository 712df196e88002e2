/*
 * Keeps each slot as one `.json` file in a folder that the constructor prepares. Public calls
 * check the slot name before building a path from it, and file errors come back as false or an
 * empty optional. The object's one piece of state is the folder path, so every call looks at the
 * disk afresh.
 */
#include "platform/runtime/Storage.hpp"

#include "platform/runtime/Log.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace mrv {

namespace fs = std::filesystem;

fs::path defaultStorageFolder() {
    // A relative XDG_DATA_HOME is passed over, so the folder doesn't depend on the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/') return fs::path(xdg) / "mrv";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "mrv";
    return fs::temp_directory_path() / "mrv";
}

Storage::Storage(fs::path folder)
    : folder_(std::move(folder)) {
    std::error_code ec;
    // The error code keeps this from throwing; while the folder is missing, reads find nothing and
    // writes return false.
    fs::create_directories(folder_, ec);
    if (ec) log("Storage", "cannot create {}: {}", folder_.string(), ec.message());
    ::chmod(folder_.c_str(), 0700);
}

bool Storage::validName(std::string_view name) {
    // With no dots or slashes, a name can neither leave the folder nor match a `.tmp` or
    // `.damaged-` file.
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

fs::path Storage::file(std::string_view name) const { return folder_ / (std::string(name) + ".json"); }

bool Storage::exists(std::string_view name) const {
    std::error_code ec;
    return validName(name) && fs::exists(file(name), ec);
}

std::optional<Json> Storage::read(std::string_view name) const {
    if (!validName(name)) {
        log("Storage", "refusing slot name '{}'", name);
        return std::nullopt;
    }
    const fs::path path = file(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    if (auto value = parseJson(text.str())) return value;
    // Damaged: keep the bytes for inspection under a name that no slot can have, and start empty.
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // At second 100, slot `save` becomes `save.json.damaged-100`.
    fs::path aside = path;
    aside += ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(path, aside, ec);
    log("Storage", "slot '{}' is damaged; moved to {}{}", name, aside.filename().string(),
        ec ? " (failed: " + ec.message() + ")" : "");
    return std::nullopt;
}

bool Storage::write(std::string_view name, const Json& value) const {
    if (!validName(name)) {
        log("Storage", "refusing slot name '{}'", name);
        return false;
    }
    const fs::path path = file(name);
    fs::path tmp = path;
    // Same folder, hence same file system, so the rename below can replace the slot in one step.
    tmp += ".tmp";
    const std::string text = value.dump();
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        log("Storage", "cannot write slot '{}': {}", name, std::strerror(errno));
        return false;
    }
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < text.size()) {
        // One call may take only part of the text: if 4 of 10 bytes go out, `done` is 4 and the
        // next pass sends 6.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the slot's name on an
    // incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // Close stands first so that it runs even after a failure; its own error counts too.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        log("Storage", "cannot write slot '{}': {}", name, std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself is made durable by syncing the folder.
    if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Storage::remove(std::string_view name) const {
    if (!validName(name)) return false;
    std::error_code ec;
    return fs::remove(file(name), ec);
}

} // namespace mrv
