/*
 * Turns one catalogue JSON object into typed records, each built from its own part() of the shared
 * object. Skins are read twice: once into a list in file order, once into a table per slot.
 */
#include "game/models/gameItemsSpec/GameItemsSpecVo.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/enums/Skin.hpp"

namespace mrv {

// A value that is not an array leaves the table empty; a record constructor that throws aborts the
// whole catalogue.
template <typename T>
void GameItemsSpecVo::readTable(const Json& list, SpecMap<T>& table) const {
    if (!list.is_array()) return;
    for (const Json& entry : list) {
        auto record = std::make_shared<T>(part(entry));
        table[record->id()] = std::move(record);
    }
}

GameItemsSpecVo::GameItemsSpecVo(Json json)
    : GameItemsSpecVo(std::make_shared<const Json>(std::move(json))) {}

GameItemsSpecVo::GameItemsSpecVo(std::shared_ptr<const Json> json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    readTable(r.at("missions"), missionMap_);
    readTable(r.at("artifacts"), artifactMap_);
    readTable(r.at("achievements"), achievementMap_);
    readTable(r.at("profiles"), profileMap_);
    readTable(r.at("weapons"), weaponMap_);
    readTable(r.at("armors"), armorMap_);

    const Json& skins = r.at("skins");
    // Ends the constructor, so a table read added below would be skipped when there are no skins.
    if (!skins.is_array()) return;
    for (const Json& entry : skins)
        skinList_.push_back(std::make_shared<SkinSpecVo>(part(entry)));
    // Each slot table holds records of its own, read again, for the skins the enumeration places in that slot.
    auto slots = SkinType::all();
    // Index i ties skinMaps_ to the order of SkinType::all(), which skinMap() relies on too; the
    // array has room for five slots.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        for (const Json& entry : skins) {
            const Skin* skin = Skin::fromId(JsonReader(entry).int32("id"));
            if (skin && skin->skinType() == slots[i]) {
                auto record = std::make_shared<SkinSpecVo>(part(entry));
                skinMaps_[i][record->id()] = std::move(record);
            }
        }
    }
}

const SpecMap<SkinSpecVo>& GameItemsSpecVo::skinMap(const SkinType& slot) const {
    auto slots = SkinType::all();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == &slot) return skinMaps_[i];
    return skinMaps_[0];
}

} // namespace mrv
