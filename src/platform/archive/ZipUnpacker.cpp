#include "platform/archive/ZipUnpacker.hpp"

#include "platform/data/SafePath.hpp"
#include "platform/runtime/Log.hpp"

#include <chrono>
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

    // Swap: the old folder steps aside, the new one takes its name, the old one goes.
    fs::path old;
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
