/*
 * Checks the play screen and the map selection screen on a real stage, driven by taps. The first
 * fixture fills a catalogue with the built multiplayer maps, maps it for the screens and opens
 * them through open(); its tests cover practice mode and the rule that a map selection is never
 * empty. The second fixture adds a player profile whose level each case sets, and checks which
 * game types and maps are locked. In both, the mod has to be selected before a screen is
 * refreshed, because what it offers depends on it. Pictures are taken at the default size and at
 * 1920 by 1080.
 */
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/lobby/CareerScreensFixture.hpp"
#include "game/lobby/LobbyScreenFixture.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/ui/lobby/MapSelectionScreenUI.hpp"
#include "game/views/ui/lobby/PlayScreenUI.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/ToggleSwitch.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

class PlayScreens : public test::LobbyScreenFixture {
protected:
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        catalogue = factory.get<GameItemsSpecModel>();
        const auto maps = parseJson(test::readWholeFile(test::builtAssets() / "maps.json"));
        // If the file can't be parsed or has no multiplayer maps, the catalogue is left without
        // them and the map tests stop at their size checks.
        if (maps && maps->contains("multiPlayerMaps"))
            catalogue->populateMultiPlayerMapsMap((*maps)["multiPlayerMaps"]);
        // The read-only interface is mapped to the very object filled above, so the screens made
        // later find the maps in it.
        factory.mapObject<IGameItemsSpecModelImmutable>(catalogue);
        // The texture names belong to the test support code and outlive the factory, so the shared
        // pointer gets a deleter that does nothing.
        factory.mapObject<const TexturesNames>(
            std::shared_ptr<const TexturesNames>(&test::shippedTextureNames(), [](auto*) {}));
    }
    // Makes a screen, puts it on the stage, shows it and then refreshes it, so the caller gets it
    // with its content in place. The mod must be set before the call.
    template <typename T>
    std::shared_ptr<T> open() {
        auto screen = factory.get<T>();
        driver->stage().addChild(screen->canvasPtr());
        screen->show();
        screen->update();
        return screen;
    }
    std::shared_ptr<GameItemsSpecModel> catalogue;
};

TEST_F(PlayScreens, PracticeOffersTutorialDeathmatchAndTeamDeathmatchUnlocked) {
    app->setSelectedMod(&Mod::ARENA_SP);
    auto play = open<PlayScreenUI>();
    EXPECT_TRUE(play->tutorialBtn().visible());
    EXPECT_FALSE(play->missionsBtn().visible());
    EXPECT_FALSE(play->fastMatchButton().visible());
    EXPECT_FALSE(play->tdmBtn().isLocked());
    // The cards promise the practice round that the in-process server makes: two minutes, fifteen kills.
    EXPECT_EQ(play->dmBtn().middleLabel().text().rfind("2 ", 0), 0u) << play->dmBtn().middleLabel().text();
    // Searching backwards from position 0 can only match at the very start, so this tests a
    // prefix: "15 " followed by a word in whatever language. The space keeps a number such as 150
    // from passing.
    EXPECT_EQ(play->tdmBtn().middleLabel().text().rfind("15 ", 0), 0u) << play->tdmBtn().middleLabel().text();
    int selected = 0, botsChanged = 0;
    play->addMessageListener(PlayScreenUIMessage::GAME_TYPE_SELECTED, [&](IMessage&) { ++selected; });
    play->addMessageListener(PlayScreenUIMessage::ENABLE_BOTS_CHANGED, [&](IMessage&) { ++botsChanged; });
    // One tap both reports the choice and sets what the next checks read: the game type, a limit
    // of four players and no fast start.
    EXPECT_TRUE(driver->tap(play->tdmBtn().button()));
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(play->selectedGameType(), &GameType::TEAM_DEATHMATCH);
    EXPECT_EQ(play->contestMaxUserCount(), 4);
    EXPECT_FALSE(play->fastStart());
    // The switch follows the setting without reporting a change: only the player's touch does.
    settings->setEnabledBots(false);
    play->update();
    // Refreshing has to move the switch to off, and the count of zero after it shows that this
    // move was not taken for a touch.
    EXPECT_FALSE(play->botsSwitch().isSelected());
    EXPECT_EQ(botsChanged, 0);
    // Its knob and track wear the switch's button look, so neither shrinks under the finger.
    play->botsSwitch().validate();
    EXPECT_EQ(play->botsSwitch().track().scaleWhenDown(), 1);
    EXPECT_EQ(play->botsSwitch().thumb().scaleWhenDown(), 1);
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        play->update();
        picture(std::string("lobby_play_practice_") + code);
    }
}

