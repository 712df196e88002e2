/*
 * Positions and sizes a control's children by anchors, in a row or column, in tiled columns, in
 * pages of tiles or in wrapping rows. Each layout first drops the items that opted out, then reads
 * sizes with layoutSize(), changes them with setLayoutSize() where it stretches, moves items with
 * place() and returns the size of the content. These helpers work in the parent's units, so the
 * layouts need not care about an item's scale or pivot. A side missing from the room is open and
 * is measured from the items. Sizing has to come before placing, because a new width can change an
 * item's height and its aligned position.
 */
#include "platform/controls/Layouts.hpp"

#include "platform/controls/Control.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace mrv {

// Data not yet attached to an owner has nobody to tell, and a parent that is not a control has no
// layout to invalidate.
void LayoutData::changed() const {
    if (!owner_) return;
    if (auto* parent = dynamic_cast<Control*>(owner_->parent())) parent->invalidate(InvalidLayout);
}

// The size an item takes up in its parent. A control 100 wide at scale 0.5 counts as 50, and a
// mirrored one at scale -1 still counts as positive.
Point layoutSize(DisplayObject& item) {
    Point p = naturalSize(item);
    if (dynamic_cast<Control*>(&item)) return {p.x * std::abs(item.scaleX()), p.y * std::abs(item.scaleY())};
    Rect b = item.boundsInParent();
    return {b.width, b.height};
}

// The inverse of layoutSize(): a width of 50 asked of a control at scale 0.5 becomes an explicit
// width of 100. A side without a value is not imposed on a control. The 1e-9 floor keeps an item
// scaled to zero from causing a division by zero.
void setLayoutSize(DisplayObject& item, std::optional<double> width, std::optional<double> height) {
    if (!width && !height) return;
    if (auto* c = dynamic_cast<Control*>(&item)) {
        if (width) c->setExplicitWidth(std::max(0.0, *width) / std::max(1e-9, std::abs(item.scaleX())));
        if (height) c->setExplicitHeight(std::max(0.0, *height) / std::max(1e-9, std::abs(item.scaleY())));
        // Validated at once, because callers read the size back straight away, for example the
        // height of a text that has just been given a new width.
        c->validate();
        return;
    }
    Point now = naturalSize(item);
    double sx = std::abs(item.scaleX()), sy = std::abs(item.scaleY());
    // resizeObject() takes both sides, so the one not asked for is passed its natural size.
    resizeObject(item, width ? *width / std::max(1e-9, sx) : now.x, height ? *height / std::max(1e-9, sy) : now.y);
}

namespace {

/// Moves an item so that its laid-out box starts at (x, y), whatever its pivot.
void place(DisplayObject& item, std::optional<double> x, std::optional<double> y) {
    // With pivot 10 and scale 2, a box that should start at 5 needs x = 25; left() turns that back
    // into 5. An axis without a value is not moved.
    if (x) item.setX(*x + item.pivotX() * item.scaleX());
    if (y) item.setY(*y + item.pivotY() * item.scaleY());
}

double left(DisplayObject& item) { return item.x() - item.pivotX() * item.scaleX(); }
double top(DisplayObject& item) { return item.y() - item.pivotY() * item.scaleY(); }

// Objects that are not controls have no such switch and always take part.
bool inLayout(const DisplayObject* item) {
    auto* c = dynamic_cast<const Control*>(item);
    return !c || c->includeInLayout();
}

const AnchorLayoutData* anchorData(DisplayObject& item) {
    auto* c = dynamic_cast<Control*>(&item);
    return c ? dynamic_cast<const AnchorLayoutData*>(c->layoutData().get()) : nullptr;
}

const LinearLayoutData* linearData(DisplayObject& item) {
    auto* c = dynamic_cast<Control*>(&item);
    return c ? dynamic_cast<const LinearLayoutData*>(c->layoutData().get()) : nullptr;
}

// Start and Justify both give 0. Spare may be negative when an item is larger than its space:
// Center with -20 gives -10, so the overflow is split between both sides.
double alignOffset(Align a, double spare) {
    switch (a) {
    case Align::Center:
        return spare / 2;
    case Align::End:
        return spare;
    default:
        return 0;
    }
}

/// Lays anchored items out, each after the siblings it is anchored to.
class AnchorPass {
public:
    // Holds the item list by reference, so the list must outlive the pass. Finished items are
    // remembered and never reset, which is why another room size needs a new pass.
    AnchorPass(const std::vector<DisplayObject*>& items, double width, double height)
        : items_(items)
        , width_(width)
        , height_(height) {
        for (auto* i : items)
            members_.insert(i);
    }

