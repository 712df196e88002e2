/*
 * Adds a selected state to a button and lets a group keep at most one of its buttons selected. A
 * tap flips the button, whose Change event reaches the group's onItemChange; that moves the
 * selection and has the other buttons deselected. The group holds its buttons weakly and sends its
 * own Change when the selection moves.
 */
#include "platform/controls/ToggleButton.hpp"

namespace mrv {

std::span<const std::string_view> ToggleButton::styleClasses() const {
    static constexpr std::string_view classes[] = {"ToggleButton", "Button", "Control"};
    return classes;
}

void ToggleButton::setSelected(bool v) {
    if (v == selected_) return;
    selected_ = v;
    invalidate(InvalidState);
    dispatch(events::Change);
}

void ToggleButton::trigger() {
    auto self = weak_from_this();
    Button::trigger();
    // Listeners run by the base trigger may destroy or dispose the button, so both are checked
    // before the state flips.
    if (toggle_ && !self.expired() && !isDisposed()) setSelected(!selected_);
}

ToggleGroup::ToggleGroup() = default;
ToggleGroup::~ToggleGroup() = default;

ToggleButton* ToggleGroup::itemAt(int index) const {
    if (index < 0 || index >= numItems()) return nullptr;
    return items_[static_cast<std::size_t>(index)].button.lock().get();
}

void ToggleGroup::addItem(const std::shared_ptr<ToggleButton>& item) {
    if (!item) return;
    for (auto& e : items_)
        if (e.button.lock() == item) return;
    ToggleButton* raw = item.get();
    Entry entry{item, item->on(events::Change, [this, raw](Event&) { onItemChange(raw); })};
    items_.push_back(std::move(entry));
    if (raw->isSelected()) {
        // A newcomer that is already selected takes the selection over from the present holder.
        if (selectedIndex_ >= 0)
            setSelectedIndex(numItems() - 1);
        else {
            selectedIndex_ = numItems() - 1;
            dispatch(events::Change);
        }
    } else if (required_ && selectedIndex_ < 0) {
        setSelectedIndex(numItems() - 1);
    }
}

void ToggleGroup::removeItem(const ToggleButton* item) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].button.lock().get() != item) continue;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        const int index = static_cast<int>(i);
        if (selectedIndex_ == index) {
            // Reset first, so that setSelectedIndex(0) sees a change and sends Change even when
            // index 0 was the one removed.
            selectedIndex_ = -1;
            if (required_ && !items_.empty())
                setSelectedIndex(0);
            else
                dispatch(events::Change);
        } else if (selectedIndex_ > index) {
            // Later items move down by one: with item 2 selected, removing item 0 leaves the same
            // button selected at index 1.
            --selectedIndex_;
        }
        return;
    }
}

void ToggleGroup::removeAllItems() {
    items_.clear();
    if (selectedIndex_ != -1) {
        selectedIndex_ = -1;
        dispatch(events::Change);
    }
}

void ToggleGroup::setSelectionRequired(bool v) {
    required_ = v;
    if (required_ && selectedIndex_ < 0 && !items_.empty()) setSelectedIndex(0);
}

void ToggleGroup::setSelectedIndex(int index) {
    if (index < -1 || index >= numItems()) index = -1;
    // Among three items, index 7 has become -1 here; a group that requires a selection ignores it
    // and keeps the present one.
    if (index == -1 && required_ && !items_.empty()) return;
    const bool changed = index != selectedIndex_;
    selectedIndex_ = index;
    // Each setSelected that changes a button calls back into onItemChange; the flag makes it
    // return at once, so one switch sends one group Change.
    updating_ = true;
    for (int i = 0; i < numItems(); ++i)
        if (auto* b = itemAt(i)) b->setSelected(i == index);
    updating_ = false;
    if (changed) dispatch(events::Change);
}

void ToggleGroup::onItemChange(ToggleButton* item) {
    if (updating_) return;
    int index = -1;
    for (int i = 0; i < numItems(); ++i)
        if (itemAt(i) == item) index = i;
    if (index < 0) return;
    if (item->isSelected()) {
        setSelectedIndex(index);
    } else if (index == selectedIndex_) {
        // A tap on the selected item: it stays selected when a selection is required.
        if (required_) {
            updating_ = true;
            item->setSelected(true);
            updating_ = false;
        } else {
            selectedIndex_ = -1;
            dispatch(events::Change);
        }
    }
}

} // namespace mrv
