// A career round's weapons through the real application against the loopback stand-in: what the lobby's answers
// did to the player's weapons before the round (an armour bought, a skill point spent) leaves each weapon with its
// full ammunition and a full magazine when the round starts and after a respawn.
#include "game/contexts/game/GameContext.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/views/mediators/lobby/SkillsScreenView.hpp"
#include "game/views/ui/hud/WeaponCarousel.hpp"
#include "game/views/ui/lobby/ClothesListItem.hpp"
#include "game/views/ui/lobby/SkillsScreenUI.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/display/InputEvents.hpp"
#include "support/CareerFixture.hpp"
#include "support/standIn/RoundFrames.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

/// A player with money for an armour and one skill point to spend, whose pistol's record on the server carries no
/// upgraded values (each 0: the catalogue's).
class CareerRoundAmmo : public test::CareerShop {
protected:
    CareerRoundAmmo() {
        account = Json{{"silver", 5000}, {"currentProfile", {{"weaponsSlots", 4}, {"skillPoints", 1}}}};
    }
    Button* styled(std::string_view style) { return test::GameRoad::buttonStyled(driver->stage(), std::string(style)); }
    /// Taps the first shown button of that style once it is shown and enabled; false when none comes.
    bool tapStyled(std::string_view style, int seconds = 10) {
        return waitFor([&] { return styled(style) && styled(style)->enabled() && driver->tap(*styled(style)); },
                       seconds) &&
               (driver->advance(0.5), true);
    }
    /// The magazine and the reserve on the shown page of the round's weapon carousel, as "8/40"; "" without one.
    std::string carouselShows() {
        const auto* page = test::GameRoad::firstShown<InGameWeaponListItemUI>(driver->stage());
        return page ? page->magazineLabel().text() + "/" + page->freeAmmoLabel().text() : "";
    }
};

TEST_F(CareerRoundAmmo, AfterAnArmourIsBoughtAndASkillPointSpentThePistolIsFullAtTheStartAndAfterARespawn) {
    ASSERT_TRUE(closeDailyBonus());
    const ProfileWeaponModel* tt = profile().getWeaponByIdImmutable(20);
    ASSERT_TRUE(tt && tt->isEquipped());
    ASSERT_EQ(tt->fullAmmo(), 48) << "the catalogue's ammunition";

    // The first armour, from the profile's armour tile, its card and its coin price.
    ASSERT_TRUE(tapStyled(ButtonStyleName::PROFILE_ARMORS));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::CLOTHES; }));
    driver->advance(1);
    auto armourCard = [&] {
        return test::GameRoad::firstShown<ClothesListItem>(driver->stage(), [](const ClothesListItem& c) {
            return c.record() && c.record()->armorModel && c.record()->armorModel->id() == 1;
        });
    };
    ASSERT_TRUE(waitFor([&] { return armourCard() != nullptr; }, 10)) << "the armour's card";
    ASSERT_TRUE(driver->tap(*armourCard()));
    driver->advance(0.5);
    ASSERT_TRUE(tapStyled(ButtonStyleName::WITH_COIN_PRICE));
    if (shown("alert.okBtn")) driver->tap("alert.okBtn");
    ASSERT_TRUE(waitFor([&] { return profile().getArmorByIdImmutable(1)->isRented() && !app->locked(); }));

    // The skill point, on the skills screen's increase button.
    road->showLobby(LobbyState::PROFILE);
    ASSERT_TRUE(tapStyled(ButtonStyleName::PROFILE_SKILLS));
    ASSERT_TRUE(waitFor([&] { return lobbyState() == &LobbyState::SKILLS; }));
    driver->advance(1);
    ASSERT_TRUE(driver->tap(mediator<ISkillsScreenView>().screen().increaseButton()));
    ASSERT_TRUE(waitFor([&] { return profile().skillPoints() == 0 && !app->locked(); })) << "the point is spent";
    EXPECT_EQ(tt->fullAmmo(), 48) << "the skill's answer leaves the pistol's ammunition";
    EXPECT_EQ(tt->fullDamage(), 18);
    EXPECT_EQ(tt->fullShotInterval(), 300);

    road->showLobby(LobbyState::PROFILE);
    ASSERT_TRUE(road->enterCareerRound(1));
    ASSERT_TRUE(waitFor([&] { return room().userMapImmutable().count(user->id()) != 0; }, 20));
    driver->advance(2);
    EXPECT_EQ(tt->totalAmmo(), 48);
    EXPECT_EQ(tt->ammoInMagazine(), 8);
    EXPECT_EQ(carouselShows(), "8/40") << "the round's ammunition counter";

    // A few shots, then another player's shot kills the player: the respawn brings the pistol back full.
    road->playUntil(
        [&] {
            driver->pointer(TouchPhase::Began, driver->stage().stageWidth() * 0.8, driver->stage().stageHeight() / 2);
            return tt->ammoInMagazine() < 8;
        },
        5);
    driver->pointer(TouchPhase::Ended, 0, 0);
    ASSERT_LT(tt->ammoInMagazine(), 8) << "the pistol fired";
    constexpr int kPeer = 501;
    standIn->peerJoins(kPeer, "Rival_Kat", 0);
    ASSERT_TRUE(waitFor([&] { return room().getUserByIdImmutable(kPeer) != nullptr; }, 10));
    const RoomUserModel& me = *room().getUserByIdImmutable(user->id());
    const auto body = game()->worldPhysicsModelImmutable().userBodyObjectByUserId(user->id());
    standin::Motion beside;
    beside.x = body->positionX() + 70;
    beside.y = body->positionY();
    beside.faceLeft = true;
    const standin::Pellet kill{body->positionX(), body->positionY() - 30, 0.0, user->id(), 3, 0, 0, 1, false};
    standIn->setHealth(user->id(), 0, 1);
    standIn->pushBytes(standin::bulletShotFrame(kPeer, beside, 21, {kill}, standin::KillSummary{}));
    ASSERT_TRUE(waitFor([&] { return me.conditionModelImmutable().isDead(); }, 5)) << "the player is killed";
    ASSERT_TRUE(waitFor([&] { return !me.conditionModelImmutable().isDead(); }, 20)) << "and comes back";
    driver->advance(1);
    EXPECT_EQ(tt->totalAmmo(), 48);
    EXPECT_EQ(tt->ammoInMagazine(), 8);
    EXPECT_EQ(carouselShows(), "8/40") << "after the respawn";
}

} // namespace
} // namespace mrv
