/*
 * Turns the profile's mission list into tappable cards grouped in chapter blocks. init builds the
 * empty blocks once; each update walks the missions in order, makes a record for each card, works
 * out its lock and hands the records to fillChapter. A tap goes from a card's button to the card,
 * then bubbles to its chapter's card group, which stores the record in selected_ and sends
 * MISSION_SELECTED. update also leaves the first chapter with a locked mission in scrollTarget_,
 * which the delayed scroll reads later. init must run before update and localize, since both use
 * the controls it creates.
 */
#include "game/views/ui/lobby/MissionSelectionScreenUI.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/runtime/Runtime.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace mrv {

namespace {

constexpr double kCardWidth = 100, kCardHeight = 64;
constexpr double kPressedScale = 0.95;
constexpr double kScrollDelay = 0.1;

// Row i describes chapter i + 1. If CHAPTER_COUNT grows without a new row here, the extra row
// holds null pointers, and init would build a std::string from one.
struct ChapterLook {
    const char* background;
    const char* label;
};
constexpr ChapterLook kChapters[MissionSelectionScreenUI::CHAPTER_COUNT] = {
    {"ui/bgs/ship-missions-bg.png", "mission_ch_1"},
    {"ui/bgs/cinema-missions-bg.png", "mission_ch_2"},
    {"ui/bgs/lighthouse-missions-bg.png", "mission_ch_3"},
};

/// The card pictures of every chapter that has them, open and locked.
const char* cardPicture(int chapterId, bool locked) {
    // Rows follow the chapter id and columns the lock: chapter 2, locked, reads pictures[1][1],
    // the closed cinema card.
    static constexpr const char* pictures[][2] = {
        {"Missions/ship-mission-open.png", "Missions/ship-mission-closed.png"},
        {"Missions/cinema-mission-open.png", "Missions/cinema-mission-closed.png"},
        {"Missions/lighthouse-mission-open.png", "Missions/lighthouse-mission-closed.png"},
        {"Missions/construction-mission-open.png", "Missions/construction-mission-closed.png"},
        {"Missions/ruins-mission-open.png", "Missions/ruins-mission-closed.png"},
    };
    // The upper bound must match the number of rows above, because the index below is not checked
    // again.
    if (chapterId < 1 || chapterId > 5) return nullptr;
    return pictures[chapterId - 1][locked ? 1 : 0];
}

// Kinds are compared by address, so a copy of a MissionType would match nothing. For null or
// another kind the result is null, and setData then leaves the icon's style as it was.
const char* typeIcon(const MissionType* type) {
    if (type == &MissionType::KILL_ALL) return "Missions/elimination-mission-icon.png";
    if (type == &MissionType::SURVIVE) return "Missions/survival-mission-icon.png";
    if (type == &MissionType::DESTROY) return "Missions/demolition-mission-icon.png";
    if (type == &MissionType::BOSS) return "Missions/boss-mission-icon.png";
    return nullptr;
}

constexpr const char* kStarFilled = "Missions/mission-card-star.png";
constexpr const char* kStarEmpty = "Missions/mission-card-star-empty.png";

// Centres a child horizontally. An empty dy leaves the vertical centre unset, so that bottom alone
// places the child; the stars and the lock use it that way, while the icon and the number pass
// only dy.
std::shared_ptr<AnchorLayoutData> centredAt(std::optional<double> dy, std::optional<double> bottom = {}) {
    auto data = std::make_shared<AnchorLayoutData>();
    data->horizontalCenter = 0;
    data->verticalCenter = dy;
    data->bottom = bottom;
    return data;
}

} // namespace

// ---- The card ----

