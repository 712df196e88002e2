/*
 * Reads a prop's JSON once, in the constructor, into ready command lists that are not changed
 * afterwards. Faulty commands and map entries are logged and skipped, so the rest of the prop
 * still loads; an unknown bare component alias is the stricter case. Each command is built with
 * the prop's id, which the base class must therefore have read first.
 */
#include "game/models/world/body/interactive/InteractiveBodyVo.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/models/world/body/interactive/InteractiveBodyCommandVo.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

InteractiveBodyVo::InteractiveBodyVo(Json json)
    : InteractiveBodyVo(std::make_shared<const Json>(std::move(json))) {}

InteractiveBodyVo::InteractiveBodyVo(std::shared_ptr<const Json> json)
    : BodyDataVo(std::move(json))
    , components_(nullptr)
    , skinToBottom_(false) {
    const Json& j = this->json();
    // A record that is no object keeps the defaults: null components and no commands.
    if (!j.is_object()) return;
    if (auto it = j.find("componentAliasList"); it != j.end() && it->is_array()) {
        // A component named by its alias alone must be registered: an unknown one fails the reading. The pairs of
        // a class alias and its settings are looked up when the prop is made.
        for (const Json& entry : *it)
            if (entry.is_string()) ClassRegistry::instance().byAlias(entry.get<std::string>());
        components_ = *it;
    }
    if (auto it = j.find("skinToBottom"); it != j.end() && it->is_boolean()) skinToBottom_ = it->get<bool>();
    if (auto it = j.find("onAttack"); it != j.end()) onAttack_ = commandList(*it);
    onCollisionBegan_ = commandMap("onCollisionBegan");
    onSensorBegan_ = commandMap("onSensorBegan");
    onSensorOnGoing_ = commandMap("onSensorOnGoing");
}

// Anything but an array gives an empty list; commandMap relies on this for entries without
// commands.
MapCommandVoList InteractiveBodyVo::commandList(const Json& list) const {
    MapCommandVoList out;
    if (!list.is_array()) return out;
    for (const Json& command : list) {
        if (!command.is_object()) {
            log("InteractiveBodyVo", "prop '{}': a command that is no object is skipped", id());
            continue;
        }
        out.push_back(std::make_shared<const InteractiveBodyCommandVo>(command, id()));
    }
    return out;
}

InteractiveBodyVo::CommandMap InteractiveBodyVo::commandMap(const char* key) const {
    CommandMap out;
    const Json& j = json();
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return out;
    for (const Json& entry : *it) {
        if (!entry.is_object() || !entry.contains("withUserId") || !entry["withUserId"].is_number()) {
            log("InteractiveBodyVo", "prop '{}': an entry of \"{}\" without \"withUserId\" is skipped", id(), key);
            continue;
        }
        // Without a "commandList" the user still gets an entry, with an empty list, so a contact
        // by that user still sends the prop's event.
        const Json* commands = entry.contains("commandList") ? &entry["commandList"] : nullptr;
        // Assignment makes the last entry win: if two entries name user 5, only the second one's
        // commands remain.
        out[toInt32(entry["withUserId"].get<double>())] = commandList(commands ? *commands : Json());
    }
    return out;
}

} // namespace mrv
