#pragma once
// The names of the interface's textures: one entry per path of the artwork tree ("Ingame/HUD/kill-icon.png")
// under a key made from the path (INGAME_HUD_KILL_ICON), and for every path whose leaf ends in a nine-slice
// suffix ("-a-b-cxd") the stretchable centre under the key followed by "_RECT". The table is made from the
// list of texture paths shipped with the assets, so adding a picture means adding its path to that list.

#include "platform/display/Geometry.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

class TexturesNames {
public:
    struct Entry {
        std::string key;
        std::string path;
    };

    /// A table from a list of paths, one a line; blank lines and lines starting with '#' are skipped, and a
    /// line that is no texture path (or whose key another path already has) is logged and left out.
    static TexturesNames fromList(std::string_view text);
    /// The list file of the assets; an empty table, logged, when it cannot be read.
    static TexturesNames load(const std::filesystem::path& file);

    /// The key of a path: the extension dropped, every character but an ASCII letter or digit made "_",
    /// letters upper-cased.
    static std::string keyOf(std::string_view path);
    /// The nine-slice centre a path's leaf names (the suffix numbers halved), or none.
    static std::optional<Rect> rectOf(std::string_view path);

    /// The path stored under a key (case-sensitive), or none.
    std::optional<std::string> get(std::string_view key) const;
    /// The rectangle under a "_RECT" key, or none.
    std::optional<Rect> getRect(std::string_view rectKey) const;
    /// The rectangle of a texture path (through its entry's key), or none.
    std::optional<Rect> rectOfPath(std::string_view path) const;
    bool hasPath(std::string_view path) const { return byPath_.contains(path); }
    /// The listed path that a path built from folder conventions stands for, through its key: a leaf built
    /// with "_" where the list has "-" (or the other way round) still finds its texture. None when no path has
    /// that key.
    std::optional<std::string> resolve(std::string_view builtPath) const { return get(keyOf(builtPath)); }
    /// Every path entry in list order.
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t rectCount() const { return rects_.size(); }

private:
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> byKey_;
    std::map<std::string, std::string, std::less<>> byPath_; ///< path to key
    std::map<std::string, Rect, std::less<>> rects_;
};

} // namespace mrv