MissionItem::MissionItem() {
    setLayout(std::make_shared<AnchorLayout>());
    setSize(kCardWidth, kCardHeight);

    typeIcon_ = picture(std::string());
    typeIcon_->setLayout(std::make_shared<AnchorLayout>());
    typeIcon_->setLayoutData(centredAt(-4));
    index_ = std::make_shared<Label>();
    index_->setStyleName(std::string(LabelStyleName::MISSION_ITEM_INDEX));
    index_->setTouchable(false);
    index_->setLayoutData(centredAt(-4));
    addChild(typeIcon_);
    addChild(index_);

    // The stars and the lock share one spot at the bottom of the card; setData shows one or the
    // other, never both.
    stars_ = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 2;
    stars_->setLayout(row);
    stars_->setTouchable(false);
    stars_->setLayoutData(centredAt({}, 4));
    for (auto& star : star_) {
        star = picture(kStarEmpty);
        stars_->addChild(star);
    }
    addChild(stars_);

    lock_ = picture("Missions/mission-locked-icon.png");
    lock_->setLayoutData(centredAt({}, 4));
    lock_->setVisible(false);
    addChild(lock_);

    // Added last so that it lies over the other children and takes the touches for the whole card.
    // Its skin is fully transparent, so the picture still shows through.
    button_ = std::make_shared<Button>();
    button_->setSkin(ImageFromTexture::solid(0xFFFFFF, 0));
    button_->setLayoutData(anchored(0, 0, 0, 0));
    addChild(button_);
    listeners_.push_back(pressScaling(*button_, *this, kPressedScale));
    // The card sends an event of its own, so that the target seen by the chapter's listener is the
    // MissionItem, from which it can read the record. The true makes the event bubble up to that
    // listener.
    listeners_.push_back(button_->on(events::Triggered, [this](Event&) {
        Event triggered(events::Triggered, true);
        dispatch(triggered);
    }));
}

void MissionItem::setData(const std::any& data) {
    if (!data.has_value()) return;
    const auto* vo = std::any_cast<MissionItemVo>(&data);
    if (!vo) throw std::invalid_argument("invalid data type");
    // Stored only after the type check, so a value of the wrong type leaves the earlier record in
    // place. vo points into the argument, not into data_, and stays usable after the assignment.
    data_ = data;
    button_->setName("missionSelection.mission" + std::to_string(vo->id()));
    const bool locked = vo->isLocked();
    if (const char* card = cardPicture(vo->chapterId(), locked)) setStyleName(card);
    index_->setText(std::to_string(vo->index()));
    index_->setAlpha(locked ? 0.5 : 1);
    if (const char* icon = typeIcon(vo->type())) typeIcon_->setStyleName(icon);
    stars_->setVisible(!locked);
    // The reward's id serves as the number of stars: with id 2, stars 0 and 1 are filled and star
    // 2 stays empty.
    for (int star = 0; star < 3; ++star)
        star_[star]->setStyleName(vo->rewardReceived().id() > star ? kStarFilled : kStarEmpty);
    lock_->setVisible(locked);
    validate();
}

// Reads the state back from the style name, so it holds only while setData fills stars with this
// same constant. An index outside 0 to 2 gives false.
bool MissionItem::starFilled(int star) const {
    return star >= 0 && star < 3 && star_[star]->styleName() == kStarFilled;
}

bool MissionItem::lockShown() const { return lock_->visible(); }

// ---- The screen ----

MissionSelectionScreenUI::MissionSelectionScreenUI() = default;

// Defined here rather than in the header, where DelayedCall is only declared: destroying the
// unique_ptr needs the complete type.
MissionSelectionScreenUI::~MissionSelectionScreenUI() = default;

void MissionSelectionScreenUI::init() {
    AbstractLobbyScreenUIComponent::init();
    subHeader_ =
        addSubHeader(LayoutGroupStyleName::MISSIONS_SCREEN_SUB_HEADER, LabelStyleName::MISSIONS_SCREEN_SUB_HEADER);

    container_ = std::make_shared<ScrollContainer>();
    container_->setHorizontalScrollPolicy(ScrollPolicy::Off);
    container_->setVerticalScrollPolicy(ScrollPolicy::Auto);
    // Justify stretches each chapter block across the container's full width.
    auto column = std::make_shared<VerticalLayout>();
    column->crossAlign = Align::Justify;
    container_->setLayout(column);
    container_->setLayoutData(anchored(30, 0, 0, 0));
    content().addChild(container_);

    for (int i = 0; i < CHAPTER_COUNT; ++i)
        buildChapter(chapters_[i], kChapters[i].background);
    // Created once and rearmed by each update. The callback holds this, so the call must not
    // outlive the screen.
    scrollCall_ = std::make_unique<DelayedCall>(kScrollDelay, [this] { scrollToTarget(); });
}

