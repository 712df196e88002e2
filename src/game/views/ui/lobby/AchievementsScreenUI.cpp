/*
 * Turns the user's achievements into records, filters and sorts them, and shows them in a list
 * whose rows can claim rewards. `records_` keeps a record for every usable achievement, while
 * `collection_` holds the displayed ones in sorted order; both share the same record objects. A
 * row that shows a record writes itself and its claim button back into it, which is how the screen
 * later finds the row of a claimable achievement. A claim travels from the button through the
 * row's event to the list, where the screen stores the id and sends its message. `init` has to run
 * before `updateList`, which fills the list made there.
 */
#include "game/views/ui/lobby/AchievementsScreenUI.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Skin.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/text/Utf8.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace mrv {

namespace {

constexpr double kRowHeight = 64;
// The text column runs from 72 px at the left to 236 px short of the right edge: a row 600 px wide
// leaves 292 px for the bar and the description.
constexpr double kTextLeft = 72, kRewardSide = 236;
constexpr const char* kHiddenIcon = "Achievements/hidden-achievement-icon.png";
constexpr const char* kHiddenReward = "Achievements/hidden-achievement-reward-icon.png";

// Texts and pictures both ask this one function, so a secret achievement is masked in both until
// it is unlocked and revealed in both afterwards.
bool hiddenAndLocked(const UserAchievementModel& a) { return a.spec()->hidden() && !a.isUnlocked(); }

/// The progress as a fraction of the target; a target of 0 counts as no progress.
double fraction(const UserAchievementModel& a) {
    const int target = a.spec()->targetValue();
    return target == 0 ? 0.0 : static_cast<double>(a.progress()) / static_cast<double>(target);
}

// The edges come in the order top, right, bottom, left, and an empty one is left unanchored:
// `at({}, 10, {}, {}, 0)` stands 10 px from the right edge, centred vertically.
std::shared_ptr<AnchorLayoutData> at(std::optional<double> top, std::optional<double> right,
                                     std::optional<double> bottom, std::optional<double> left,
                                     std::optional<double> verticalCenter = {}) {
    auto data = anchored(top, right, bottom, left);
    data->verticalCenter = verticalCenter;
    return data;
}

/// A row of the list: see the screen's opening comment.
class AchievementsListItemUI final : public LayoutGroupListItemRenderer {
public:
    static constexpr std::string_view EVENT_GET_REWARD = "EVENT_GET_REWARD";

    // Every child is made once, here; `show` then only changes contents and turns the parts of the
    // reward side on or off, so one row can serve many records.
    explicit AchievementsListItemUI(const TexturesNames* textures)
        : textures_(textures) {
        setLayout(std::make_shared<AnchorLayout>());
        setExplicitHeight(kRowHeight);
        icon_ = picture();
        icon_->setLayoutData(at({}, {}, {}, 8, 0));
        addChild(icon_);
        name_ = label(LabelStyleName::ACH_NAME);
        name_->setLayoutData(at(6, {}, {}, kTextLeft));
        name_->setEllipsis(true);
        addChild(name_);
        progress_ = label(LabelStyleName::ACH_PROGRESS);
        progress_->setLayoutData(at(6, kRewardSide, {}, {}));
        addChild(progress_);
        bar_ = std::make_shared<ProgressBar>();
        // The text column stretches between the icon and the reward side.
        bar_->setLayoutData(at(28, kRewardSide, {}, kTextLeft));
        bar_->setExplicitHeight(8);
        addChild(bar_);
        desc_ = label(LabelStyleName::ACH_DESC);
        desc_->setLayoutData(at(40, kRewardSide, {}, kTextLeft));
        desc_->setWordWrap(false);
        desc_->setEllipsis(true);
        addChild(desc_);

        reward_ = picture();
        reward_->setScale(0.6);
        reward_->setLayoutData(at({}, 176, {}, {}, 0));
        addChild(reward_);
        coins_ = std::make_shared<LayoutGroup>();
        auto coinsRow = std::make_shared<HorizontalLayout>();
        coinsRow->gap = 3;
        coinsRow->crossAlign = Align::Center;
        coins_->setLayout(coinsRow);
        coins_->setTouchable(false);
        auto coin = picture();
        coin->setStyleName("Weapons/coin-icon-x48.png");
        coin->setSize(22, 22);
        coins_->addChild(coin);
        coinsValue_ = label(LabelStyleName::ACH_COINS_VALUE);
        coins_->addChild(coinsValue_);
        coins_->setLayoutData(at({}, 150, {}, {}, 0));
        addChild(coins_);

        claim_ = std::make_shared<Button>();
        claim_->setLayoutData(at({}, 10, {}, {}, 0));
        addChild(claim_);
        // The button's press becomes a bubbling event of the row itself, so the list can hear it
        // and the screen finds the row as the event's target.
        listeners_.push_back(claim_->on(events::Triggered, [this](Event&) {
            Event claim(EVENT_GET_REWARD, true);
            dispatch(claim);
        }));
        taken_ = std::make_shared<LayoutGroup>();
        auto takenRow = std::make_shared<HorizontalLayout>();
        takenRow->gap = 4;
        takenRow->crossAlign = Align::Center;
        taken_->setLayout(takenRow);
        taken_->setTouchable(false);
        auto mark = picture();
        mark->setStyleName("Achievements/achievement-unlocked.png");
        taken_->addChild(mark);
        gotLabel_ = label(LabelStyleName::ACH_GOT_REWARD);
        taken_->addChild(gotLabel_);
        taken_->setLayoutData(at({}, 10, {}, {}, 0));
        addChild(taken_);
    }
    ~AchievementsListItemUI() override { forget(); }

