#pragma once
// The two popups of the skills screen. The info popup explains levels and skill points and shows the player's
// level and experience towards the next level. The decrease popup asks the player to confirm lowering the selected
// skill by one base point for its coin price; only its yes button reports.

#include "game/views/ui/popups/AbstractPopupUI.hpp"

namespace mrv {

class ProgressBar;

struct SkillDecreaseInfoUIMessage {
    static constexpr MessageType DECREASE_CONFIRMED{"DECREASE_CONFIRMED"};
};

class SkillInfoUI final : public AbstractPopupUI {
public:
    void init() override;
    void dispose() override;
    SkillInfoUI& setPlayerLevel(int level);
    /// The bar's value and maximum, and the text "experience/next".
    SkillInfoUI& setPlayerExpInfo(int exp, int nextLevelExp);

    const Label& levelValue() const { return *levelValue_; }
    const Label& expText() const { return *expText_; }
    const ProgressBar& expBar() const { return *expBar_; }

protected:
    std::shared_ptr<LayoutGroup> createContentGroup() override;
    void localize() override;
    void onStageResize() override;

private:
    void fitExplanation();

    std::shared_ptr<Label> explanation_, levelLabel_, levelValue_, expText_, caption_;
    std::shared_ptr<ProgressBar> expBar_;
    std::unique_ptr<DelayedCall> fitLater_;
};

class SkillDecreaseInfoUI final : public AbstractPopupUI {
public:
    void init() override;
    void dispose() override;
    Button& yesButton() const { return *yes_; }

protected:
    std::shared_ptr<LayoutGroup> createContentGroup() override;
    void localize() override;
    void onStageResize() override;

private:
    void fitQuestion();

    std::shared_ptr<Label> question_, price_;
    std::shared_ptr<Button> yes_, no_;
    std::unique_ptr<DelayedCall> fitLater_;
};

using ISkillInfoUI = SkillInfoUI;
using ISkillDecreaseInfoUI = SkillDecreaseInfoUI;

} // namespace mrv