    void run() {
        for (auto* item : items_)
            placeItem(item);
    }

private:
    enum class Edge { Top, Right, Bottom, Left, CenterX, CenterY };

    /// Where an edge of a sibling lies. A sibling out of the layout collapses to its own anchor.
    std::optional<double> siblingEdge(DisplayObject* sibling, Edge edge, int depth = 0) {
        // The depth limit ends a chain of left-out siblings that are anchored to each other in a
        // circle; busy_ covers items in the layout only.
        if (!sibling || depth > 16) return std::nullopt;
        if (members_.contains(sibling)) {
            // Places the sibling first if it has not been yet, so the order of the children does
            // not matter. In a cycle this returns at once, and the edge is read from where the
            // sibling stands now.
            placeItem(sibling);
            Point s = layoutSize(*sibling);
            double l = left(*sibling), t = top(*sibling);
            switch (edge) {
            case Edge::Top:
                return t;
            case Edge::Bottom:
                return t + s.y;
            case Edge::Left:
                return l;
            case Edge::Right:
                return l + s.x;
            case Edge::CenterX:
                return l + s.x / 2;
            case Edge::CenterY:
                return t + s.y / 2;
            }
        }
        // Not in the layout: pass through to what the sibling itself is anchored to.
        const AnchorLayoutData* d = anchorData(*sibling);
        // Only a sibling under the same parent has coordinates that can be compared with the
        // items.
        if (!d || sibling->parent() != (items_.empty() ? nullptr : items_.front()->parent())) return std::nullopt;
        switch (edge) {
        case Edge::Bottom:
            // The left-out sibling's own offset is not added. If A hangs below a hidden B and B
            // below C, A goes under C with just its own gap; if B has no top anchor, A measures
            // from the group's top.
            return d->topAnchor ? siblingEdge(d->topAnchor, Edge::Bottom, depth + 1) : std::optional<double>{0.0};
        case Edge::Right:
            return d->leftAnchor ? siblingEdge(d->leftAnchor, Edge::Right, depth + 1) : std::optional<double>{0.0};
        case Edge::Top:
            return d->bottomAnchor ? siblingEdge(d->bottomAnchor, Edge::Top, depth + 1)
                                   : std::optional<double>{height_};
        case Edge::Left:
            return d->rightAnchor ? siblingEdge(d->rightAnchor, Edge::Left, depth + 1) : std::optional<double>{width_};
        default:
            // A centre cannot be passed on through a left-out sibling, so the caller falls back to
            // the group's centre.
            return std::nullopt;
        }
    }

