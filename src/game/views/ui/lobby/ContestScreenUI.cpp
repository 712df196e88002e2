/*
 * Shows open contests as a horizontal row of cards and turns touches on the cards and buttons into
 * screen messages. Rooms passed to updateList are copied into ContestRoom values that the cards
 * keep, so neither a card nor the selection reads the room model again. init lays out the row and
 * the buttons, then calls updateList with no rooms, so the create card stands there before a list
 * arrives. A touch on a contest card stores its room in selected_ and then dispatches
 * JOIN_CLICKED, in that order, so a handler can read selectedRoomModel.
 */
#include "game/views/ui/lobby/ContestScreenUI.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/display/InputEvents.hpp"

namespace mrv {

namespace {

constexpr double kCardWidth = 156, kPictureHeight = 124, kCardHeight = 196;
constexpr double kPressedScale = 0.95;

} // namespace

ContestRoom ContestRoom::of(const LobbyRoomModel& room) {
    ContestRoom c;
    c.id = room.id();
    c.mapId = room.mapId();
    // Keeps the address, not a copy: contestGameTypeKey compares addresses, so the object behind
    // room.gameType() must outlive this value.
    c.gameType = &room.gameType();
    c.userCount = room.userCount();
    c.maxUserCount = room.maxUserCount();
    c.stakeSilver = room.stakeSilver();
    c.stakeGold = room.stakeGold();
    c.isGoldContest = room.isGoldContest();
    c.data = room.data();
    return c;
}

// Matches by identity with the GameType constants. Null or another type gives an empty key, which
// leaves a card's type label blank and makes addCard ignore a touch on it.
std::string contestGameTypeKey(const GameType* type) {
    if (type == &GameType::DEATHMATCH) return "play_screen_dm_label";
    if (type == &GameType::TEAM_DEATHMATCH) return "play_screen_tdm_label";
    if (type == &GameType::ELIMINATION) return "play_screen_elm_label";
    if (type == &GameType::CAPTURE_THE_FLAG) return "play_screen_ctf_label";
    return std::string();
}

// ---- A card ----

ContestListItem::ContestListItem(const ContestRoom* room, const std::function<std::string(const std::string&)>& text,
                                 const TexturesNames* textures) {
    // The room is copied, so the caller's pointer need only be valid during construction. Null
    // leaves room_ empty, and that alone marks the create card.
    if (room) room_ = *room;
    setStyleName(std::string(LayoutGroupStyleName::MAP_LIST_ITEM));
    setLayout(std::make_shared<AnchorLayout>());
    setSize(kCardWidth, kCardHeight);

    if (!room_) {
        auto art = picture("Contest/create-contest-card.png");
        art->setLayoutData(centredX(4));
        addChild(art);
        auto name = label(LabelStyleName::CONTEST_REWARD, text("contest_create_2"));
        name->setLayoutData(centredX({}, 14));
        fitLabelWidth(*name, kCardWidth - 16);
        addChild(name);
    } else {
        const ContestRoom& r = *room_;
        // The map's picture, dimmed so the texts over it read; a map without one leaves the area empty.
        std::string art;
        if (textures)
            if (auto path = textures->get("PLAY_MAP_" + std::to_string(r.mapId) + "_CARD")) art = *path;
        auto map = picture(art);
        // 156 - 8 gives a picture 148 wide, which leaves 4 on either side when centred. It starts
        // 4 below the card's top and ends at 128.
        map->setSize(kCardWidth - 8, kPictureHeight);
        map->setLayoutData(centredX(4));
        map->setFilter(std::make_shared<ColorFilter>(-0.5, -0.5));
        addChild(map);
        auto name = label(LabelStyleName::CONTEST_MAP_NAME, text("map_" + std::to_string(r.mapId)));
        name->setLayoutData(centredX(8));
        addChild(name);

        auto count = row(4);
        users_ = label(LabelStyleName::CONTEST_COUNT, std::to_string(r.userCount));
        maxUsers_ = label(LabelStyleName::CONTEST_COUNT, std::to_string(r.maxUserCount));
        count->addChild(users_);
        count->addChild(picture("Contest/contest-blue-slash.png"));
        count->addChild(maxUsers_);
        count->setLayoutData(centredX(18));
        addChild(count);
        auto ready = label(LabelStyleName::CONTEST_READY, text("contest_ready"));
        ready->setLayoutData(centredX(78));
        addChild(ready);

        const std::string typeKey = contestGameTypeKey(r.gameType);
        gameType_ = label(LabelStyleName::CONTEST_GAME_TYPE, typeKey.empty() ? std::string() : text(typeKey));
        // Below the picture, above the stake row.
        gameType_->setLayoutData(centredX(4 + kPictureHeight + 2));
        // A long type name is drawn smaller rather than cut at the card's edges.
        fitLabelWidth(*gameType_, kCardWidth - 12);
        addChild(gameType_);
        auto stakeRow = row(4);
        // isGoldContest picks both this icon and the amount below, so the two have to change
        // together. The name is kept for stakeIcon().
        stakeIcon_ = r.isGoldContest ? "Weapons/cash-icon-x48.png" : "Weapons/coin-icon-x48.png";
        auto icon = picture(stakeIcon_);
        icon->setSize(22, 22);
        stakeRow->addChild(icon);
        stake_ = label(LabelStyleName::CONTEST_REWARD, std::to_string(r.isGoldContest ? r.stakeGold : r.stakeSilver));
        stakeRow->addChild(stake_);
        stakeRow->setLayoutData(centredX({}, 8));
        addChild(stakeRow);
    }

    // The button is invisible, stretched over the whole card and added last, so it lies above the
    // texts and pictures and takes their touches.
    button_ = std::make_shared<Button>();
    button_->setSkin(ImageFromTexture::solid(0xFFFFFF, 0));
    button_->setLayoutData(anchored(0, 0, 0, 0));
    addChild(button_);
    // Touches are read from the button, but the whole card is scaled.
    listeners_.push_back(pressScaling(*button_, *this, kPressedScale));
    // Passed on as the card's own event, so the screen listens to the card and needn't know of the
    // button.
    listeners_.push_back(button_->on(events::Triggered, [this](Event&) { dispatch(events::Triggered); }));
}

// Returns a reference, so the create card, which has no stake label, needs a static empty string
// to refer to. countText and gameTypeText do the same.
const std::string& ContestListItem::stakeText() const {
    static const std::string none;
    return stake_ ? stake_->text() : none;
}

const std::string& ContestListItem::countText() const {
    static const std::string none;
    return users_ ? users_->text() : none;
}

const std::string& ContestListItem::gameTypeText() const {
    static const std::string none;
    return gameType_ ? gameType_->text() : none;
}

// ---- The screen ----

ContestScreenUI::ContestScreenUI() = default;

void ContestScreenUI::init() {
    AbstractLobbyScreenUIComponent::init();
    subHeader_ = addSubHeader(LayoutGroupStyleName::GUI_SCREEN_SUB_HEADER, LabelStyleName::GUI_SCREEN_SUB_HEADER);
    LayoutGroup& area = content();

    row_ = std::make_shared<ScrollContainer>();
    row_->setVerticalScrollPolicy(ScrollPolicy::Off);
    row_->setHorizontalScrollPolicy(ScrollPolicy::Auto);
    row_->setCenterShortContent(true);
    auto layout = std::make_shared<HorizontalLayout>();
    layout->gap = 5;
    layout->crossAlign = Align::Center;
    row_->setLayout(layout);
    // The arguments run top, right, bottom, left: the row starts 40 below the content's top and
    // stops 56 above its bottom, which leaves room for the buttons.
    row_->setLayoutData(anchored(40, 0, 56, 0));
    area.addChild(row_);

    auto button = [&](std::shared_ptr<Button>& into, std::string_view style, std::shared_ptr<AnchorLayoutData> at,
                      const MessageType& message) {
        into = std::make_shared<Button>();
        into->setStyleName(std::string(style));
        into->setLayoutData(std::move(at));
        area.addChild(into);
        // The listener holds a reference to the message, so only objects that outlive the screen
        // may be passed; the static constants of ContestScreenUIMessage do.
        listeners_.push_back(into->on(events::Triggered, [this, &message](Event&) { dispatchMessage(message); }));
    };
    button(help_, ButtonStyleName::CONTEST_HELP, anchored({}, {}, 10, 12), ContestScreenUIMessage::HELP_CLICKED);
    button(create_, ButtonStyleName::CONTEST_CREATE_JOIN, anchored({}, 12, 10, {}),
           ContestScreenUIMessage::CREATE_CLICKED);
    auto refreshAt = anchored({}, 10, 10, {});
    // The distance of 10 is measured from create_ instead of the content's edge, so create_ must
    // be built before this line.
    refreshAt->rightAnchor = create_.get();
    button(refresh_, ButtonStyleName::CONTEST_REFRESH, refreshAt, ContestScreenUIMessage::REFRESH_CLICKED);
    updateList({});
}

void ContestScreenUI::dispose() {
    cardListeners_.clear();
    listeners_.clear();
    AbstractLobbyScreenUIComponent::dispose();
}

void ContestScreenUI::addCard(const ContestRoom* room) {
    // The text callback is used only while the card is being constructed and isn't stored. Card
    // texts therefore keep the language they were built in until updateList builds new cards.
    auto card = std::make_shared<ContestListItem>(
        room, [this](const std::string& key) { return text(key); }, texturesNames.get());
    ContestListItem* raw = card.get();
    // A raw pointer is captured because a shared one could keep the card alive through its own
    // listener. It stays valid since updateList clears these listeners before it lets the cards
    // go.
    cardListeners_.push_back(card->on(events::Triggered, [this, raw](Event&) {
        if (raw->isCreateCard()) {
            dispatchMessage(ContestScreenUIMessage::CREATE_CLICKED);
            return;
        }
        // A room of a type no contest is joined as (a mission) has no join to offer.
        if (contestGameTypeKey(raw->room()->gameType).empty()) return;
        // A copy, so the selection outlasts the card: updateList replaces the cards but leaves
        // selected_ as it is.
        selected_ = *raw->room();
        dispatchMessage(ContestScreenUIMessage::JOIN_CLICKED);
    }));
    row_->addItem(card);
    cards_.push_back(std::move(card));
}

void ContestScreenUI::updateList(const std::vector<std::shared_ptr<const LobbyRoomModel>>& rooms) {
    // Listeners go first, while the cards they point to still exist; then each card leaves the row
    // and is disposed before cards_ drops it.
    cardListeners_.clear();
    for (auto& card : cards_) {
        row_->removeItem(card.get());
        card->dispose();
    }
    cards_.clear();
    for (const auto& room : rooms) {
        if (!room) continue;
        // Passing the address of a local is fine here, because the card's constructor copies the
        // room. Null entries are skipped and get no card.
        const ContestRoom copy = ContestRoom::of(*room);
        addCard(&copy);
    }
    addCard(nullptr);
}

AbstractLobbyScreenUIComponent& ContestScreenUI::update() {
    AbstractLobbyScreenUIComponent::update();
    return *this;
}

void ContestScreenUI::localize() {
    titleLabel->setText(text("contest_screen_title"));
    subHeader_->setText(text("contest_screen_text"));
    create_->setLabel(text("contest_create"));
}

} // namespace mrv
