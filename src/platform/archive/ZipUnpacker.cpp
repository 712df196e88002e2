#include "platform/archive/ZipUnpacker.hpp"

#include "platform/data/SafePath.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <system_error>

namespace mrv {

namespace {

namespace fs = std::filesystem;

fs::path besideTarget(const fs::path& target, std::string_view tag) {
    std::random_device rd;
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return target.parent_path() / (target.filename().string() + "." + std::string(tag) + "-" + std::to_string(stamp) +
                                   "-" + std::to_string(rd()));
}

bool writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

/// Tidies what an unpack that was killed midway left beside the target: a folder set aside with no target in its
/// place goes back (the newest, should there be several), and every other staging or set-aside folder goes.
void tidyLeftovers(const fs::path& target) {
    std::error_code ec;
    const std::string staging = target.filename().string() + ".unpacking-";
    const std::string aside = target.filename().string() + ".replaced-";
    std::vector<fs::path> stagings, asides;
    for (const auto& entry : fs::directory_iterator(target.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(staging, 0) == 0) stagings.push_back(entry.path());
        if (name.rfind(aside, 0) == 0) asides.push_back(entry.path());
    }
    if (!fs::exists(fs::symlink_status(target, ec)) && !asides.empty()) {
        auto newest = std::max_element(asides.begin(), asides.end(), [](const fs::path& a, const fs::path& b) {
            std::error_code ignored;
            return fs::last_write_time(a, ignored) < fs::last_write_time(b, ignored);
        });
        fs::rename(*newest, target, ec);
        if (!ec) {
            log("ZipUnpacker", "Restored {} set aside by an unfinished update", target.string());
            asides.erase(newest);
        }
    }
    for (const auto& list : {stagings, asides})
        for (const fs::path& leftover : list) {
            log("ZipUnpacker", "Removing {} left by an unfinished update", leftover.filename().string());
            fs::remove_all(leftover, ec);
        }
}

UnpackResult failed(UnpackResult result, std::string error) {
    result.ok = false;
    result.error = std::move(error);
    return result;
}

} // namespace

UnpackResult unpackZip(const ZipArchive& archive, const fs::path& target, const UnpackLimits& limits,
                       const UnpackFinish& finish) {
    UnpackResult result;
    const auto& entries = archive.entries();
    if (entries.size() > limits.maxEntries)
        return failed(result, "too many entries: " + std::to_string(entries.size()));
    std::uint64_t declared = 0;
    for (const ZipEntry& e : entries) {
        declared += e.size;
        if (declared > limits.maxTotalBytes)
            return failed(result, "more than " + std::to_string(limits.maxTotalBytes) + " bytes unpacked");
    }

    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    tidyLeftovers(target);
    fs::path staging = besideTarget(target, "unpacking");
    if (!fs::create_directory(staging, ec)) return failed(result, "cannot create " + staging.string());
    auto abandon = [&](std::string error) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        return failed(result, std::move(error));
    };

    for (const ZipEntry& e : entries) {
        auto path = pathBelow(staging, e.name);
        if (!path || e.special) {
            log("ZipUnpacker", "Not unpacked: {}", e.name);
            result.skipped.push_back(e.name);
            continue;
        }
        if (e.isFolder()) {
            // A folder that cannot be made is skipped: a later file in it fails on its own.
            fs::create_directories(*path, ec);
            ++result.folders;
            continue;
        }
        std::string why;
        auto bytes = archive.read(e, limits.maxTotalBytes - result.bytes, &why);
        if (!bytes) return abandon(why);
        fs::create_directories(path->parent_path(), ec);
        if (fs::is_directory(*path, ec)) fs::remove_all(*path, ec);
        if (!writeFile(*path, *bytes)) return abandon("cannot write " + e.name);
        result.bytes += bytes->size();
        ++result.files;
    }
    if (finish && !finish(staging)) return abandon("the finishing step failed");

    // Swap: one atomic exchange where the file system offers it, so that the target's name always holds a whole
    // folder; else the old folder steps aside and the new one takes its name. Then the old one goes.
    fs::path old;
    if (fs::exists(fs::symlink_status(target, ec)) &&
        ::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        fs::remove_all(staging, ec);
        result.ok = true;
        return result;
    }
    if (fs::exists(fs::symlink_status(target, ec))) {
        old = besideTarget(target, "replaced");
        fs::rename(target, old, ec);
        if (ec) return abandon("cannot move " + target.string() + " aside: " + ec.message());
    }
    fs::rename(staging, target, ec);
    if (ec) {
        std::string error = "cannot move the new folder in place: " + ec.message();
        std::error_code ignored;
        if (!old.empty()) fs::rename(old, target, ignored);
        return abandon(error);
    }
    // remove_all deletes links themselves, never what they point to.
    if (!old.empty()) fs::remove_all(old, ec);
    result.ok = true;
    return result;
}

} // namespace mrv
