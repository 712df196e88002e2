#pragma once
// The six skills of a profile: the player's own points plus the bonus of owned artifacts. Readers use the totals;
// the skills screen also shows the two parts.

#include "game/models/AppObjectModel.hpp"

#include <memory>

namespace mrv {

class SkillsVo;

struct SkillsModelMessage {
    static constexpr MessageType POPULATED{"POPULATED"};
};

class SkillsModel final : public AppObjectModel {
public:
    explicit SkillsModel(std::shared_ptr<const SkillsVo> record);

    int accuracy() const { return base_.accuracy + bonus_.accuracy; }
    int defence() const { return base_.defence + bonus_.defence; }
    int health() const { return base_.health + bonus_.health; }
    int explosions() const { return base_.explosions + bonus_.explosions; }
    int strength() const { return base_.strength + bonus_.strength; }
    int luck() const { return base_.luck + bonus_.luck; }
    int artifactAccuracy() const { return bonus_.accuracy; }
    int artifactDefence() const { return bonus_.defence; }
    int artifactStrength() const { return bonus_.strength; }
    int artifactHealth() const { return bonus_.health; }
    int artifactLuck() const { return bonus_.luck; }
    int artifactExplosions() const { return bonus_.explosions; }
    int charAccuracy() const { return base_.accuracy; }
    int charDefence() const { return base_.defence; }
    int charStrength() const { return base_.strength; }
    int charHealth() const { return base_.health; }
    int charLuck() const { return base_.luck; }
    int charExplosions() const { return base_.explosions; }
    /// The player's own points; artifact bonuses are not written.
    Json json() const;

    /// Takes the base values of a new record and sends POPULATED, changed or not.
    SkillsModel& setAllSkills(std::shared_ptr<const SkillsVo> record);
    SkillsModel& setArtifactAccuracy(int value);
    SkillsModel& setArtifactDefence(int value);
    SkillsModel& setArtifactStrength(int value);
    SkillsModel& setArtifactHealth(int value);
    SkillsModel& setArtifactLuck(int value);
    SkillsModel& setArtifactExplosions(int value);

    void init() override;

private:
    struct Six {
        int accuracy = 0, defence = 0, health = 0, explosions = 0, strength = 0, luck = 0;
    };
    void copyBase();

    std::shared_ptr<const SkillsVo> record_;
    Six base_;
    Six bonus_;
};

using ISkillsModel = SkillsModel;
using ISkillsModelImmutable = const SkillsModel;

} // namespace mrv