    const AchievementsListItemVo* record() const { return record_.get(); }

protected:
    // An empty item, or a record without a model, returns early and the row keeps what it showed;
    // a foreign type throws. `forget` has to come before the new record is stored, because it
    // works on the old one.
    void itemChanged() override {
        const std::any* item = data();
        if (!item || !item->has_value()) return;
        const auto* held = std::any_cast<std::shared_ptr<AchievementsListItemVo>>(item);
        if (!held) throw std::invalid_argument("invalid data type");
        if (!*held || !(*held)->model) return;
        forget();
        record_ = *held;
        show(*record_);
    }

private:
    /// A record this row no longer shows loses its row.
    void forget() {
        if (!record_) return;
        // Another row may have taken the record over in the meantime. Clearing the links without
        // this check would cut the record off from the row that shows it now.
        if (record_->displayObject.lock().get() == this) {
            record_->displayObject.reset();
            record_->button.reset();
        }
        record_.reset();
    }

    // A missing table or key gives an empty name, so callers need no check of their own.
    std::string texture(const std::string& key) const {
        if (!textures_) return std::string();
        return textures_->get(key).value_or(std::string());
    }

    void show(AchievementsListItemVo& record) {
        const UserAchievementModel& a = *record.model;
        const AchievementSpecVo& spec = *a.spec();
        const bool hidden = hiddenAndLocked(a);
        // The prefix is cut only at the very start and only for the icon key: "av_abc" at level 2
        // looks up "ACHIEVEMENTS_ACHIEVEMENT_ICONS_ABC_2". The text keys in `fillTexts` keep the
        // full name.
        std::string series = spec.name();
        if (series.rfind("av_", 0) == 0) series.erase(0, 3);
        icon_->setStyleName(hidden ? std::string(kHiddenIcon)
                                   : texture("ACHIEVEMENTS_ACHIEVEMENT_ICONS_" + toUpperUtf8(series) + "_" +
                                             std::to_string(spec.level())));
        name_->setText(record.name);
        progress_->setText(std::to_string(a.progress()) + "/" + std::to_string(spec.targetValue()));
        bar_->setStyleName(
            std::string(a.progress() > 0 ? ProgressBarStyleName::ACH_PROGRESS : ProgressBarStyleName::ACH_PROGRESS_NO));
        // The range is set for each record, since a row that served another record still carries
        // that one's target.
        bar_->setMinimum(0);
        bar_->setMaximum(spec.targetValue());
        bar_->setValue(a.progress());
        desc_->setText(record.desc);
        claim_->setLabel(record.getRewardLabel);
        gotLabel_->setText(record.gotRewardLabel);

        // All four parts are turned off first because the row may have shown another record; the
        // branches below then turn on only what this one needs.
        place(*reward_, false);
        place(*coins_, false);
        place(*claim_, false);
        place(*taken_, false);
        // Until the reward is received the claim button shows, for a locked achievement too, just
        // with another look. Silver takes precedence over a skin, and with neither the button
        // stands alone.
        if (!a.isRewardReceived()) {
            place(*claim_, true);
            claim_->setStyleName(
                std::string(a.isUnlocked() ? ButtonStyleName::ACH_GET_REWARD : ButtonStyleName::ACH_GET_REWARD_LOCKED));
            if (spec.rewardSilver() > 0) {
                if (hidden) {
                    reward_->setStyleName(kHiddenReward);
                    place(*reward_, true);
                } else {
                    coinsValue_->setText(std::to_string(spec.rewardSilver()));
                    place(*coins_, true);
                }
            } else if (spec.rewardSkinId() != 0) {
                // The name stays empty when the skin id is unknown or its skin has no type, so the
                // picture of an earlier record is not carried over. A type "TYPE" with a skin
                // "abc" gives "CLOTHES_CLOTHES_ICONS_TYPE_ABC_ICON"; only the skin's name is
                // upper-cased.
                std::string skin;
                if (hidden) {
                    skin = kHiddenReward;
                } else if (const Skin* s = Skin::fromId(spec.rewardSkinId()); s && s->skinType()) {
                    skin = texture("CLOTHES_CLOTHES_ICONS_" + std::string(s->skinType()->name()) + "_" +
                                   toUpperUtf8(std::string(s->name())) + "_ICON");
                }
                reward_->setStyleName(skin);
                place(*reward_, true);
            }
        } else {
            place(*taken_, true);
        }
        // The record refers to the row and the button weakly, so these links do not keep a row
        // alive after the list has dropped it.
        record.displayObject = self();
        record.button = claim_->self();
        validate();
    }

