// The career's shop and achievements as a player uses them with the mouse, against the loopback stand-in: every
// step a tap (or a drag) where the control is drawn, every effect the server's answer.
#include "game/models/app/AppModel.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/lobby/ClothesListItem.hpp"
#include "game/views/ui/lobby/ClothesScreenUI.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/List.hpp"
#include "support/CareerFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace mrv {
namespace {

/// A player with money to spend and a reward waiting: the first days-played achievement is reached and unclaimed.
class CareerByPointer : public test::CareerShop {
protected:
    CareerByPointer() {
        account["achievements"] = Json::array({Json{
            {"id", 1}, {"achievementId", 1}, {"progressValue", 3}, {"unlockedDate", 1}, {"rewardReceived", false}}});
    }
    Button* styled(std::string_view style) { return test::GameRoad::buttonStyled(driver->stage(), std::string(style)); }
    /// Taps the first shown button of that style once it is shown; false when none comes.
    bool tapStyled(std::string_view style, int seconds = 10) {
        return waitFor([&] { return styled(style) && styled(style)->enabled() && driver->tap(*styled(style)); },
                       seconds) &&
               (driver->advance(0.5), true);
    }
    /// The shown card of that skin on the clothes screen, or null.
    ClothesListItem* card(int skinId) {
        return test::GameRoad::firstShown<ClothesListItem>(driver->stage(), [&](const ClothesListItem& c) {
            return c.record() && c.record()->skinModel && c.record()->skinModel->id() == skinId;
        });
    }
    List* cardList() {
        ClothesListItem* any = test::GameRoad::firstShown<ClothesListItem>(driver->stage());
        return any ? any->owner() : nullptr;
    }
};

TEST_F(CareerByPointer, AHatIsBoughtAndWornAndTheCardRowDragsByMouse) {
    ASSERT_TRUE(closeDailyBonus());
    ASSERT_TRUE(tapStyled(ButtonStyleName::PROFILE_CLOTHES));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::CLOTHES; }));
    driver->advance(1);
    // The hats: the fourth block of the category strip.
    int block = 0;
    CategoryButton* hats = test::GameRoad::firstShown<CategoryButton>(
        driver->stage(), [&](const CategoryButton&) { return block++ == ClothesScreenUI::HATS; });
    ASSERT_TRUE(hats);
    ASSERT_TRUE(driver->tap(hats->button()));
    driver->advance(1);
    List* list = cardList();
    ASSERT_TRUE(list);
    ASSERT_GT(list->maxHorizontalScrollPosition(), 0) << "more hats than the row shows";

    // A drag that begins on a card scrolls the row and leaves the card as it was.
    ClothesListItem* first = card(2);
    ASSERT_TRUE(first);
    const Point from = driver->centreOf(*first);
    driver->drag(from, {from.x - 200, from.y});
    driver->advance(1);
    EXPECT_GT(list->horizontalScrollPosition(), 100);
    EXPECT_EQ(list->selectedIndex(), -1) << "the drag selected no card";
    list->setHorizontalScrollPosition(0);
    driver->advance(0.5);

    // One tap on the red cap's card selects it and offers the buy; the buy and the equip are the server's.
    const ProfileSkinModel* cap = profile().getSkinByIdImmutable(2);
    ASSERT_TRUE(cap && !cap->isRented());
    ASSERT_TRUE(card(2) && driver->tap(*card(2)));
    driver->advance(0.5);
    ASSERT_GE(list->selectedIndex(), 0) << "one tap selects the card";
    const int silver = user->silver();
    ASSERT_TRUE(tapStyled(ButtonStyleName::WITH_COIN_PRICE));
    if (shown("alert.okBtn")) driver->tap("alert.okBtn");
    ASSERT_TRUE(waitFor([&] { return profile().getSkinByIdImmutable(2)->isRented() && !app->locked(); }));
    EXPECT_LT(user->silver(), silver) << "the cap is paid for";
    if (!profile().getSkinByIdImmutable(2)->isEquipped()) {
        if (!styled(ButtonStyleName::EQUIP_GREEN)) {
            ASSERT_TRUE(card(2) && driver->tap(*card(2)));
        }
        ASSERT_TRUE(tapStyled(ButtonStyleName::EQUIP_GREEN));
    }
    ASSERT_TRUE(waitFor([&] { return profile().getSkinByIdImmutable(2)->isEquipped() && !app->locked(); }));
}

TEST_F(CareerByPointer, AnAchievementsRewardIsClaimedByATapOnItsButton) {
    ASSERT_TRUE(closeDailyBonus());
    const int silver = user->silver();
    ASSERT_TRUE(tapStyled(ButtonStyleName::PROFILE_ACHIEVEMENTS));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::ACHIEVEMENTS; }));
    driver->advance(1);
    ASSERT_TRUE(tapStyled(ButtonStyleName::ACH_GET_REWARD));
    // The reward of 500 coins is the server's answer to the one claim.
    ASSERT_TRUE(waitFor([&] { return user->silver() >= silver + 500 && !app->locked(); }));
    EXPECT_EQ(countOf(128), 1);
    driver->advance(1);
    EXPECT_FALSE(styled(ButtonStyleName::ACH_GET_REWARD)) << "the claimed row offers no claim";
    const auto& list = user->achievementListImmutable();
    const auto regular = std::find_if(list.begin(), list.end(), [](const auto& a) { return a->achievementId() == 1; });
    ASSERT_NE(regular, list.end());
    EXPECT_TRUE((*regular)->isUnlocked() && (*regular)->isRewardReceived()) << "the row sorts among the taken";
    EXPECT_EQ(lobbyState(), &LobbyState::ACHIEVEMENTS) << "the lobby stays on the screen";
}

} // namespace
} // namespace mrv