TEST_F(PlayScreens, MapChecksNeverLeaveTheSelectionEmpty) {
    app->setSelectedMod(&Mod::ARENA_SP);
    auto screen = open<MapSelectionScreenUI>();
    // The taps below use the first two cards, so fewer than two maps must stop the test here.
    ASSERT_GE(screen->mapItemList().size(), 2u);
    const auto& items = screen->mapItemList();
    std::vector<int> all;
    for (const auto& item : items)
        all.push_back(item->id());
    EXPECT_EQ(screen->mapIdList(), all) << "the all-maps card stands for every listed map";

    std::vector<std::vector<int>> sent;
    // The listener copies the selection at the moment of each message, so the list keeps the whole
    // sequence and not just the final state.
    screen->addMessageListener(MapSelectionScreenUIMessage::MAP_SELECTED,
                               [&](IMessage&) { sent.push_back(screen->mapIdList()); });
    // With a first and b second, the four taps go from all maps to {a}, then {a, b}, then {b}, and
    // the last tap on b leaves {b}. That last tap still sends a message, so four entries are
    // expected.
    EXPECT_TRUE(driver->tap(items[0]->check()));
    EXPECT_TRUE(driver->tap(items[1]->check()));
    EXPECT_TRUE(driver->tap(items[0]->check()));
    EXPECT_TRUE(driver->tap(items[1]->check()));
    const std::vector<std::vector<int>> expected = {
        {items[0]->id()}, {items[0]->id(), items[1]->id()}, {items[1]->id()}, {items[1]->id()}};
    EXPECT_EQ(sent, expected) << "the last checked map stays checked";
    // Tapping the picture instead of the check selects that map alone: {b} becomes {a} and not {a,
    // b}.
    EXPECT_TRUE(driver->tap(items[0]->thumb()));
    EXPECT_EQ(sent.back(), std::vector<int>{items[0]->id()});

    // A refresh while shown keeps the player's choice.
    screen->update();
    EXPECT_EQ(screen->mapIdList(), std::vector<int>{items[0]->id()});
    screen->resetSelection();
    // The return to the all-maps card is read after a refresh, which would otherwise keep the
    // choice, as checked just above.
    screen->update();
    EXPECT_EQ(screen->mapIdList(), all);
    for (const char* code : {"en", "de", "ru"}) {
        setLocale(code);
        screen->update();
        picture(std::string("lobby_map_selection_") + code);
    }
}

class PlayScreensLarge : public PlayScreens {
protected:
    void SetUp() override {
        // Set before the base set-up so that it already works with the larger size.
        width_ = 1920;
        height_ = 1080;
        PlayScreens::SetUp();
    }
};

TEST_F(PlayScreensLarge, PicturesAtFullHd) {
    app->setSelectedMod(&Mod::ARENA_SP);
    auto play = open<PlayScreenUI>();
    setLocale("de");
    play->update();
    picture("lobby_play_practice_de_1920");
    // The play screen stays on the stage, so it's hidden to keep it out of the map screen's
    // picture.
    play->hide();
    auto maps = open<MapSelectionScreenUI>();
    maps->update();
    picture("lobby_map_selection_de_1920");
}