    // Not owned and possibly null; when set, the table has to outlive the rows.
    const TexturesNames* textures_;
    std::shared_ptr<AchievementsListItemVo> record_;
    std::shared_ptr<LayoutGroup> icon_, reward_, coins_, taken_;
    std::shared_ptr<Label> name_, progress_, desc_, coinsValue_, gotLabel_;
    std::shared_ptr<ProgressBar> bar_;
    std::shared_ptr<Button> claim_;
    std::vector<Listener> listeners_;
};

} // namespace

// Rewards still to be received come before received ones. Among the former, unlocked achievements
// lead, then open locked ones by falling progress, then hidden locked ones. Both records need a
// model with a spec, which `updateList` makes sure of.
bool achievementListedBefore(const AchievementsListItemVo& a, const AchievementsListItemVo& b) {
    const UserAchievementModel& x = *a.model;
    const UserAchievementModel& y = *b.model;
    if (x.isRewardReceived() != y.isRewardReceived()) return !x.isRewardReceived();
    if (x.isUnlocked() != y.isUnlocked()) return x.isUnlocked();
    // Two unlocked records count as equal, as do two hidden locked ones below. Returning false
    // both ways round is what a sort requires of equals, and it lets the stable sort keep their
    // order.
    if (x.isUnlocked()) return false;
    const bool xh = x.spec()->hidden(), yh = y.spec()->hidden();
    if (xh != yh) return !xh;
    if (xh) return false;
    // Compares shares, not raw counts: 5 of 10 (0.5) goes before 6 of 24 (0.25).
    return fraction(x) > fraction(y);
}

AchievementsScreenUI::AchievementsScreenUI() = default;

AchievementsScreenUI::~AchievementsScreenUI() = default;

