/*
 * Shows one card per multiplayer map plus an all-maps card, and keeps the choice between them. The
 * choice lives in the cards themselves: thumb and check taps change their selected flags, and
 * mapIdList reads them back as ids. update throws away the map cards and builds new ones from the
 * model, carrying the selection over where it should survive, while the all-maps card from init
 * stays. Because of that, the listeners are kept in two lists, one for the screen's life and one
 * for the current cards.
 */
#include "game/views/ui/lobby/MapSelectionScreenUI.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>

namespace mrv {

MapSelectionScreenUI::MapSelectionScreenUI() = default;

// For id 7 the keys are "PLAY_MAP_7_CARD" and "PLAY_MAP_7_CARD_LOCKED"; without a texture table
// the style is "Play/map-7-card.png" directly. Card 0 gets no locked picture. A key missing from
// the table is logged and gives an empty style.
std::shared_ptr<MapListItem> MapSelectionScreenUI::makeCard(int id, int minLevel) {
    // The pictures come from the texture table by the map's id; the locked one only where it is drawn.
    auto picture = [this](const std::string& key) -> std::string {
        if (texturesNames) {
            if (auto path = texturesNames->get(key)) return *path;
            log("MapSelectionScreenUI", "Missing icon {}", key);
            return std::string();
        }
        return std::string();
    };
    const std::string base = "PLAY_MAP_" + std::to_string(id) + "_CARD";
    std::string normal = texturesNames ? picture(base) : "Play/map-" + std::to_string(id) + "-card.png";
    std::string locked;
    if (id != 0)
        locked = texturesNames ? picture(base + "_LOCKED") : "Play/map-" + std::to_string(id) + "-card-locked.png";
    auto card = std::make_shared<MapListItem>(id, minLevel, std::move(normal), std::move(locked));
    // The card's own name (its label text is the map's name): how tests and the guided tour find it.
    card->DisplayObject::setName("mapSelection.map" + std::to_string(id));
    return card;
}

void MapSelectionScreenUI::init() {
    AbstractLobbyScreenUIComponent::init();
    LayoutGroup& area = content();
    subHeader_ = addSubHeader(LayoutGroupStyleName::GUI_SCREEN_SUB_HEADER, LabelStyleName::GUI_SCREEN_SUB_HEADER);
    row_ = addScrollingCardRow(60);
    allMaps_ = makeCard(0, 0);
    row_->addItem(allMaps_);
    // allMaps_ must be assigned already, as listen compares the card with it to choose the list.
    listen(*allMaps_);

    play_ = std::make_shared<Button>();
    play_->setName("mapSelection.playBtn");
    play_->setStyleName(std::string(ButtonStyleName::MAP_SELECTOR_PLAY));
    auto playData = anchored({}, {}, 8, {});
    playData->horizontalCenter = 0;
    play_->setLayoutData(playData);
    area.addChild(play_);
    listeners_.push_back(
        play_->on(events::Triggered, [this](Event&) { dispatchMessage(MapSelectionScreenUIMessage::PLAY_CLICKED); }));
}

void MapSelectionScreenUI::dispose() {
    listeners_.clear();
    cardListeners_.clear();
    AbstractLobbyScreenUIComponent::dispose();
}

// The lambdas hold a plain reference to the card, so a map card's listeners must be dropped before
// the card is.
void MapSelectionScreenUI::listen(MapListItem& card) {
    auto& bucket = &card == allMaps_.get() ? listeners_ : cardListeners_;
    bucket.push_back(card.on(MapListItemEvent::THUMB_CLICKED, [this, &card](Event&) { thumbClicked(card); }));
    bucket.push_back(card.on(MapListItemEvent::CHECK_CLICKED, [this, &card](Event&) { checkClicked(card); }));
}

// Selects this card alone. Clearing the others first and setting it last leaves an already
// selected card selected.
void MapSelectionScreenUI::thumbClicked(MapListItem& card) {
    allMaps_->setSelected(false);
    for (auto& item : items_)
        item->setSelected(false);
    card.setSelected(true);
    dispatchMessage(MapSelectionScreenUIMessage::MAP_SELECTED);
}

void MapSelectionScreenUI::checkClicked(MapListItem& card) {
    if (&card == allMaps_.get()) {
        thumbClicked(card);
        return;
    }
    allMaps_->setSelected(false);
    if (card.selected()) {
        // With maps 3 and 5 checked, a tap on 5 finds one other and unchecks it; a tap on 3 then
        // finds none and leaves it checked.
        const auto others = std::count_if(items_.begin(), items_.end(),
                                          [&](const auto& item) { return item.get() != &card && item->selected(); });
        // The last checked map stays checked: the selection is never empty.
        card.setSelected(others == 0);
    } else {
        card.setSelected(true);
    }
    dispatchMessage(MapSelectionScreenUIMessage::MAP_SELECTED);
}

// The all-maps card is not in items_, so its id 0 never appears here; when it is selected, the
// result holds the ids of all map cards instead.
std::vector<int> MapSelectionScreenUI::mapIdList() const {
    std::vector<int> ids;
    for (const auto& item : items_)
        if (allMaps_->selected() || item->selected()) ids.push_back(item->id());
    return ids;
}

AbstractLobbyScreenUIComponent& MapSelectionScreenUI::update() {
    const Mod* mod = appModel->selectedMod();
    if (!mod) return *this;
    // A refresh while shown keeps the player's selection and the contest look.
    std::vector<int> kept;
    // The old selection counts only if the screen is showing, has cards and no reset was asked
    // for; otherwise the all-maps card is selected. The reset flag is used up by this one pass.
    const bool keep = !resetNext_ && isShown() && !items_.empty();
    resetNext_ = false;
    const bool allKept = !keep || allMaps_->selected();
    if (keep)
        for (const auto& item : items_)
            if (item->selected()) kept.push_back(item->id());
    // Goes before the cards, which these listeners refer to.
    cardListeners_.clear();
    for (auto& item : items_) {
        item->removeFromParent();
        item->dispose();
    }
    items_.clear();
    if (gameItemsSpecModel) {
        std::vector<std::shared_ptr<MapSpecVo>> maps;
        for (const auto& map : gameItemsSpecModel->multiPlayerMapList())
            if (map->includeIntoList()) maps.push_back(map);
        // The sort is stable, so maps with equal list indices keep the model's order.
        std::stable_sort(maps.begin(), maps.end(),
                         [](const auto& a, const auto& b) { return a->listIndex() < b->listIndex(); });
        for (const auto& map : maps) {
            auto card = makeCard(map->id(), map->minLevel());
            listen(*card);
            row_->addItem(card);
            items_.push_back(std::move(card));
        }
    }
    allMaps_->setSelected(allKept);
    // Selection is carried over by id, since the cards are new objects; a map no longer listed
    // drops out.
    for (auto& item : items_)
        item->setSelected(!allKept && std::find(kept.begin(), kept.end(), item->id()) != kept.end());
    // The minimum level itself is enough: with minimum 5, level 5 opens the map and level 4 locks
    // it. ARENA_SP locks none. Without a profile the new cards keep their initial unlocked state.
    if (userModel) {
        if (const ProfileModel* profile = userModel->currentProfileImmutable())
            for (auto& item : items_)
                item->lock(mod != &Mod::ARENA_SP && profile->level() < item->minLevel());
    }
    // The new cards start without the contest look, so it has to be applied again.
    if (contest_) showContestComponents(true);
    AbstractLobbyScreenUIComponent::update();
    return *this;
}

// The flag is remembered for the next update, which rebuilds the cards. During a contest the
// all-maps card and the play button give up their room as well.
void MapSelectionScreenUI::showContestComponents(bool contest) {
    contest_ = contest;
    for (auto& item : items_)
        item->showContestComponents(contest);
    for (Control* c : {static_cast<Control*>(allMaps_.get()), static_cast<Control*>(play_.get())}) {
        c->setVisible(!contest);
        c->setIncludeInLayout(!contest);
    }
    localize();
}

void MapSelectionScreenUI::localize() {
    subHeader_->setText(text("map_selector_screen_title"));
    play_->setLabel(text("common_play"));
    allMaps_->setName(text("map_0"));
    for (auto& item : items_) {
        item->setName(text("map_" + std::to_string(item->id())));
        // For minimum level 12, "${level}" in the text becomes "12".
        item->setLockLabelText(
            replacePlaceholder(text("play_screen_lock_text"), "level", std::to_string(item->minLevel())));
    }
    const Mod* mod = appModel->selectedMod();
    // Mods are told apart by address. A null mod matches none of these and ends with an empty
    // title, as does SINGLE with a game type other than MISSION.
    if (mod == &Mod::ARENA_SP)
        titleLabel->setText(text("play_screen_title_practice"));
    else if (mod == &Mod::ARENA_MP)
        titleLabel->setText(text("play_screen_title_arena"));
    else if (mod == &Mod::CAREER)
        titleLabel->setText(text(appModel->isCreatingContest() ? "contest_screen_title" : "play_screen_title_career"));
    else if (mod == &Mod::SINGLE && appModel->selectedGameType() == &GameType::MISSION)
        titleLabel->setText(text("play_screen_title_missions"));
    else
        titleLabel->setText(std::string());
}

} // namespace mrv
