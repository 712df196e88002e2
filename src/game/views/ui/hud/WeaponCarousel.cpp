/*
 * Shows weapons as one-entry pages, kept in a collection that feeds a paged list. Arrow presses,
 * key releases and `setSelectedWeapon` all end in the list's selected index, and the list's change
 * event then runs `selectionFollowUp`, which brings dots, page and arrows into line. Only `step`
 * dispatches `EVENT_SELECTED_ITEM_CHANGED`, so a selection made from outside is not reported back.
 * Whatever changes the number of entries must also refresh the page count and the arrow rule, as
 * `refreshList` and `append` do.
 */
#include "game/views/ui/hud/WeaponCarousel.hpp"

#include "game/enums/Weapon.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/PageIndicator.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/text/Utf8.hpp"

#include <stdexcept>

namespace mrv {

namespace {

using Entry = std::shared_ptr<InGameWeaponListItemDataVo>;

// The pointer form of `any_cast` gives null for a foreign type instead of throwing. Null therefore
// stands for no item, a wrong type or an empty entry alike.
const InGameWeaponListItemDataVo* entryOf(const std::any* item) {
    const Entry* e = item ? std::any_cast<Entry>(item) : nullptr;
    return e ? e->get() : nullptr;
}

} // namespace

// ---- page ----

InGameWeaponListItemUI::InGameWeaponListItemUI(TextureLookup lookup)
    : lookup_(std::move(lookup)) {
    setLayout(std::make_shared<AnchorLayout>());
    setExplicitWidth(ITEM_WIDTH);
    setMinWidth(ITEM_WIDTH);
    setMaxWidth(ITEM_WIDTH);

    icon_ = std::make_shared<LayoutGroup>();
    icon_->setScale(0.45);
    auto iconData = std::make_shared<AnchorLayoutData>();
    iconData->horizontalCenter = 0;
    iconData->verticalCenter = 0;
    icon_->setLayoutData(iconData);
    icon_->setTouchable(false);
    addChild(icon_);

    labels_ = std::make_shared<LayoutGroup>();
    auto column = std::make_shared<VerticalLayout>();
    column->mainAlign = Align::Center;
    column->crossAlign = Align::Center;
    labels_->setLayout(column);
    auto labelsData = std::make_shared<AnchorLayoutData>();
    labelsData->left = 10;
    labelsData->verticalCenter = 0;
    labels_->setLayoutData(labelsData);
    magazine_ = std::make_shared<Label>();
    magazine_->setStyleName(std::string(LabelStyleName::WEAPON_LIST_ITEM_MAGAZINE_AMMO));
    divider_ = std::make_shared<LayoutGroup>();
    divider_->setStyleName("Ingame/HUD/ammo-divisor.png");
    free_ = std::make_shared<Label>();
    free_->setStyleName(std::string(LabelStyleName::WEAPON_LIST_ITEM_FREE_AMMO));
    labels_->addChild(magazine_);
    labels_->addChild(divider_);
    labels_->addChild(free_);
    addChild(labels_);
}

// Ammunition is read from the weapon on each call, so nothing is cached in the entry. An item of a
// foreign type throws; an empty item, or one whose weapon has expired, leaves the page as it was.
void InGameWeaponListItemUI::itemChanged() {
    const std::any* item = data();
    if (!item || !item->has_value()) return;
    const InGameWeaponListItemDataVo* entry = entryOf(item);
    if (!entry) throw std::invalid_argument("Invalid data type");
    const auto weapon = entry->model.lock();
    if (!weapon) return;
    magazine_->setText(std::to_string(weapon->ammoInMagazine()));
    free_->setText(std::to_string(weapon->freeAmmo()));
    // The key is built from the weapon's upper-cased name: a kind named "abc" would look up
    // "INGAME_WEAPONS_ICONS_W_ABC". An unknown id or an empty lookup function ends in the same
    // missing-icon branch as an absent key, after the ammunition texts have already been set.
    const Weapon* kind = Weapon::fromId(weapon->id());
    std::optional<std::string> texture;
    // The round's own copy of the icon, on the page the round draws from.
    if (kind && lookup_) texture = lookup_("INGAME_WEAPONS_ICONS_W_" + toUpperUtf8(kind->name()));
    if (!texture) {
        // The icon keeps the picture it had.
        logd("InGameWeaponListItemUI", "Missing icon");
        return;
    }
    icon_->setStyleName(*texture);
}

// ---- carousel ----

InGameWeaponListUI::InGameWeaponListUI(Stage* stage) {
    setLayout(std::make_shared<AnchorLayout>());

    row_ = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 10;
    row->crossAlign = Align::Center;
    row_->setLayout(row);
    auto rowData = std::make_shared<AnchorLayoutData>();
    rowData->top = 0;
    rowData->left = 0;
    row_->setLayoutData(rowData);

    dots_ = std::make_shared<PageIndicator>();
    dots_->setTouchable(false);
    dots_->setPageCount(1);
    auto dotsData = std::make_shared<AnchorLayoutData>();
    dotsData->horizontalCenter = 0;
    dotsData->bottom = 5;
    // The distance is measured from the row, not from the carousel's own edge, so the row has to
    // exist before the dots are laid out.
    dotsData->bottomAnchor = row_.get();
    dots_->setLayoutData(dotsData);

    left_ = std::make_shared<Button>();
    left_->setStyleName(std::string(ButtonStyleName::WEAPON_LIST_ARROW_LEFT));
    right_ = std::make_shared<Button>();
    right_->setStyleName(std::string(ButtonStyleName::WEAPON_LIST_ARROW_RIGHT));

    list_ = std::make_shared<List>();
    list_->setStyleName(std::string(ListStyleName::WEAPON_INGAME));
    // Touches on the list itself are off, so a page changes only through `step` or
    // `setSelectedWeapon`.
    list_->setTouchable(false);
    auto paged = std::make_shared<PagedTileRowLayout>();
    paged->squareTiles = false;
    list_->setLayout(paged);

    row_->addChild(left_);
    row_->addChild(list_);
    row_->addChild(right_);
    addChild(row_);
    addChild(dots_);

    // The callbacks capture `this`, which is why `dispose` drops them. The arrows report a step to
    // the outside, while the list's change event only brings the view into line.
    listeners_ += left_->on(events::Triggered, [this](Event&) { step(false); });
    listeners_ += right_->on(events::Triggered, [this](Event&) { step(true); });
    listeners_ += list_->on(events::Change, [this](Event&) { selectionFollowUp(); });
    // Whatever has the focus: Z and X typed into the chat step the carousel too.
    if (stage)
        keys_ = stage->onKeyUp([this](KeyboardEvent& e) { onKeyUp(e.keyCode()); }, TextInput::FOCUSED_KEY_PRIORITY + 1);

    entries_ = std::make_shared<ListCollection>();
    list_->setDataProvider(entries_);
}

InGameWeaponListUI::~InGameWeaponListUI() = default;

int InGameWeaponListUI::entryCount() const { return entries_ ? entries_->length() : 0; }
int InGameWeaponListUI::selectedIndex() const { return list_ ? list_->selectedIndex() : -1; }

// Null is turned away first because an expired entry also locks to null and would otherwise match
// it.
int InGameWeaponListUI::indexOf(const IProfileWeaponModelImmutable* weapon) const {
    if (!weapon || !entries_) return -1;
    return entries_->find([weapon](const std::any& item) {
        const InGameWeaponListItemDataVo* e = entryOf(&item);
        return e && e->model.lock().get() == weapon;
    });
}

// Leaves nothing selected, so the caller selects a weapon afterwards. Nulls and repeats are
// skipped, since `indexOf` sees the entries added so far: A, null, B, A gives two entries, A and
// B.
void InGameWeaponListUI::refreshList(const std::vector<std::shared_ptr<IProfileWeaponModelImmutable>>& weaponList) {
    entries_->removeAll();
    list_->setSelectedIndex(-1);
    for (const auto& weapon : weaponList)
        if (weapon && indexOf(weapon.get()) < 0)
            entries_->addItem(std::make_shared<InGameWeaponListItemDataVo>(InGameWeaponListItemDataVo{weapon}));
    dots_->setPageCount(std::max(1, entries_->length()));
    applyArrowRule();
}

// Makes no check for null or repeats; `updateWeapon` has done both before calling it.
void InGameWeaponListUI::append(const std::shared_ptr<IProfileWeaponModelImmutable>& weaponModel) {
    entries_->addItem(std::make_shared<InGameWeaponListItemDataVo>(InGameWeaponListItemDataVo{weaponModel}));
    dots_->setPageCount(std::max(1, entries_->length()));
    applyArrowRule();
}

void InGameWeaponListUI::updateWeapon(const std::shared_ptr<IProfileWeaponModelImmutable>& weaponModel) {
    if (!weaponModel) return;
    if (const int at = indexOf(weaponModel.get()); at >= 0)
        entries_->updateItemAt(at);
    else
        append(weaponModel);
}

// A weapon that is not in the carousel, or null, leaves the current selection alone. When the
// index stays the same no change event can be counted on, so the follow-up is run directly.
void InGameWeaponListUI::setSelectedWeapon(const IProfileWeaponModelImmutable* weaponModel) {
    const int at = indexOf(weaponModel);
    if (at < 0) return;
    if (at == list_->selectedIndex())
        selectionFollowUp();
    else
        list_->setSelectedIndex(at); // its change event runs the follow-up
}

// The result shares ownership, so the weapon stays alive for as long as the caller holds it.
std::shared_ptr<IProfileWeaponModelImmutable> InGameWeaponListUI::selectedWeapon() const {
    const InGameWeaponListItemDataVo* e = list_ ? entryOf(list_->selectedItem()) : nullptr;
    return e ? e->model.lock() : nullptr;
}

// The arrows go away only for exactly one entry; an empty carousel keeps them, and `step` then
// returns early. `onKeyUp` reads the same visibility, so this rule switches the keys as well.
void InGameWeaponListUI::applyArrowRule() {
    const bool shown = entries_->length() != 1;
    left_->setVisible(shown);
    right_->setVisible(shown);
}

// With one entry per page, the entry's index serves as the page index too. Without a selection
// (-1) the dots and the page stay where they are.
void InGameWeaponListUI::selectionFollowUp() {
    const int index = list_->selectedIndex();
    if (index >= 0) {
        dots_->setSelectedIndex(index);
        list_->scrollToPageIndex(index, 0, 0);
    }
    applyArrowRule();
}

void InGameWeaponListUI::step(bool next) {
    const int count = entries_->length();
    // An empty carousel (a spectator's) has nothing to step to, and says nothing.
    if (count == 0) return;
    // With three entries, next from 2 gives 0 and previous from 0 gives 2. Without a selection
    // (-1), next gives 0 and previous gives 2, so both directions land on a valid entry.
    const int index = list_->selectedIndex();
    int to;
    if (next)
        to = index < count - 1 ? index + 1 : 0;
    else
        to = index > 0 ? index - 1 : count - 1;
    if (to == index)
        selectionFollowUp();
    else
        list_->setSelectedIndex(to);
    // Sent after the index is set, so a listener that asks for `selectedWeapon` gets the new one.
    // It is sent even when a lone selected entry steps onto itself.
    dispatch(EVENT_SELECTED_ITEM_CHANGED);
}

void InGameWeaponListUI::onKeyUp(int keyCode) {
    // Only the arrows' own states count, not whether the carousel as a whole is shown.
    if (keyCode == KEY_PREVIOUS && left_->visible() && left_->enabled())
        step(false);
    else if (keyCode == KEY_NEXT && right_->visible() && right_->enabled())
        step(true);
}

// The key and event callbacks go before the base class is disposed, so none of them can reach a
// carousel that is being taken down.
void InGameWeaponListUI::dispose() {
    keys_.reset();
    listeners_.clear();
    LayoutGroup::dispose();
}

} // namespace mrv
