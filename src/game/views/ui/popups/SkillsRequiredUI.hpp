#pragma once
// The popup that shows the skill levels an item needs against the player's own: accuracy, strength and
// explosions for a weapon, defence for an armour. A row the player falls short in is drawn in the warning
// colour, and the title icon tells whether every minimum is met. Pressing a skill reports it and closes the
// popup, so that its owner can open the skills screen.

#include "game/views/ui/popups/AbstractPopupUI.hpp"

#include <array>

namespace mrv {

struct SkillsRequiredUIMessage {
    static constexpr MessageType ACCURACY_CLICKED{"ACCURACY_CLICKED"};
    static constexpr MessageType STRENGTH_CLICKED{"STRENGTH_CLICKED"};
    static constexpr MessageType EXPLOSIONS_CLICKED{"EXPLOSIONS_CLICKED"};
    static constexpr MessageType DEFENCE_CLICKED{"DEFENCE_CLICKED"};
};

/// One skill's row: its icon (pressable), the minimum as a badge on the icon, the player's level in brackets
/// and the skill's name.
class SkillGroup final : public LayoutGroup {
public:
    explicit SkillGroup(std::string_view iconStyle);
    void set(int required, int player);
    void setSkillName(const std::string& name);

    Button& icon() const { return *icon_; }
    Label& minimum() const { return *minimum_; }
    Label& playerLevel() const { return *player_; }
    Label& nameLabel() const { return *name_; }

private:
    std::shared_ptr<Button> icon_;
    std::shared_ptr<Label> minimum_, player_, name_;
};

class SkillsRequiredUI final : public AbstractPopupUI {
public:
    enum Skill { ACCURACY, STRENGTH, EXPLOSIONS, DEFENCE };

    void init() override;
    void dispose() override;
    AbstractUIComponent& update() override;

    // A player's level also shows that skill's row.
    SkillsRequiredUI& setPlayerAccuracy(int level) { return setPlayer(ACCURACY, level); }
    SkillsRequiredUI& setPlayerStrength(int level) { return setPlayer(STRENGTH, level); }
    SkillsRequiredUI& setPlayerExplosions(int level) { return setPlayer(EXPLOSIONS, level); }
    SkillsRequiredUI& setPlayerDefence(int level) { return setPlayer(DEFENCE, level); }
    SkillsRequiredUI& setRequiredAccuracy(int level) { return setRequired(ACCURACY, level); }
    SkillsRequiredUI& setRequiredStrength(int level) { return setRequired(STRENGTH, level); }
    SkillsRequiredUI& setRequiredExplosions(int level) { return setRequired(EXPLOSIONS, level); }
    SkillsRequiredUI& setRequiredDefence(int level) { return setRequired(DEFENCE, level); }

    SkillGroup& row(Skill skill) const { return *rows_[skill].group; }
    /// The style name of the title icon.
    const std::string& titleIconStyle() const { return titleIconStyle_; }

protected:
    void localize() override;
    std::shared_ptr<LayoutGroup> createContentGroup() override;
    std::optional<double> paddingLeft() const override { return 70; }
    std::optional<double> paddingRight() const override { return 70; }

private:
    struct Row {
        std::shared_ptr<SkillGroup> group;
        int player = 0;
        int required = 0;
        bool shown = false;
    };
    SkillsRequiredUI& setPlayer(Skill skill, int level);
    SkillsRequiredUI& setRequired(Skill skill, int level);

    std::array<Row, 4> rows_;
    std::vector<Listener> rowListeners_;
    std::string titleIconStyle_;
};

using ISkillsRequiredUI = SkillsRequiredUI;

} // namespace mrv