    void placeItem(DisplayObject* item) {
        if (done_.contains(item) || busy_.contains(item)) return; // busy: a cycle, placed as it stands
        const AnchorLayoutData* d = anchorData(*item);
        // Without anchor data the item keeps its position and size, and siblings may still anchor
        // to it.
        if (!d) {
            done_.insert(item);
            return;
        }
        busy_.insert(item);
        std::optional<double> w, h;
        // Percentages are of the full group. They apply first and are overwritten below when both
        // opposite edges are set.
        if (d->percentWidth) w = width_ * *d->percentWidth / 100.0;
        if (d->percentHeight) h = height_ * *d->percentHeight / 100.0;

        std::optional<double> l, r, t, b;
        // An anchor matters here only together with its distance: without a left value, leftAnchor
        // is ignored.
        if (d->left) l = (d->leftAnchor ? siblingEdge(d->leftAnchor, Edge::Right).value_or(0) : 0) + *d->left;
        if (d->right)
            r = (d->rightAnchor ? siblingEdge(d->rightAnchor, Edge::Left).value_or(width_) : width_) - *d->right;
        if (d->top) t = (d->topAnchor ? siblingEdge(d->topAnchor, Edge::Bottom).value_or(0) : 0) + *d->top;
        if (d->bottom)
            b = (d->bottomAnchor ? siblingEdge(d->bottomAnchor, Edge::Top).value_or(height_) : height_) - *d->bottom;
        // In a width of 200, left 10 and right 20 give edges at 10 and 180, so the item becomes
        // 170 wide. Edges that cross give 0, not a negative size.
        if (l && r) w = std::max(0.0, *r - *l);
        if (t && b) h = std::max(0.0, *b - *t);
        setLayoutSize(*item, w, h);
        // Read back after sizing, since the item may settle on another size, and right, bottom and
        // centre positions depend on the final one.
        Point size = layoutSize(*item);

        // Left wins over right and right over the centre, and likewise top over bottom. An axis
        // with none of these keeps its position.
        std::optional<double> x, y;
        if (l)
            x = *l;
        else if (r)
            x = *r - size.x;
        else if (d->horizontalCenter) {
            double c = d->horizontalCenterAnchor
                           ? siblingEdge(d->horizontalCenterAnchor, Edge::CenterX).value_or(width_ / 2)
                           : width_ / 2;
            x = c + *d->horizontalCenter - size.x / 2;
        }
        if (t)
            y = *t;
        else if (b)
            y = *b - size.y;
        else if (d->verticalCenter) {
            double c = d->verticalCenterAnchor
                           ? siblingEdge(d->verticalCenterAnchor, Edge::CenterY).value_or(height_ / 2)
                           : height_ / 2;
            y = c + *d->verticalCenter - size.y / 2;
        }
        place(*item, x, y);
        busy_.erase(item);
        done_.insert(item);
    }

    const std::vector<DisplayObject*>& items_;
    double width_, height_;
    std::set<DisplayObject*> members_, done_, busy_;
};

} // namespace

Point AnchorLayout::layout(const std::vector<DisplayObject*>& all, const LayoutRoom& room) {
    std::vector<DisplayObject*> items;
    for (auto* i : all)
        if (inLayout(i)) items.push_back(i);
    // An open side is measured: first from what does not depend on it, then laid out for real.
    auto measure = [&](double w, double h) {
        // This trial run really moves and sizes the items; the run at the end of layout() places
        // them again in the final size.
        AnchorPass(items, w, h).run();
        double mw = 0, mh = 0;
        for (auto* item : items) {
            Point s = layoutSize(*item);
            const AnchorLayoutData* d = anchorData(*item);
            double rightGap = d && d->right && !d->rightAnchor ? *d->right : 0;
            double bottomGap = d && d->bottom && !d->bottomAnchor ? *d->bottom : 0;
            // Items tied to the far edge or the centre were placed against a provisional size, so
            // their position says nothing about the room they need. They count by size and
            // distances instead: in a width of 0, an item 50 wide with right 20 sits at -70 but
            // asks for 70.
            bool stretchesX =
                d && (d->percentWidth || (d->left && d->right) || d->horizontalCenter || (d->right && !d->left));
            bool stretchesY =
                d && (d->percentHeight || (d->top && d->bottom) || d->verticalCenter || (d->bottom && !d->top));
            mw = std::max(mw, stretchesX ? s.x + (d->left ? *d->left : 0) + rightGap : left(*item) + s.x + rightGap);
            mh = std::max(mh, stretchesY ? s.y + (d->top ? *d->top : 0) + bottomGap : top(*item) + s.y + bottomGap);
        }
        return Point{mw, mh};
    };
    double w = room.width.value_or(0), h = room.height.value_or(0);
    if (!room.width || !room.height) {
        // A given side is used as it is and only the open one is taken from the measurement, so
        // heights are measured at the real width.
        Point m = measure(w, h);
        if (!room.width) w = m.x;
        if (!room.height) h = m.y;
    }
    AnchorPass(items, w, h).run();
    // Returns the room that was laid out, not the items' extent, so content running past a given
    // side does not enlarge the result.
    return {w, h};
}