void AchievementsScreenUI::init() {
    AbstractLobbyScreenUIComponent::init();
    // The theme's list look places the white list under the top bar and gives it its scroll bar; it goes just
    // above the content area, so the top bar still draws over everything of the screen.
    list_ = std::make_shared<List>();
    // Rows cannot be selected; the claim button is the only way a row acts.
    list_->setSelectionMode(SelectionMode::None);
    list_->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // The factory captures the bare table pointer rather than the screen, so making a row does not
    // depend on the screen object.
    const TexturesNames* textures = texturesNames.get();
    list_->setItemRendererFactory([textures] { return std::make_shared<AchievementsListItemUI>(textures); });
    list_->setStyleName(std::string(ListStyleName::ACHIEVEMENTS));
    layoutGroup().addChildAt(list_, layoutGroup().childIndex(&content()) + 1);
    // The list hears its rows' claims and keeps them to itself.
    listeners_.push_back(list_->on(AchievementsListItemUI::EVENT_GET_REWARD, [this](Event& e) {
        e.stopPropagation();
        const auto* row = dynamic_cast<const AchievementsListItemUI*>(e.target());
        if (!row || !row->record() || !row->record()->model) return;
        // The id is stored before the message goes out, so whoever handles the message can already
        // read which achievement was claimed.
        selectedAchievementId_ = row->record()->model->spec()->id();
        dispatchMessage(AchievementsScreenUIMessage::CLAIM_PRIZE);
    }));
}

// Listeners go first, so no claim arrives while the records are being taken down; the base class
// comes last.
void AchievementsScreenUI::dispose() {
    listeners_.clear();
    for (auto& record : records_)
        record->dispose();
    records_.clear();
    AbstractLobbyScreenUIComponent::dispose();
}

void AchievementsScreenUI::fillTexts(AchievementsListItemVo& record) const {
    const UserAchievementModel& a = *record.model;
    const AchievementSpecVo& spec = *a.spec();
    // The name is looked up per level, the description once per series: "av_abc" at level 2 uses
    // "av_abc_2_name" and "av_abc_desc".
    const std::string nameKey = spec.name() + "_" + std::to_string(spec.level()) + "_name";
    const std::string descKey = spec.name() + "_desc";
    if (hiddenAndLocked(a)) {
        record.name = text("av_hidden_1_name");
        record.desc = text("av_hidden_desc");
    } else {
        record.name = text(nameKey);
        const int target = spec.targetValue();
        record.desc = replacePlaceholder(text(descKey), "value", std::to_string(target));
        // The levelled value is the target times one more than the level: a target of 10 at level
        // 2 gives 10 + 10 * 2 = 30.
        record.desc = replacePlaceholder(record.desc, "leveledValue", std::to_string(target + target * spec.level()));
    }
    // A text that comes back empty is replaced by the achievement's own key, so the row does not
    // show a blank line.
    if (record.name.empty()) record.name = nameKey;
    if (record.desc.empty()) record.desc = descKey;
    record.getRewardLabel = text("ach_get_reward");
    record.gotRewardLabel = text("ach_got_reward");
}

