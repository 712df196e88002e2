#include "game/commands/main/DebugEnumCommands.hpp"

#include "game/enums/Skin.hpp"
#include "platform/data/Json.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

void PopulateDynamicEnumsCommand::execute() {
    const Json skins{
        {"HAT_PAN", {{"id", 2}, {"name", "pan"}, {"skinType", "SkinType$HAT"}}},
        {"LEGS_SHORTS_BLUE", {{"id", 3006}, {"name", "shorts_blue"}, {"skinType", "SkinType$LEGS"}}},
        {"HAT_COOK", {{"id", 3}, {"name", "cook"}, {"skinType", "SkinType$HAT"}}},
    };
    // A second member under one key or id would make the slot lists name a skin twice.
    Json missing = Json::object();
    for (auto it = skins.begin(); it != skins.end(); ++it) {
        if (Skin::fromKey(it.key()) || Skin::fromId(it.value()["id"].get<std::int32_t>())) continue;
        Json entry = it.value();
        entry["isDefault"] = false;
        entry["isPremium"] = false;
        missing[it.key()] = std::move(entry);
    }
    if (!missing.empty()) Skin::populate(missing);
    logcmd("PopulateDynamicEnumsCommand", "Skins added: {}", missing.size());
}

} // namespace mrv
