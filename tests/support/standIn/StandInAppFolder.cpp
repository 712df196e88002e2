/*
 * Empties and refills the folder from the top level of the build: configurations are parsed,
 * patched in memory and written as new files, which leaves the build's own copies as they were,
 * while other entries become symbolic links.
 */
#include "support/standIn/StandInAppFolder.hpp"

#include "platform/data/Json.hpp"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace mrv::standin {

namespace fs = std::filesystem;

fs::path makeAppFolder(const fs::path& build, const std::string& base, const std::string& tag, bool offers) {
    // The same tag in the same process gives the same path, so a second call with it wipes the
    // first folder.
    const fs::path folder = fs::temp_directory_path() / ("mrv-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(build)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("factoriesConfig") && name.ends_with(".json")) {
            std::ifstream in(entry.path());
            Json config = parseJson(std::string(std::istreambuf_iterator<char>(in), {})).value_or(Json::object());
            for (auto& [key, setting] : config["modelFactory"].items()) {
                // Settings without a value are kept unchanged.
                if (!setting.is_object() || !setting.contains("value")) continue;
                if (key == "Array$httpCommunicatorBaseURLList")
                    for (Json& server : setting["value"])
                        server["url"] = base;
                else if (key == "String$statisticsServerBaseURL" || key == "String$engineStaticBaseURL")
                    setting["value"] = base;
                else if (key == "String$networkMonitorURL")
                    setting["value"] = base + "/status"; // the stand-in's answer to the network probe
                else if (key == "Array$specialOfferItemList" && !offers)
                    for (Json& offer : setting["value"])
                        offer["enabled"] = false;
            }
            std::ofstream(folder / name) << config.dump(2);
        } else {
            // A directory takes one link for its whole tree. The target is stored as given, so a
            // relative `build` would be resolved from the new folder.
            fs::create_symlink(entry.path(), folder / name);
        }
    }
    return folder;
}

} // namespace mrv::standin