Point LinearLayout::layout(const std::vector<DisplayObject*>& all, const LayoutRoom& room) {
    std::vector<DisplayObject*> items;
    for (auto* i : all)
        if (inLayout(i)) items.push_back(i);
    // The rest of the method speaks of main (along the direction) and cross (across it), so one
    // body serves rows and columns.
    const bool horizontal = direction == Direction::Horizontal;
    const double padStart = horizontal ? padding.left : padding.top;
    const double padEnd = horizontal ? padding.right : padding.bottom;
    const double crossStart = horizontal ? padding.top : padding.left;
    const double crossEnd = horizontal ? padding.bottom : padding.right;
    std::optional<double> mainRoom = horizontal ? room.width : room.height;
    std::optional<double> crossRoom = horizontal ? room.height : room.width;
    std::optional<double> mainAvail, crossAvail;
    if (mainRoom) mainAvail = *mainRoom - padStart - padEnd;
    if (crossRoom) crossAvail = *crossRoom - crossStart - crossEnd;
    const std::size_t n = items.size();
    // Gaps lie between items only: three items with a gap of 10 use 20.
    const double gaps = n > 1 ? gap * static_cast<double>(n - 1) : 0;

    auto mainPercent = [&](DisplayObject* i) -> std::optional<double> {
        auto* d = linearData(*i);
        if (!d) return std::nullopt;
        return horizontal ? d->percentWidth : d->percentHeight;
    };
    auto crossPercent = [&](DisplayObject* i) -> std::optional<double> {
        auto* d = linearData(*i);
        if (!d) return std::nullopt;
        return horizontal ? d->percentHeight : d->percentWidth;
    };
    auto setMain = [&](DisplayObject* i, double v) {
        horizontal ? setLayoutSize(*i, v, std::nullopt) : setLayoutSize(*i, std::nullopt, v);
    };
    auto setCross = [&](DisplayObject* i, double v) {
        horizontal ? setLayoutSize(*i, std::nullopt, v) : setLayoutSize(*i, v, std::nullopt);
    };
    auto mainOf = [&](DisplayObject* i) {
        Point s = layoutSize(*i);
        return horizontal ? s.x : s.y;
    };
    auto crossOf = [&](DisplayObject* i) {
        Point s = layoutSize(*i);
        return horizontal ? s.y : s.x;
    };

    // Across first: a stretched or percentage item may measure its length from its new width.
    for (auto* i : items) {
        // With an open cross side there is nothing to take a share of, so percentages and Justify
        // leave the items at their own size.
        if (!crossAvail) break;
        if (auto p = crossPercent(i))
            setCross(i, std::max(0.0, *crossAvail * *p / 100.0));
        else if (crossAlign == Align::Justify)
            setCross(i, std::max(0.0, *crossAvail));
    }
    // Along: equal shares, or the fixed items first and percentages of what they leave.
    if (mainAvail && distribute && n > 0) {
        // Distribute overrides the main-axis percentages and sizes of all items.
        double share = std::max(0.0, (*mainAvail - gaps) / static_cast<double>(n));
        for (auto* i : items)
            setMain(i, share);
    } else if (mainAvail) {
        double fixed = 0, percentTotal = 0;
        for (auto* i : items) {
            if (auto p = mainPercent(i))
                percentTotal += std::max(0.0, *p);
            else
                fixed += mainOf(i);
        }
        // With 300 available, fixed items of 100 and gaps of 20, 180 remain. Percentages of 100
        // and 50 add up to 150 and are scaled by 100/150, giving 120 and 60. Totals up to 100 are
        // not scaled up, so part of the space may stay free.
        double remaining = std::max(0.0, *mainAvail - fixed - gaps);
        double norm = percentTotal > 100.0 ? 100.0 / percentTotal : 1.0;
        for (auto* i : items)
            if (auto p = mainPercent(i)) setMain(i, remaining * std::max(0.0, *p) * norm / 100.0);
    }

    // Sizes are read again, because an item may not have taken exactly the length it was given.
    double total = gaps, maxCross = 0;
    for (auto* i : items) {
        total += mainOf(i);
        maxCross = std::max(maxCross, crossOf(i));
    }
    // Negative when the items overflow; they then start at the padding and run past the end,
    // whatever the alignment.
    double spare = mainAvail ? *mainAvail - total : 0;
    double pos = padStart;
    double extraGap = 0;
    // A spare 40 among three items widens each of the two gaps by 20. A single item cannot be
    // spread and stays at the start.
    if (mainAlign == Align::Justify && n > 1 && spare > 0)
        extraGap = spare / static_cast<double>(n - 1);
    else if (spare > 0)
        pos += alignOffset(mainAlign, spare);
    // With an open cross side, items are aligned within the largest of them.
    const double crossSpace = crossAvail ? *crossAvail : maxCross;
    for (auto* i : items) {
        double len = mainOf(i);
        double c = crossStart + (crossAlign == Align::Justify ? 0 : alignOffset(crossAlign, crossSpace - crossOf(i)));
        horizontal ? place(*i, pos, c) : place(*i, c, pos);
        pos += len + gap + extraGap;
    }
    // The extra gap is not in total, but it exists only when the room is larger, and the maximum
    // below then returns the room. Across, a given room is returned exactly, even if an item is
    // larger.
    double contentMain = padStart + total + padEnd;
    double contentCross = crossStart + maxCross + crossEnd;
    if (mainRoom) contentMain = std::max(contentMain, *mainRoom);
    if (crossRoom) contentCross = *crossRoom;
    return horizontal ? Point{contentMain, contentCross} : Point{contentCross, contentMain};
}

