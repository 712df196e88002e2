#pragma once
// A toggle button that shows the selected item and opens a drop-down list of all items in the pop-up
// layer; the button is selected while the list is open. Its selection is a model of its own: it sends `change` whenever
// the selection is set, whether the drop-down is open or not, and after every refill of its items (even when the index
// stays the same), so that whoever waits for a choice always hears about the items in it.

#include "platform/controls/List.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/ToggleButton.hpp"

namespace mrv {

class PickerList : public Control {
public:
    /// The style name that the picker's button is given.
    static constexpr std::string_view buttonStyleName = "picker-list-button";

    PickerList();
    ~PickerList() override;

    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    /// Refills: the first item is selected (none when empty) and `change` is sent.
    void setDataProvider(std::shared_ptr<ListCollection> data);
    int selectedIndex() const { return selectedIndex_; }
    /// Sends `change` whenever the index changes, shown or hidden.
    void setSelectedIndex(int index);
    const std::any* selectedItem() const;
    void setPrompt(std::string text);
    std::function<std::string(const std::any&)> labelFunction;

    ToggleButton& button() { return *button_; }
    List& list() { return *list_; }
    bool isOpen() const { return open_; }
    void openList();
    void closeList();

    std::span<const std::string_view> styleClasses() const override;
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void refreshLabel();

    std::shared_ptr<ToggleButton> button_;
    std::shared_ptr<List> list_;
    std::shared_ptr<ListCollection> data_;
    std::string prompt_;
    int selectedIndex_ = -1;
    bool open_ = false;
    Listeners listeners_;
    Listener dataListener_;
};

} // namespace mrv
