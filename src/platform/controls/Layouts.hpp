#pragma once
// The layouts that place a group's children: anchors (edges and centres, to the parent or a
// sibling), horizontal and vertical lines, tiled columns, a paged row of tiles and wrapping flow
// rows. A layout receives the items in layout and the viewport size (a side left open is measured
// from the content) and returns the content size.

#include <memory>
#include <optional>
#include <vector>

namespace mrv {

class Control;
class DisplayObject;
struct Point;

/// Per-child data that a layout reads. Changing fields of a data object and calling `changed`
/// lays its owner out again, so the fields can be tweened.
class LayoutData {
public:
    virtual ~LayoutData() = default;
    /// Lays the owner's parent out again.
    void changed() const;

private:
    friend class Control;
    Control* owner_ = nullptr;
};

struct AnchorLayoutData final : LayoutData {
    std::optional<double> top, right, bottom, left;
    std::optional<double> horizontalCenter, verticalCenter;
    std::optional<double> percentWidth, percentHeight; ///< of the parent, 0..100
    /// Siblings the edges are measured from: top from the anchor's bottom, left from its right,
    /// right from its left, bottom from its top, centres from its centre. A sibling that has left the
    /// layout collapses: its own anchor counts in its place.
    DisplayObject* topAnchor = nullptr;
    DisplayObject* rightAnchor = nullptr;
    DisplayObject* bottomAnchor = nullptr;
    DisplayObject* leftAnchor = nullptr;
    DisplayObject* horizontalCenterAnchor = nullptr;
    DisplayObject* verticalCenterAnchor = nullptr;
};

/// Data of items in a horizontal or vertical layout: percentages of the space the fixed items
/// leave along the line, and of the whole room across it.
struct LinearLayoutData final : LayoutData {
    std::optional<double> percentWidth, percentHeight;
};

struct Padding {
    double top = 0, right = 0, bottom = 0, left = 0;
    static Padding all(double v) { return {v, v, v, v}; }
};

struct LayoutRoom {
    std::optional<double> width;
    std::optional<double> height;
    /// The visible size when the content scrolls along an open side (a paged row's page width).
    std::optional<double> viewWidth;
    std::optional<double> viewHeight;
};

class Layout {
public:
    virtual ~Layout() = default;
    /// Places the items and returns the content size.
    virtual Point layout(const std::vector<DisplayObject*>& items, const LayoutRoom& room) = 0;
    /// Lists that recycle renderers ask where the item of an index sits (uniform items only).
    virtual bool isLinear() const { return false; }
};

class AnchorLayout final : public Layout {
public:
    Point layout(const std::vector<DisplayObject*>& items, const LayoutRoom& room) override;
};

enum class Align { Start, Center, End, Justify };

/// Items in a line with a gap (negative overlaps) and padding (negative spills over the edge).
class LinearLayout : public Layout {
public:
    enum class Direction { Horizontal, Vertical };
    explicit LinearLayout(Direction d)
        : direction(d) {}
    Point layout(const std::vector<DisplayObject*>& items, const LayoutRoom& room) override;
    bool isLinear() const override { return true; }

    Direction direction;
    double gap = 0;
    Padding padding;
    /// Along the line: Start, Center, End; Justify spreads the spare room evenly between items.
    Align mainAlign = Align::Start;
    /// Across the line: Justify stretches each item to the room.
    Align crossAlign = Align::Start;
    /// Every item gets an equal share of the line.
    bool distribute = false;
};

struct HorizontalLayout final : LinearLayout {
    HorizontalLayout()
        : LinearLayout(Direction::Horizontal) {}
};

struct VerticalLayout final : LinearLayout {
    VerticalLayout()
        : LinearLayout(Direction::Vertical) {}
};

/// Equal tiles in columns of `rows` tiles, filled top to bottom and then left to right; the columns
/// share the width equally and each tile is stretched to its column.
class TiledColumnsLayout final : public Layout {
public:
    Point layout(const std::vector<DisplayObject*>& items, const LayoutRoom& room) override;
    int rows = 4;
    /// The width is shared as if there were this many columns (0: as many as are filled).
    int maxColumns = 4;
    std::optional<double> tileHeight; ///< none: the tallest item
    double horizontalGap = 0;
    double verticalGap = 0;
    Padding padding;
};

/// One row of tiles in pages as wide as the room: as many tiles as fit on a page, aligned left, then
/// the next page. Lists scroll it page by page.
class PagedTileRowLayout final : public Layout {
public:
    Point layout(const std::vector<DisplayObject*>& items, const LayoutRoom& room) override;
    double gap = 0;
    Padding padding;
    bool squareTiles = false;
    /// The page width used when laid out last.
    double pageWidth() const { return pageWidth_; }

private:
    double pageWidth_ = 0;
};

/// Items left to right, wrapping to new rows, each row aligned (centred by default); the height
/// follows the content.
class FlowLayout final : public Layout {
public:
    Point layout(const std::vector<DisplayObject*>& items, const LayoutRoom& room) override;
    double horizontalGap = 0;
    double verticalGap = 0;
    Padding padding;
    Align rowAlign = Align::Center;
    Align verticalItemAlign = Align::Start; ///< items of one row, within the row's height
};

/// The size an item takes in its parent's layout (a control's size times its scale).
Point layoutSize(DisplayObject& item);
/// Sizes an item to take that much room (a control's scale counts).
void setLayoutSize(DisplayObject& item, std::optional<double> width, std::optional<double> height);

} // namespace mrv