void MissionSelectionScreenUI::buildChapter(Chapter& chapter, const std::string& backgroundFile) {
    chapter.block = std::make_shared<LayoutGroup>();
    auto column = std::make_shared<VerticalLayout>();
    column->crossAlign = Align::Center;
    column->gap = 6;
    column->padding = Padding{8, 10, 14, 10};
    chapter.block->setLayout(column);

    chapter.background = std::make_shared<ImageLoader>();
    chapter.background->setScaleMode(ImageLoader::ScaleMode::Cover);
    chapter.background->setOpaque(true);
    // "./" names the application's folder, whatever the working directory.
    std::filesystem::path base = *baseAssetsPath;
    // A relative base is rooted at the application's folder, then normalised below: with the
    // folder /app and the base "./assets/", the first chapter's picture becomes
    // /app/assets/ui/bgs/ship-missions-bg.png. An absolute base is used as it is.
    if (base.is_relative()) base = Runtime::appFolder() / base;
    chapter.background->setFile((base / backgroundFile).lexically_normal().string());
    chapter.block->setBackgroundSkin(chapter.background);

    chapter.label = std::make_shared<Label>();
    chapter.label->setStyleName(std::string(LabelStyleName::MISSION_CHAPTER));
    chapter.block->addChild(chapter.label);

    chapter.cards = std::make_shared<LayoutGroup>();
    auto flow = std::make_shared<FlowLayout>();
    flow->horizontalGap = 10;
    flow->verticalGap = 10;
    chapter.cards->setLayout(flow);
    // The enclosing column centres its children; the full width gives the flow layout the whole
    // row to fill before it wraps the cards.
    auto full = std::make_shared<LinearLayoutData>();
    full->percentWidth = 100;
    chapter.cards->setLayoutData(full);
    // The list hears its cards' taps and keeps them to itself.
    listeners_.push_back(chapter.cards->on(events::Triggered, [this](Event& e) {
        e.stopPropagation();
        // An event whose target is not a card, or a card that has no record yet, is ignored.
        const auto* card = dynamic_cast<const MissionItem*>(e.target());
        if (!card || !card->record()) return;
        // This is a copy, so the choice survives a later update that refills or removes the card.
        // It is stored before the message goes out, so that a listener can read it through
        // selectedMissionData.
        selected_ = *card->record();
        dispatchMessage(MissionSelectionScreenUIMessage::MISSION_SELECTED);
    }));
    chapter.block->addChild(chapter.cards);
    container_->addItem(chapter.block);
}

void MissionSelectionScreenUI::dispose() {
    // The delayed call and the listeners capture this, so they go before the base class is
    // disposed. Calling update afterwards would use the null scrollCall_ whenever there is a
    // clock.
    scrollCall_.reset();
    listeners_.clear();
    AbstractLobbyScreenUIComponent::dispose();
}

// The result is a reference, so a chapter out of range needs a lasting empty vector to refer to.
const std::vector<std::shared_ptr<MissionItem>>& MissionSelectionScreenUI::chapterItems(int chapter) const {
    static const std::vector<std::shared_ptr<MissionItem>> none;
    return chapter >= 1 && chapter <= CHAPTER_COUNT ? chapters_[chapter - 1].items : none;
}

bool MissionSelectionScreenUI::chapterShown(int chapter) const {
    return chapter >= 1 && chapter <= CHAPTER_COUNT && chapters_[chapter - 1].block->visible();
}

