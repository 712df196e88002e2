#pragma once
// A button that stays selected: it shows its selected looks while selected and sends `change`
// when the selection changes. It toggles itself on release unless told not to (then only code or a
// toggle group selects it). A toggle group keeps at most one of its buttons selected.

#include "platform/controls/Button.hpp"

#include <vector>

namespace mrv {

class ToggleButton : public Button {
public:
    using Button::Button;

    bool isSelected() const { return selected_; }
    void setSelected(bool v);
    /// False: a release only triggers; the selection changes from code (or a group).
    bool isToggle() const { return toggle_; }
    void setToggle(bool v) { toggle_ = v; }

    void trigger() override;
    std::span<const std::string_view> styleClasses() const override;

protected:
    bool selectedLook() const override { return selected_; }

private:
    bool selected_ = false;
    bool toggle_ = true;
};

class ToggleGroup : public EventDispatcher {
public:
    ToggleGroup();
    ~ToggleGroup() override;

    void addItem(const std::shared_ptr<ToggleButton>& item);
    void removeItem(const ToggleButton* item);
    void removeAllItems();
    int numItems() const { return static_cast<int>(items_.size()); }
    ToggleButton* itemAt(int index) const;

    /// -1 when none is selected.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    ToggleButton* selectedItem() const { return itemAt(selectedIndex_); }
    /// With a required selection a selected item cannot be deselected by a tap, and the first item
    /// added is selected.
    bool isSelectionRequired() const { return required_; }
    void setSelectionRequired(bool v);

private:
    struct Entry {
        std::weak_ptr<ToggleButton> button;
        Listener listener;
    };
    void onItemChange(ToggleButton* item);

    std::vector<Entry> items_;
    int selectedIndex_ = -1;
    bool required_ = true;
    bool updating_ = false;
};

} // namespace mrv
