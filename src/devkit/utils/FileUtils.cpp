/*
 * Asks for the status of the path once and branches on its kind: a plain file gives its own size,
 * a directory the sum over its tree, anything else 0.
 */
#include "devkit/utils/FileUtils.hpp"

namespace mrv {

namespace fs = std::filesystem;

double FileUtils::getFileSize(const fs::path& path) {
    if (path.empty()) return 0.0;
    // Only the status call reports through `error`; the size and listing calls further down throw.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) return 0.0;
    if (fs::is_regular_file(status)) return static_cast<double>(fs::file_size(path));
    if (!fs::is_directory(status)) return 0.0;

    double total = 0.0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) total += static_cast<double>(entry.file_size());
    }
    return total;
}

} // namespace mrv