// Builds all records afresh instead of matching them with the old ones, so pointers taken from
// `firstClaimable` or `displayed` before the call do not describe the new list.
void AchievementsScreenUI::updateList() {
    for (auto& record : records_)
        record->dispose();
    records_.clear();
    // An account without achievements shows none: the rows of the previous account go with its models.
    const AchievementModelList none;
    const AchievementModelList& achievements = userModel ? userModel->achievementListImmutable() : none;
    for (const auto& a : achievements) {
        // Entries without a model or spec are dropped here, which lets the filter, the sort and
        // `fillTexts` use both without checks.
        if (!a || !a->spec()) continue;
        auto record = std::make_shared<AchievementsListItemVo>();
        record->model = a;
        fillTexts(*record);
        records_.push_back(std::move(record));
    }
    // A level is listed unless a lower level of its series is still locked: up to its series' lowest locked level.
    std::unordered_map<std::string_view, int> lowestLocked;
    for (const auto& record : records_) {
        const UserAchievementModel& a = *record->model;
        if (a.isUnlocked()) continue;
        // `try_emplace` leaves an existing level in place, so the minimum is taken by hand; the
        // levels of a series may therefore come in any order.
        auto [at, added] = lowestLocked.try_emplace(a.spec()->name(), a.spec()->level());
        if (!added) at->second = std::min(at->second, a.spec()->level());
    }
    std::vector<std::shared_ptr<AchievementsListItemVo>> shown;
    for (const auto& record : records_) {
        const AchievementSpecVo& spec = *record->model->spec();
        const auto locked = lowestLocked.find(spec.name());
        // With level 1 unlocked and levels 2 and 3 locked, the lowest locked level is 2: levels 1
        // and 2 are listed and 3 is not. A series with nothing locked is listed in full.
        if (locked == lowestLocked.end() || locked->second >= spec.level()) shown.push_back(record);
    }
    // Equal records keep the user's order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return achievementListedBefore(*a, *b); });
    // Each item has to hold exactly a `shared_ptr` to the record type, because the `any_cast` in
    // the rows, `displayed` and `localize` matches no other type.
    std::vector<std::any> items;
    items.reserve(shown.size());
    for (auto& record : shown)
        items.emplace_back(record);
    collection_ = std::make_shared<ListCollection>(std::move(items));
    // Laid out first, so the rows know the list's width when they are built.
    layoutGroup().validate();
    list_->setDataProvider(collection_);
    // The rows take their records now, so that each record knows its row and claim button at once.
    list_->validate();
}

void AchievementsScreenUI::onStageResize() {
    AbstractLobbyScreenUIComponent::onStageResize();
    // A resize can come before the first `updateList`, when there are no rows to fit.
    if (!collection_ || !list_) return;
    // The rows span the list: a new width fits them again.
    layoutGroup().validate();
    for (int i = 0; i < collection_->length(); ++i)
        collection_->updateItemAt(i);
}

// Gives the records in the order of the list, without the levels that the filter left out; it is
// empty before the first `updateList`.
std::vector<std::shared_ptr<AchievementsListItemVo>> AchievementsScreenUI::displayed() const {
    std::vector<std::shared_ptr<AchievementsListItemVo>> out;
    if (!collection_) return out;
    for (int i = 0; i < collection_->length(); ++i)
        if (const auto* held = std::any_cast<std::shared_ptr<AchievementsListItemVo>>(collection_->itemAt(i)))
            out.push_back(*held);
    return out;
}

// Searches all records in the user's order. The stable sort puts claimable ones on top in that
// same order, so the result is the top row unless the filter left its level off the list. The
// pointer is valid only until the records are rebuilt or disposed.
const AchievementsListItemVo* AchievementsScreenUI::firstClaimable() const {
    for (const auto& record : records_)
        if (record->model && record->model->isUnlocked() && !record->model->isRewardReceived()) return record.get();
    return nullptr;
}

// Null when nothing can be claimed, and also when the record has no row at the moment.
std::shared_ptr<DisplayObject> AchievementsScreenUI::unlockedAchievement() const {
    const AchievementsListItemVo* record = firstClaimable();
    return record ? record->displayObject.lock() : nullptr;
}

std::shared_ptr<DisplayObject> AchievementsScreenUI::unlockedAchievementGetRewardButton() const {
    const AchievementsListItemVo* record = firstClaimable();
    return record ? record->button.lock() : nullptr;
}

// Does not rebuild the list; new achievement data shows only after `updateList`.
AbstractLobbyScreenUIComponent& AchievementsScreenUI::update() {
    AbstractLobbyScreenUIComponent::update();
    return *this;
}

// The title is set even before there is a list. The order needs no new sort, since it does not
// depend on texts. Records that are not displayed keep their old texts until `updateList` makes
// them anew.
void AchievementsScreenUI::localize() {
    titleLabel->setText(text("ach_screen_title"));
    if (!collection_) return;
    // The displayed records take the new language, and their rows with them.
    for (int i = 0; i < collection_->length(); ++i)
        if (const auto* held = std::any_cast<std::shared_ptr<AchievementsListItemVo>>(collection_->itemAt(i))) {
            // The texts have to change before the item is updated, because the row copies them
            // from the record when it shows it.
            fillTexts(**held);
            collection_->updateItemAt(i);
        }
}

} // namespace mrv