// The level locks of the game-type and map cards, with a current profile of each level.
class CareerPlayScreens : public test::CareerScreensFixture {
protected:
    void SetUp() override {
        CareerScreensFixture::SetUp();
        const auto maps = parseJson(test::readWholeFile(test::builtAssets() / "maps.json"));
        if (maps && maps->contains("multiPlayerMaps"))
            catalogue->populateMultiPlayerMapsMap((*maps)["multiPlayerMaps"]);
    }
    // Builds the profile anew from the stock record with only the level changed, so nothing
    // carries over from the case before. The screens don't follow by themselves here: the tests
    // refresh them afterwards.
    void level(int value) {
        Json record = testing_player::parse(testing_player::profileRecord);
        record["level"] = value;
        setProfile(std::move(record));
    }
    // Finds a game-type card through the name of its button, whose parent is the card. The name
    // must exist on the play screen and the screen must be on the stage, because the result is
    // dereferenced.
    AbstractLockedItemLayoutGroup& card(const std::string& name) {
        DisplayObject* button = driver->find("playScreen." + name);
        EXPECT_NE(button, nullptr) << name;
        return *dynamic_cast<AbstractLockedItemLayoutGroup*>(button->parent());
    }
};

TEST_F(CareerPlayScreens, CardsBelowTheirLevelAreLockedAndIgnoreTapsOutsidePractice) {
    auto play = factory.get<PlayScreenUI>();
    driver->stage().addChild(play->canvasPtr());
    play->show();
    auto maps = factory.get<MapSelectionScreenUI>();
    struct Case {
        const Mod* mod;
        int level;
        bool tdm, elm, ctf;
    };
    // The thresholds are 5 for team deathmatch, 10 for elimination and 12 for capture the flag,
    // and each is tried one level below and exactly at it. The last row shows that practice
    // ignores the level, even level 0.
    const Case cases[] = {
        {&Mod::CAREER, 4, true, true, true},    {&Mod::CAREER, 5, false, true, true},
        {&Mod::CAREER, 9, false, true, true},   {&Mod::CAREER, 10, false, false, true},
        {&Mod::CAREER, 11, false, false, true}, {&Mod::CAREER, 12, false, false, false},
        {&Mod::ARENA_MP, 4, true, true, true},  {&Mod::ARENA_SP, 0, false, false, false},
    };
    for (const Case& c : cases) {
        app->setSelectedMod(c.mod);
        level(c.level);
        play->update();
        // The map screen is not on the stage yet; a refresh is enough to fill its list for the
        // checks below.
        maps->update();
        const std::string at = std::string(c.mod->name()) + " level " + std::to_string(c.level);
        EXPECT_EQ(card("teamDeathmatch").isLocked(), c.tdm) << at;
        EXPECT_EQ(card("elimination").isLocked(), c.elm) << at;
        EXPECT_EQ(card("captureTheFlag").isLocked(), c.ctf) << at;
        EXPECT_FALSE(card("deathmatch").isLocked()) << at;
        // An empty list would let the loop below pass without checking a single map.
        ASSERT_FALSE(maps->mapItemList().empty());
        // A map is open from its own minimum level on: one with a minimum of 5 is locked at level
        // 4 and open at 5. In practice the level plays no part.
        for (const auto& map : maps->mapItemList())
            EXPECT_EQ(map->isLocked(), c.mod != &Mod::ARENA_SP && c.level < map->minLevel())
                << at << " map " << map->id();
    }

    app->setSelectedMod(&Mod::CAREER);
    // At level 4 team deathmatch is locked and deathmatch is open, so the two taps below meet one
    // card of each kind.
    level(4);
    play->update();
    int selected = 0;
    play->addMessageListener(PlayScreenUIMessage::GAME_TYPE_SELECTED, [&](IMessage&) { ++selected; });
    driver->frames(1);
    // Where the locked card is drawn: it takes no touch, so the tap goes to what lies under it.
    const Point locked = driver->centreOf(play->tdmBtn());
    driver->tap(locked.x, locked.y);
    EXPECT_EQ(selected, 0) << "a locked card ignores the tap";
    // The open card shows that the listener does work, so the zero before it comes from the lock.
    ASSERT_TRUE(driver->tap(play->dmBtn()));
    EXPECT_EQ(selected, 1);
    driver->frames(2);
    picture("lobby_play_locked_en");
    // The play screen is taken off the stage first, so only the map screen is in the next picture.
    driver->stage().removeChild(play->canvasPtr().get());
    driver->stage().addChild(maps->canvasPtr());
    maps->show();
    maps->update();
    driver->frames(2);
    picture("lobby_map_selection_locked_en");
    maps->dispose();
}

} // namespace
} // namespace mrv