AbstractLobbyScreenUIComponent& MissionSelectionScreenUI::update() {
    AbstractLobbyScreenUIComponent::update();

    std::array<std::vector<MissionItemVo>, CHAPTER_COUNT> lists;
    // Cleared on each refresh; otherwise a chapter whose missions have since opened would remain
    // the target.
    scrollTarget_ = -1;
    std::optional<MissionItemVo> previous;
    const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
    // Without a current profile the lists stay empty.
    const MissionModelList none;
    const MissionModelList& missions = profile ? profile->missionListImmutable() : none;
    int position = 0;
    for (const auto& mission : missions) {
        // Entries without a spec or a map spec are passed over before the count, so they use up no
        // number and do not affect the next lock.
        if (!mission || !mission->spec() || !mission->mapSpec()) continue;
        const MapSpecVo& map = *mission->mapSpec();
        const int chapter = map.chapterId();
        // The record keeps this object's address, not a copy, so the reward must live as long as
        // the cards and selected_.
        const MissionRewardType& reward = mission->rewardReceived();
        ++position;
        if (chapter >= 1 && chapter <= CHAPTER_COUNT) {
            auto& list = lists[chapter - 1];
            // Within a chapter only the last carded mission counts. With rewards 2, 0, 0 in
            // chapter 1, the first two missions are open and the third is locked.
            const bool lastOfChapterEmpty = !list.empty() && list.back().rewardReceived().id() == 0;
            // A mission opens once the one before it has won a star; the first of the ship always is.
            bool locked = lastOfChapterEmpty;
            // Later chapters also look at the mission just before in the whole list, whatever its
            // chapter. Their first mission has an empty list behind it and would otherwise always
            // be open.
            if (chapter > 1) locked = locked || (previous && previous->rewardReceived().id() == 0);
            MissionItemVo record(position, mission->spec()->id(), chapter, map.missionType(), reward, locked);
            list.push_back(record);
            // Only the first locked mission in list order sets the target; later ones find it
            // already set.
            if (locked && scrollTarget_ < 0) scrollTarget_ = chapter - 1;
            previous = record;
        } else {
            // No card, yet it counts as the mission before the next one.
            previous = MissionItemVo(position, mission->spec()->id(), chapter, map.missionType(), reward, false);
        }
    }
    for (int i = 0; i < CHAPTER_COUNT; ++i)
        fillChapter(chapters_[i], std::move(lists[i]));
    // Rearming restarts the delay, so the scroll happens after this refresh has had time to be
    // laid out. Without a clock no scroll is scheduled.
    if (FrameClock* clock = uiClock()) {
        scrollCall_->rearm(kScrollDelay);
        clock->add(*scrollCall_);
    }
    return *this;
}

void MissionSelectionScreenUI::fillChapter(Chapter& chapter, std::vector<MissionItemVo> records) {
    // Cards are kept and given new records; only the surplus goes.
    while (chapter.items.size() > records.size()) {
        chapter.items.back()->removeFromParent();
        chapter.items.back()->dispose();
        chapter.items.pop_back();
    }
    while (chapter.items.size() < records.size()) {
        auto card = std::make_shared<MissionItem>();
        chapter.cards->addChild(card);
        chapter.items.push_back(std::move(card));
    }
    for (std::size_t i = 0; i < records.size(); ++i)
        chapter.items[i]->setData(std::any(records[i]));
    // An empty chapter is also taken out of the layout, so that it leaves no gap in the column.
    const bool shown = !records.empty();
    chapter.block->setVisible(shown);
    chapter.block->setIncludeInLayout(shown);
}

double MissionSelectionScreenUI::scrollTargetPosition() {
    // Positions and the scroll limit come from the layout, so it must be brought up to date before
    // they are read.
    container_->validate();
    // With nothing locked the last chapter is the target; if that block is hidden, the end of the
    // column is used instead.
    const int target = scrollTarget_ >= 0 ? scrollTarget_ : CHAPTER_COUNT - 1;
    const Chapter& chapter = chapters_[target];
    // The top of the chapter's card list within the scrolled column, below the chapter's name.
    const double y =
        chapter.block->visible() ? chapter.block->y() + chapter.cards->y() : container_->maxVerticalScrollPosition();
    // Keeps the result within the scroll range: a block at 200 with its cards at 40 gives 240, but
    // if the range ends at 180 the result is 180.
    return std::clamp(y, 0.0, container_->maxVerticalScrollPosition());
}

void MissionSelectionScreenUI::scrollToTarget() { container_->setVerticalScrollPosition(scrollTargetPosition()); }

void MissionSelectionScreenUI::localize() {
    titleLabel->setText(text("missions_screen_title"));
    subHeader_->setText(text("missions_selector_screen_title"));
    for (int i = 0; i < CHAPTER_COUNT; ++i)
        chapters_[i].label->setText(text(kChapters[i].label));
}

} // namespace mrv