Point TiledColumnsLayout::layout(const std::vector<DisplayObject*>& all, const LayoutRoom& room) {
    std::vector<DisplayObject*> items;
    for (auto* i : all)
        if (inLayout(i)) items.push_back(i);
    // A row count of zero or less is treated as 1, which also keeps the divisions below valid.
    const int perColumn = std::max(1, rows);
    const int n = static_cast<int>(items.size());
    // Rounds up: 7 items in columns of 3 need 3 columns. An empty list still counts as one.
    int columns = std::max(1, (n + perColumn - 1) / perColumn);
    double tileW = 0, tileH = tileHeight.value_or(0);
    for (auto* i : items) {
        Point s = layoutSize(*i);
        tileW = std::max(tileW, s.x);
        if (!tileHeight) tileH = std::max(tileH, s.y);
    }
    if (room.width) {
        // With four columns at most, every column of the room takes an equal share.
        int shares = maxColumns > 0 ? maxColumns : columns;
        // A width of 430 without padding, with gaps of 10 and four shares, gives (430 - 30) / 4 =
        // 100. This replaces the measured tile width.
        tileW = std::max(0.0, (*room.width - padding.left - padding.right - horizontalGap * (shares - 1)) / shares);
    }
    for (int k = 0; k < n; ++k) {
        // Columns fill from top to bottom: with 3 rows, item 5 goes to column 1, row 2, both
        // counted from 0.
        int col = k / perColumn;
        int row = k % perColumn;
        DisplayObject* item = items[static_cast<std::size_t>(k)];
        setLayoutSize(*item, tileW, tileH);
        place(*item, padding.left + col * (tileW + horizontalGap), padding.top + row * (tileH + verticalGap));
    }
    // A single column that is not full makes the content only as high as the items it holds.
    int usedRows = std::min(n, perColumn);
    double w = padding.left + columns * tileW + std::max(0, columns - 1) * horizontalGap + padding.right;
    double h = padding.top + usedRows * tileH + std::max(0, usedRows - 1) * verticalGap + padding.bottom;
    return {room.width.value_or(w), room.height.value_or(h)};
}

