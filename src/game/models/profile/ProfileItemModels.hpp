#pragma once
// The armour, artifact and skin models of a profile, on the shared ownership base. An armour carries its worn
// state and what selling and repairing it give; an owned artifact raises one skill; a skin is worn in one slot.

#include "game/models/profile/businessDataItem/ProfileBusinessDataItemModel.hpp"

namespace mrv {

class Armor;
class ArmorSpecVo;
class Artifact;
class ArtifactSpecVo;
class ProfileArmorVo;
class ProfileArtifactVo;
class ProfileSkinVo;
class Skin;
class SkinSpecVo;
class SkinType;

class ProfileArmorModel final : public ProfileBusinessDataItemModel {
public:
    explicit ProfileArmorModel(std::shared_ptr<const ProfileArmorVo> record);

    int id() const { return id_; }
    int currentArmorPoints() const { return currentArmorPoints_; }
    /// 1 = intact.
    double currentHealth() const { return currentHealth_; }
    int repairFee() const { return repairFee_; }
    const std::shared_ptr<ArmorSpecVo>& spec() const { return spec_; }
    /// Null when the armour enumeration lacks the catalogue record's id.
    const Armor* type() const { return type_; }
    double currentSilverSellPrice() const { return currentSilverSellPrice_; }
    double currentGoldSellPrice() const { return currentGoldSellPrice_; }
    Json json() const override;

    /// Links the catalogue record; points and sell prices that are 0 take the catalogue's (discounted) values.
    ProfileArmorModel& setSpec(std::shared_ptr<ArmorSpecVo> spec);
    ProfileArmorModel& setCurrentHealth(double value);
    ProfileArmorModel& setCurrentArmorPoints(int value);
    ProfileArmorModel& setCurrentSilverSellPrice(int value);
    ProfileArmorModel& setCurrentGoldSellPrice(int value);
    ProfileArmorModel& setRepairFee(int value);
    /// Also restores the catalogue's armour points and an intact condition.
    ProfileArmorModel& sell() override;

    void init() override;

private:
    int id_ = 0;
    int currentArmorPoints_ = 0;
    double currentHealth_ = 1;
    double currentSilverSellPrice_ = 0, currentGoldSellPrice_ = 0;
    int repairFee_ = 0;
    std::shared_ptr<ArmorSpecVo> spec_;
    const Armor* type_ = nullptr;
};

class ProfileArtifactModel final : public ProfileBusinessDataItemModel {
public:
    explicit ProfileArtifactModel(std::shared_ptr<const ProfileArtifactVo> record);

    int id() const { return id_; }
    const std::shared_ptr<ArtifactSpecVo>& spec() const { return spec_; }
    /// Null when the artifact enumeration lacks the catalogue record's id.
    const Artifact* type() const { return type_; }
    Json json() const override;

    ProfileArtifactModel& setSpec(std::shared_ptr<ArtifactSpecVo> spec);

    void init() override;

private:
    int id_ = 0;
    std::shared_ptr<ArtifactSpecVo> spec_;
    const Artifact* type_ = nullptr;
};

class ProfileSkinModel final : public ProfileBusinessDataItemModel {
public:
    explicit ProfileSkinModel(std::shared_ptr<const ProfileSkinVo> record);

    int id() const { return id_; }
    const std::shared_ptr<SkinSpecVo>& spec() const { return spec_; }
    const SkinType* skinType() const { return skinType_; }
    const Skin* type() const { return type_; }
    Json json() const override;

    ProfileSkinModel& setSpec(std::shared_ptr<SkinSpecVo> spec);
    ProfileSkinModel& setSkinType(const SkinType* value);
    ProfileSkinModel& setType(const Skin* value);

    void init() override;

private:
    int id_ = 0;
    std::shared_ptr<SkinSpecVo> spec_;
    const SkinType* skinType_ = nullptr;
    const Skin* type_ = nullptr;
};

using IProfileArmorModel = ProfileArmorModel;
using IProfileArmorModelImmutable = const ProfileArmorModel;
using IProfileArtifactModel = ProfileArtifactModel;
using IProfileArtifactModelImmutable = const ProfileArtifactModel;
using IProfileSkinModel = ProfileSkinModel;
using IProfileSkinModelImmutable = const ProfileSkinModel;

} // namespace mrv
