#pragma once

#include <filesystem>

namespace mrv {

/// File-system questions of the cache and asset screens.
class FileUtils {
public:
    /// Bytes of a plain file, or of every plain file below a directory. A missing path gives 0;
    /// an error while listing a directory is thrown to the caller. Links to directories are not
    /// followed, so a loop of links cannot make the walk endless.
    static double getFileSize(const std::filesystem::path& path);
};

} // namespace mrv
