#pragma once
// Test equipment: the stored completion of a player who has walked the whole guided tour, from the built tour
// script, to be written into the tour's storage slot before the game starts.

#include "platform/data/Json.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace mrv::test {

inline constexpr const char* kTourSlot = "lq_wizard_snapshot";

/// Every step of the script under `build`/assets complete, as the slot holds it.
inline Json walkedTourSnapshot(const std::filesystem::path& build) {
    std::ifstream in(build / "assets" / "wizard" / "wizard.json");
    const Json script = parseJson(std::string(std::istreambuf_iterator<char>(in), {})).value_or(Json::object());
    Json steps = Json::array();
    for (const Json& step : JsonReader(script).at("stepList"))
        steps.push_back({{"name", JsonReader(step).str("name")}, {"isComplete", true}});
    return Json{{"snapshot", {{"stepList", steps}}}};
}

} // namespace mrv::test
