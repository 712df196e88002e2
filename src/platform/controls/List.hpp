#pragma once
// A scrolling list of items drawn by item renderers. Renderers are recycled: a line or column of
// equal items only has renderers for what is in view, reassigned as it scrolls, and a change of
// the collection reuses the renderers it has. Items can be selected singly, toggled, or not at all.

#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/controls/ToggleButton.hpp"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class List;

namespace events {
inline constexpr std::string_view ItemTriggered = "itemTriggered";
} // namespace events

/// Sent by a list when one of its items is tapped.
class ItemEvent : public Event {
public:
    ItemEvent(std::string_view type, int index)
        : Event(type)
        , index_(index) {}
    int index() const { return index_; }

private:
    int index_;
};

/// What a list needs of a renderer; the renderer itself is a control.
class ItemRenderer {
public:
    virtual ~ItemRenderer() = default;
    virtual Control& control() = 0;
    /// Called when the renderer shows another item (or the same item changed).
    virtual void setItem(List* owner, int index, const std::any* data);
    virtual void setItemSelected(bool selected) { selected_ = selected; }
    List* owner() const { return owner_; }
    int index() const { return index_; }
    const std::any* data() const { return data_; }
    bool itemSelected() const { return selected_; }

protected:
    /// Subclasses refresh their looks from the item here.
    virtual void itemChanged() {}

private:
    List* owner_ = nullptr;
    int index_ = -1;
    const std::any* data_ = nullptr;
    bool selected_ = false;
};

/// The label of an item: a string item itself, or a record's "label" member.
std::string itemLabel(const std::any& item);

/// A toggle button that shows its item's label (and the selected skin when selected).
class DefaultListItemRenderer : public ToggleButton, public ItemRenderer {
public:
    DefaultListItemRenderer();
    Control& control() override { return *this; }
    void setItemSelected(bool selected) override;
    /// Turns an item into its label; `itemLabel` by default.
    std::function<std::string(const std::any&)> labelFunction;
    std::function<std::shared_ptr<DisplayObject>(const std::any&)> iconFunction;
    std::span<const std::string_view> styleClasses() const override;

protected:
    void itemChanged() override;
};

/// A renderer whose looks are a layout group of its own children; subclasses fill it.
class LayoutGroupListItemRenderer : public LayoutGroup, public ItemRenderer {
public:
    LayoutGroupListItemRenderer();
    Control& control() override { return *this; }
    void setItemSelected(bool selected) override;
    /// Shown instead of the background skin while selected.
    void setSelectedBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    DisplayObject* hitTest(Point local) override;
    std::span<const std::string_view> styleClasses() const override;

private:
    std::shared_ptr<DisplayObject> normalSkin_, selectedSkin_;
    Listener tapListener_;
};

enum class SelectionMode { None, Single, Toggle };

class List : public Scroller {
public:
    using RendererFactory = std::function<std::shared_ptr<Control>()>;

    List();
    ~List() override;

    const std::shared_ptr<ListCollection>& dataProvider() const { return data_; }
    void setDataProvider(std::shared_ptr<ListCollection> data);
    void setItemRendererFactory(RendererFactory factory);
    /// The style name given to every renderer.
    void setItemRendererStyleName(std::string name);
    void setLayout(std::shared_ptr<Layout> layout);
    const std::shared_ptr<Layout>& layout() const { return layout_; }
    /// Renderers only for what is in view (line layouts of equal items).
    void setVirtualLayout(bool on);
    /// A virtual vertical list is at most this many items tall and scrolls the rest; none: as tall as its items.
    void setMaxRowCount(std::optional<int> rows);

    SelectionMode selectionMode() const { return selectionMode_; }
    void setSelectionMode(SelectionMode m);
    /// -1 when nothing is selected; sends `change` when it changes.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    const std::any* selectedItem() const;

    /// The renderers that exist now (in view, for a virtual list).
    int rendererCount() const { return static_cast<int>(active_.size()); }
    ItemRenderer* rendererFor(int index) const;

    std::span<const std::string_view> styleClasses() const override;
    void dispose() override;

protected:
    Point measureContent() override;
    Point measureView(Point content) override;
    void scrolled() override;

private:
    struct Active {
        std::shared_ptr<Control> control;
        ItemRenderer* renderer = nullptr;
        Listener tap;
    };
    void onCollection(CollectionEvent& e);
    Active takeRenderer();
    void release(Active a);
    void bind(Active& a, int index);
    void onRendererTriggered(ItemRenderer* r);
    bool isVirtual() const;
    Point virtualItemSize();
    void refreshVirtual();
    void syncSelection();

    std::shared_ptr<ListCollection> data_;
    Listener dataListener_;
    RendererFactory factory_;
    std::string rendererStyle_;
    std::shared_ptr<Layout> layout_;
    bool virtual_ = true;
    SelectionMode selectionMode_ = SelectionMode::Single;
    int selectedIndex_ = -1;
    std::vector<Active> active_;
    std::vector<std::shared_ptr<Control>> pool_;
    std::optional<Point> itemSize_;
    std::optional<int> maxRows_;
};

} // namespace mrv
