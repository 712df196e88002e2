// The real application lays out the main menu and the career lobby's profile in every language of the shipped
// table: no text on them is cut short by an ellipsis, spills out of the panel it stands on or runs into another,
// such as a mode button's label in its column or a navigation button's along the bottom of the player panel.
#include "game/models/locale/LocaleModel.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"
#include "support/CareerFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

/// Every shown text below `root` that is cut short, that reaches out of a panel or card holding it (a group drawn
/// with a background), or that runs into another text, in words.
std::vector<std::string> overflowing(const DisplayObject& root) {
    std::vector<std::string> faults;
    struct Shown {
        const TextField* field;
        Rect at;
        const Button* button;
    };
    std::vector<Shown> texts;
    std::vector<const DisplayObject*> stack{&root};
    while (!stack.empty()) {
        const DisplayObject* object = stack.back();
        stack.pop_back();
        if (!object->visible()) continue;
        if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(object))
            for (const auto& child : container->children())
                stack.push_back(child.get());
        const auto* field = dynamic_cast<const TextField*>(object);
        if (!field || field->text().empty()) continue;
        const std::string quoted = "\"" + field->text() + "\"";
        if (field->truncated()) faults.push_back(quoted + " is cut short");
        const Rect text = field->bounds(&root);
        for (const DisplayObject* box = field->parent(); box && box != &root; box = box->parent()) {
            const auto* group = dynamic_cast<const LayoutGroup*>(box);
            if (!group || !group->backgroundSkin()) continue;
            const Rect room = box->bounds(&root);
            if (text.x < room.x - 0.5 || text.right() > room.right() + 0.5) {
                faults.push_back(quoted + " spills out of its panel: " + std::to_string(text.x) + " to " +
                                 std::to_string(text.right()) + " in " + std::to_string(room.x) + " to " +
                                 std::to_string(room.right()));
                break;
            }
        }
        // A button's own texts (a label and an info line drawn as its icon) may lie close by design.
        const Button* button = nullptr;
        for (const DisplayObject* up = field->parent(); up && !button; up = up->parent())
            button = dynamic_cast<const Button*>(up);
        for (const auto& [other, at, otherButton] : texts) {
            if (button && button == otherButton) continue;
            const double across = std::min(text.right(), at.right()) - std::max(text.x, at.x);
            const double down = std::min(text.bottom(), at.bottom()) - std::max(text.y, at.y);
            if (across > 0.5 && down > 0.5) faults.push_back(quoted + " runs into \"" + other->text() + "\"");
        }
        texts.push_back({field, text, button});
    }
    return faults;
}

/// Lays the stage out in each language and collects what does not fit, by language.
std::vector<std::string> overflowingInEveryLanguage(test::GameDriver& driver) {
    auto locale = driver.game().contextFactory().get<ILocaleModel>();
    const std::string before = locale->currentLocaleCode();
    std::vector<std::string> faults;
    for (const std::string& code : locale->localeCodes()) {
        locale->setCurrentLocaleCode(code);
        driver.frames(2);
        for (const std::string& fault : overflowing(driver.stage()))
            faults.push_back(code + ": " + fault);
    }
    locale->setCurrentLocaleCode(before);
    return faults;
}

class TranslationsFit : public test::AppFixture {};

TEST_F(TranslationsFit, OnTheOfflineMainMenu) {
    if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
    startToMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(road->shown("mainScreen.practiceBtn")) << "offline, the menu offers practice";
    EXPECT_EQ(overflowingInEveryLanguage(*driver), std::vector<std::string>{});
}

class TranslationsFitTheCareer : public test::CareerShop {};

TEST_F(TranslationsFitTheCareer, OnTheProfile) {
    ASSERT_TRUE(closeDailyBonus());
    ASSERT_EQ(lobbyState(), &LobbyState::PROFILE);
    EXPECT_EQ(overflowingInEveryLanguage(*driver), std::vector<std::string>{});
}

} // namespace
} // namespace mrv
