#pragma once
// The item catalogue object: weapons, armours, artifacts, skins, achievements, missions and default profiles,
// as "data.json" and the server's game-items answer give them. Tables are keyed by id (ordered, so walks repeat);
// a repeated id replaces the earlier record, while the skin list keeps both.

#include "game/models/base/AppModelBases.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace mrv {

class SkinType;

template <typename T>
using SpecMap = std::map<int, std::shared_ptr<T>>;

class GameItemsSpecVo final : public AbstractVo {
public:
    /// Throws when an item record lacks its price block, a mission a reward tier or a profile a valid mode.
    explicit GameItemsSpecVo(Json json);
    /// Reads a shared catalogue object (the loaded file, or the answer that brought it), copying none of it: the
    /// records share their parts of it.
    explicit GameItemsSpecVo(std::shared_ptr<const Json> json);

    const SpecMap<WeaponSpecVo>& weaponMap() const { return weaponMap_; }
    const SpecMap<ArmorSpecVo>& armorMap() const { return armorMap_; }
    const SpecMap<ProfileSpecVo>& profileMap() const { return profileMap_; }
    /// The skins of one slot: only records whose id the skin enumeration has in that slot.
    const SpecMap<SkinSpecVo>& skinMap(const SkinType& slot) const;
    const SpecMap<AchievementSpecVo>& achievementMap() const { return achievementMap_; }
    /// Every skin record in file order, those the enumeration lacks included.
    const std::vector<std::shared_ptr<SkinSpecVo>>& skinList() const { return skinList_; }
    const SpecMap<ArtifactSpecVo>& artifactMap() const { return artifactMap_; }
    const SpecMap<MissionSpecVo>& missionMap() const { return missionMap_; }

private:
    template <typename T>
    void readTable(const Json& list, SpecMap<T>& table) const;

    SpecMap<WeaponSpecVo> weaponMap_;
    SpecMap<ArmorSpecVo> armorMap_;
    SpecMap<ProfileSpecVo> profileMap_;
    std::array<SpecMap<SkinSpecVo>, 5> skinMaps_;
    SpecMap<AchievementSpecVo> achievementMap_;
    std::vector<std::shared_ptr<SkinSpecVo>> skinList_;
    SpecMap<ArtifactSpecVo> artifactMap_;
    SpecMap<MissionSpecVo> missionMap_;
};

} // namespace mrv