Point PagedTileRowLayout::layout(const std::vector<DisplayObject*>& all, const LayoutRoom& room) {
    std::vector<DisplayObject*> items;
    for (auto* i : all)
        if (inLayout(i)) items.push_back(i);
    double tileW = 0, tileH = 0;
    for (auto* i : items) {
        Point s = layoutSize(*i);
        tileW = std::max(tileW, s.x);
        tileH = std::max(tileH, s.y);
    }
    // Only the cells become square; the items are placed in them without being resized.
    if (squareTiles) tileW = tileH = std::max(tileW, tileH);
    // The page is the given width, else the visible width, else just wide enough for one tile.
    double page = room.width ? *room.width : room.viewWidth.value_or(padding.left + tileW + padding.right);
    pageWidth_ = page;
    double inner = page - padding.left - padding.right;
    // The last tile needs no gap after it, so one gap is added to the inner width: 320 with tiles
    // of 100 and gaps of 10 gives 330 / 110 = 3. The 1e-9 keeps a rounding error from turning an
    // exact fit into one tile fewer. A tile wider than the page still gets a page.
    int perPage = tileW + gap > 0 ? std::max(1, static_cast<int>(std::floor((inner + gap) / (tileW + gap) + 1e-9))) : 1;
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        // With 3 per page, item 4 lands on page 1 in slot 1, so it starts one page width plus one
        // tile and gap further right.
        int p = k / perPage, slot = k % perPage;
        place(*items[static_cast<std::size_t>(k)], p * page + padding.left + slot * (tileW + gap), padding.top);
    }
    int pages = std::max(1, (n + perPage - 1) / perPage);
    // The width spans all pages even when the room gives one, and an empty list still yields one
    // page.
    return {pages * page, room.height.value_or(padding.top + tileH + padding.bottom)};
}

Point FlowLayout::layout(const std::vector<DisplayObject*>& all, const LayoutRoom& room) {
    std::vector<DisplayObject*> items;
    for (auto* i : all)
        if (inLayout(i)) items.push_back(i);
    // An open width becomes a limit that no real row reaches, so everything stays in one row.
    double limit = room.width ? *room.width - padding.left - padding.right : 1e18;
    struct Row {
        std::vector<DisplayObject*> items;
        double width = 0, height = 0;
    };
    std::vector<Row> rowsOut(1);
    for (auto* i : items) {
        Point s = layoutSize(*i);
        Row& r = rowsOut.back();
        double add = (r.items.empty() ? 0 : horizontalGap) + s.x;
        // With a limit of 200 and a gap of 10, items of 90 fill a row to 90, then 190; a third
        // would make 290 and wraps. An item wider than the limit is accepted by an empty row, so
        // it never leaves a blank row before it.
        if (!r.items.empty() && r.width + add > limit + 1e-9) {
            rowsOut.emplace_back();
            add = s.x;
        }
        // Fetched again because emplace_back() may move the rows and leave r dangling.
        Row& row = rowsOut.back();
        row.items.push_back(i);
        row.width += add;
        row.height = std::max(row.height, s.y);
    }
    double widest = 0, y = padding.top;
    for (std::size_t ri = 0; ri < rowsOut.size(); ++ri) {
        Row& r = rowsOut[ri];
        // Only the first row can be empty, when there are no items at all.
        if (r.items.empty()) continue;
        double x = padding.left + (room.width ? alignOffset(rowAlign, limit - r.width) : 0);
        for (auto* i : r.items) {
            Point s = layoutSize(*i);
            // Each item is aligned within its own row's height, not the tallest row's.
            place(*i, x, y + alignOffset(verticalItemAlign, r.height - s.y));
            x += s.x + horizontalGap;
        }
        widest = std::max(widest, r.width);
        // The gap is added between rows but not after the last, so the height ends with the bottom
        // padding alone.
        y += r.height + (ri + 1 < rowsOut.size() ? verticalGap : 0);
    }
    double h = y + padding.bottom;
    return {room.width.value_or(padding.left + widest + padding.right), room.height.value_or(h)};
}

} // namespace mrv
