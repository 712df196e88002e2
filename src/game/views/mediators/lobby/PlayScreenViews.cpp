/*
 * Runs two lobby screens, the game type choice and the map choice, as go-betweens for a screen
 * object and the lobby. Touches arrive as UI messages; where a message needs values, the handler
 * reads the current choice from the screen, writes it into the view's mapping record and sends
 * that along with the view's own message. setUp() makes the subscriptions, and dispose() takes
 * back the one made on the settings model, which is a separate object from the view and its
 * screen.
 */
#include "game/views/mediators/lobby/PlayScreenViews.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/ui/lobby/MapSelectionScreenUI.hpp"
#include "game/views/ui/lobby/PlayScreenUI.hpp"
#include "platform/controls/Button.hpp"

namespace mrv {

std::shared_ptr<AbstractLobbyUIComponent> PlayScreenView::createUI() { return uiFactory->get<PlayScreenUI>(); }

// The cast is unchecked and holds only because createUI() hands out a PlayScreenUI; change the two
// together.
PlayScreenUI& PlayScreenView::screen() const { return static_cast<PlayScreenUI&>(ui()); }

bool PlayScreenView::isOwnState(const AbstractState* state) const { return state == &LobbyState::PLAY; }

void PlayScreenView::setUp() {
    PlayScreenUI& play = screen();
    play.addMessageListener(PlayScreenUIMessage::GAME_TYPE_SELECTED, [this](IMessage&) {
        // Emptied first so that keys of an earlier message do not travel along. With no type
        // selected, gameType goes out as -1.
        Json& data = clearMappingData();
        // The table hands the type on as its id; the command reads either form.
        data["gameType"] = screen().selectedGameType() ? screen().selectedGameType()->id() : -1;
        data["fastStart"] = screen().fastStart();
        data["contestMaxUserCount"] = screen().contestMaxUserCount();
        notify(PlayScreenViewMessage::GAME_TYPE_SELECTED, data);
    });
    play.addMessageListener(PlayScreenUIMessage::PLAY_MISSIONS, [this](IMessage&) {
        clearMappingData()["modId"] = Mod::SINGLE.id();
        notify(PlayScreenViewMessage::PLAY_MISSIONS, mappingData());
    });
    play.addMessageListener(PlayScreenUIMessage::FAST_START,
                            [this](IMessage&) { notify(PlayScreenViewMessage::FAST_START); });
    play.addMessageListener(PlayScreenUIMessage::PLAY_TUTORIAL,
                            [this](IMessage&) { notify(PlayScreenViewMessage::PLAY_TUTORIAL); });
    play.addMessageListener(PlayScreenUIMessage::ENABLE_BOTS_CHANGED,
                            [this](IMessage&) { notify(PlayScreenViewMessage::ENABLE_BOTS_CHANGED); });
    settingsModel->addMessageListener(SettingsModelMessage::ENABLED_BOTS_CHANGED, this, &PlayScreenView::botsChanged);
}

void PlayScreenView::dispose() {
    // Needs the same message, object and method as in setUp(), otherwise the subscription is not
    // the one being removed.
    settingsModel->removeMessageListener(SettingsModelMessage::ENABLED_BOTS_CHANGED, this,
                                         &PlayScreenView::botsChanged);
    AbstractLobbyStateView::dispose();
}

void PlayScreenView::botsChanged() { ui().update(); }

DisplayObject* PlayScreenView::dmBtn() const { return &screen().dmBtn(); }

DisplayObject* PlayScreenView::componentById(std::string_view getterName) const {
    return getterName == "dmBtn" ? dmBtn() : nullptr;
}

std::shared_ptr<AbstractLobbyUIComponent> MapSelectionScreenView::createUI() {
    return uiFactory->get<MapSelectionScreenUI>();
}

MapSelectionScreenUI& MapSelectionScreenView::screen() const { return static_cast<MapSelectionScreenUI&>(ui()); }

bool MapSelectionScreenView::isOwnState(const AbstractState* state) const {
    return state == &LobbyState::MAP_SELECTION;
}

void MapSelectionScreenView::setUp() {
    MapSelectionScreenUI& maps = screen();
    maps.addMessageListener(MapSelectionScreenUIMessage::MAP_SELECTED, [this](IMessage&) {
        // Made as an array from the start, so an empty selection goes out as [] and not as null;
        // ids 3 and 7 go out as [3,7].
        Json ids = Json::array();
        for (int id : screen().mapIdList())
            ids.push_back(id);
        clearMappingData()["mapIdList"] = std::move(ids);
        notify(MapSelectionViewMessage::MAP_SELECTED, mappingData());
    });
    maps.addMessageListener(MapSelectionScreenUIMessage::PLAY_CLICKED,
                            [this](IMessage&) { notify(MapSelectionViewMessage::PLAY_CLICKED); });
}

void MapSelectionScreenView::show() {
    // Tested before the base call, while isShown() still tells how things stood before this
    // showing: a fresh showing resets the selection, a repeated show() leaves it alone.
    if (!isShown()) screen().resetSelection();
    AbstractLobbyStateView::show();
    // Done at each call, repeated ones too, so the contest parts follow the app model's present
    // answer.
    screen().showContestComponents(appModel->isCreatingContest());
}

DisplayObject* MapSelectionScreenView::playBtn() const { return &screen().playBtn(); }

DisplayObject* MapSelectionScreenView::allMapsBtn() const { return &screen().allMapsBtn(); }

DisplayObject* MapSelectionScreenView::componentById(std::string_view getterName) const {
    if (getterName == "playBtn") return playBtn();
    if (getterName == "allMapsBtn") return allMapsBtn();
    return nullptr;
}

} // namespace mrv
