#pragma once
// The record of a prop: its body, its behaviour components and the level commands it runs when it is
// attacked, touched by a fighter or sensed. Each command object carries the prop's id as "id" unless it
// names its own target, so a command without a target acts on the prop that owns it.

#include "game/models/map/MapCommandVo.hpp"
#include "game/models/world/body/BodyDataVo.hpp"

#include <cstdint>
#include <map>

namespace mrv {

class InteractiveBodyVo : public BodyDataVo {
public:
    /// Per user id, the commands run for that user.
    using CommandMap = std::map<std::int32_t, MapCommandVoList>;

    explicit InteractiveBodyVo(Json json = Json::object());
    /// Read from a value of a shared object; its shapes and their vertices share it too.
    explicit InteractiveBodyVo(std::shared_ptr<const Json> json);

    /// The component entries as written (alias texts or {"clazz", "data"} objects); null when absent.
    const Json& componentList() const { return components_; }
    bool skinToBottom() const { return skinToBottom_; }
    const MapCommandVoList& onAttackCommandList() const { return onAttack_; }
    const CommandMap& onCollisionBegan() const { return onCollisionBegan_; }
    const CommandMap& onSensorBegan() const { return onSensorBegan_; }
    const CommandMap& onSensorOnGoing() const { return onSensorOnGoing_; }

private:
    MapCommandVoList commandList(const Json& list) const;
    CommandMap commandMap(const char* key) const;

    Json components_;
    bool skinToBottom_;
    MapCommandVoList onAttack_;
    CommandMap onCollisionBegan_;
    CommandMap onSensorBegan_;
    CommandMap onSensorOnGoing_;
};

} // namespace mrv
