#pragma once
// The parts of a map record: respawn points, item points, interactive-object points and mission bot groups.

#include "game/models/base/AppModelBases.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class MapItemType;

/// A respawn or flag base: the id of a point of the level.
class RespawnSpecVo final : public AbstractVo {
public:
    explicit RespawnSpecVo(Json json);
    int pointId() const { return pointId_; }

private:
    int pointId_;
};

class AbstractItemSpecVo : public AbstractVo {
public:
    explicit AbstractItemSpecVo(Json json);

    int pointId() const { return pointId_; }
    /// Milliseconds until the item (or destroyed object) comes back.
    int respawnTime() const { return respawnTime_; }
    /// Milliseconds before it is first available after a reset.
    int initialDelay() const { return initialDelay_; }

protected:
    int pointId_;
    int respawnTime_;
    int initialDelay_ = 0;
};

/// An item point. Throws EnumError "Invalid enum id: ..." for a type id outside 1 to 9.
class ItemSpecVo final : public AbstractItemSpecVo {
public:
    explicit ItemSpecVo(Json json);
    /// A flag base of a team: the single type FLAG, no respawn time or delay.
    static std::shared_ptr<ItemSpecVo> flag(int pointId);

    const std::string& weaponName() const { return weaponName_; }
    int weaponId() const { return weaponId_; }
    int ammo() const { return ammo_; }
    const std::vector<const MapItemType*>& types() const { return types_; }
    bool containsPowerUp() const;

private:
    std::vector<const MapItemType*> types_;
    std::string weaponName_;
    int weaponId_;
    int ammo_;
};

class InteractiveObjectSpecVo final : public AbstractItemSpecVo {
public:
    explicit InteractiveObjectSpecVo(Json json);
    /// The id of the level body that is the object.
    const std::string& id() const { return id_; }

private:
    std::string id_;
};

/// One group of mission enemies: which bot profile, how many or for how long, and where they respawn. The map
/// record gives it the range of spawn indexes and seconds it covers.
class MapBotSpecVo final : public AbstractVo {
public:
    /// Throws std::runtime_error without "id".
    explicit MapBotSpecVo(Json json);

    void reset() { cursor_ = 0; }
    const std::string& id() const { return id_; }
    int count() const { return count_; }
    /// The group's respawn points, or null when it has none (absent or empty): its bots respawn like any fighter.
    const std::vector<int>* respawnPointList() const { return respawnPoints_ ? &*respawnPoints_ : nullptr; }
    int minIndex() const { return minIndex_; }
    int maxIndex() const { return maxIndex_; }
    /// The point under the cursor, moving the cursor on (back to the first after the last); none without points.
    std::optional<int> nextRespawnPointId();
    const std::string& aiAlias() const { return aiAlias_; }
    int durationSec() const { return durationSec_; }
    int minTimePassed() const { return minTimePassed_; }
    int maxTimePassed() const { return maxTimePassed_; }

private:
    friend class MapSpecVo;

    std::string id_;
    int count_;
    int durationSec_;
    std::optional<std::vector<int>> respawnPoints_;
    std::string aiAlias_;
    int minIndex_ = 0, maxIndex_ = 0, minTimePassed_ = 0, maxTimePassed_ = 0;
    std::size_t cursor_ = 0;
};

/// Text of an id that files give as a number or as text.
std::string idText(const Json& value);

} // namespace mrv
