/*
 * Ties a button, a list and the shared pop-up layer together. A tap on the button opens or closes
 * the list, and a tap on an item sets the index and closes it. Index changes from taps, code and
 * refills meet in setSelectedIndex(), which updates the list, the label and the listeners. The
 * list is a child of the pop-up root while open, not of this control, so it is sized, placed and
 * disposed by hand.
 */
#include "platform/controls/PickerList.hpp"

#include "platform/controls/PopUpManager.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>

namespace mrv {

PickerList::PickerList()
    : button_(std::make_shared<ToggleButton>())
    , list_(std::make_shared<List>()) {
    // The list's opening and closing select it, not the tap itself.
    button_->setToggle(false);
    button_->setStyleName(std::string(buttonStyleName));
    addChild(button_);
}

PickerList::~PickerList() = default;

std::span<const std::string_view> PickerList::styleClasses() const {
    static constexpr std::string_view classes[] = {"PickerList", "Control"};
    return classes;
}

void PickerList::initialize() {
    listeners_ += button_->on(events::Triggered, [this](Event&) { open_ ? closeList() : openList(); });
    listeners_ += list_->on<ItemEvent>(events::ItemTriggered, [this](ItemEvent& e) {
        // Change is dispatched here while the list is still open; closing follows.
        setSelectedIndex(e.index());
        closeList();
    });
}

void PickerList::setDataProvider(std::shared_ptr<ListCollection> data) {
    data_ = std::move(data);
    dataListener_ = data_ ? data_->on<CollectionEvent>(events::CollectionChange,
                                                       [this](CollectionEvent& e) {
                                                           if (e.kind() == CollectionEvent::Kind::Reset) {
                                                               // A refill in place counts as a new list.
                                                               selectedIndex_ = -2;
                                                               // The index -2 never comes out of the range check in
                                                               // setSelectedIndex(), so the comparison there cannot
                                                               // stop the event, even when an empty list gives -1.
                                                               setSelectedIndex(data_->length() > 0 ? 0 : -1);
                                                           } else {
                                                               // Other changes keep the index and read the label
                                                               // again from the item now at it.
                                                               refreshLabel();
                                                           }
                                                       })
                          : Listener{};
    list_->setDataProvider(data_);
    // Always heard, even when the new list selects the same index as the old one.
    selectedIndex_ = -2;
    setSelectedIndex(data_ && data_->length() > 0 ? 0 : -1);
}

void PickerList::setSelectedIndex(int index) {
    // Out of range means no selection: index 5 of 3 items becomes -1.
    if (!data_ || index < 0 || index >= data_->length()) index = -1;
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    list_->setSelectedIndex(index);
    refreshLabel();
    dispatch(events::Change);
}

const std::any* PickerList::selectedItem() const { return data_ ? data_->itemAt(selectedIndex_) : nullptr; }

void PickerList::setPrompt(std::string text) {
    prompt_ = std::move(text);
    refreshLabel();
}

void PickerList::refreshLabel() {
    const std::any* item = selectedItem();
    // Without a selected item the prompt is shown; labelFunction, when set, goes before
    // itemLabel().
    button_->setLabel(item ? (labelFunction ? labelFunction(*item) : itemLabel(*item)) : prompt_);
    invalidate(InvalidData);
}

void PickerList::openList() {
    if (open_ || !enabled()) return;
    auto& popups = PopUpManager::shared();
    if (!popups.root()) return;
    open_ = true;
    button_->setSelected(true);
    // Brings the button's size up to date, since the list's width and place are computed from it.
    validate();
    // At least as wide as the button: a list set to 80 under a button of 120 becomes 120, one set
    // to 200 keeps 200.
    list_->setExplicitWidth(std::max(actualWidth(), list_->explicitWidth().value_or(0)));
    // A tap beside the drop-down closes it, choosing nothing.
    auto weak = std::weak_ptr<DisplayObject>(weak_from_this());
    // The cover holds this callback and may outlive the picker, hence the weak pointer. Not
    // centred, so that a stage resize leaves the position set below alone.
    popups.addPopUp(list_, true, false, [this, weak] {
        if (!weak.expired()) closeList();
    });
    // Under the button, in the pop-up layer's coordinates; above it when the stage ends first.
    list_->validate();
    Point below = localToGlobal({0, actualHeight()});
    // On a stage 600 high, a button from 500 to 540 with a list of 200 would reach 740, so the
    // list goes to 300. If it does not fit above either, it stays below.
    if (Stage* s = stage(); s && below.y + list_->height() > s->stageHeight()) {
        Point above = localToGlobal({0, 0});
        if (above.y - list_->height() >= 0) below.y = above.y - list_->height();
    }
    Point at = popups.root()->globalToLocal(below);
    list_->setPosition(at.x, at.y);
}

void PickerList::closeList() {
    if (!open_) return;
    // Cleared first, so a nested call during the removal returns at once.
    open_ = false;
    button_->setSelected(false);
    PopUpManager::shared().removePopUp(list_.get());
}

void PickerList::draw() {
    button_->setEnabled(enabled());
    if (explicitWidth() || explicitHeight()) {
        if (explicitWidth()) button_->setExplicitWidth(*explicitWidth());
        if (explicitHeight()) button_->setExplicitHeight(*explicitHeight());
    }
    button_->validate();
    // The picker is as large as its button, which has just taken over any explicit size.
    saveMeasurements(button_->actualWidth(), button_->actualHeight());
}

void PickerList::dispose() {
    // Closing comes first, while the button and the list can still be used.
    closeList();
    listeners_.clear();
    dataListener_.reset();
    list_->dispose();
    Control::dispose();
}

} // namespace mrv
