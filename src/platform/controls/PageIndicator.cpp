/*
 * Steps through pages by taps and shows where the selection stands. Setters just store state and
 * invalidate; draw() rebuilds the symbols if symbolsStale_ is set, then places them and reports
 * the size. onTouch() compares the tap with the bounds that the last draw() gave the selected
 * symbol, so it depends on symbols_ having been built.
 */
#include "platform/controls/PageIndicator.hpp"

#include "platform/controls/Layouts.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Quad.hpp"

#include <algorithm>

namespace mrv {

std::span<const std::string_view> PageIndicator::styleClasses() const {
    static constexpr std::string_view classes[] = {"PageIndicator", "Control"};
    return classes;
}

void PageIndicator::initialize() {
    touch_ = on<TouchEvent>(events::Touch, [this](TouchEvent& e) { onTouch(e); });
}

void PageIndicator::setPageCount(int n) {
    // At least one page stays, which keeps the range 0 to n - 1 valid for std::clamp.
    n = std::max(1, n);
    if (n == pageCount_) return;
    pageCount_ = n;
    // Going from 5 pages to 3 with index 4 selected leaves index 2. No change event is sent from
    // here.
    selectedIndex_ = std::clamp(selectedIndex_, 0, n - 1);
    symbolsStale_ = true;
    invalidate(InvalidData);
}

void PageIndicator::setSelectedIndex(int i) {
    i = std::clamp(i, 0, pageCount_ - 1);
    if (i == selectedIndex_) return;
    selectedIndex_ = i;
    symbolsStale_ = true;
    invalidate(InvalidData);
    dispatch(events::Change);
}

void PageIndicator::setNormalSymbolFactory(SymbolFactory f) {
    normal_ = std::move(f);
    symbolsStale_ = true;
    invalidate(InvalidStyles);
}

void PageIndicator::setSelectedSymbolFactory(SymbolFactory f) {
    selected_ = std::move(f);
    symbolsStale_ = true;
    invalidate(InvalidStyles);
}

void PageIndicator::setGap(double g) {
    gap_ = g;
    invalidate(InvalidLayout);
}

void PageIndicator::setVertical(bool v) {
    vertical_ = v;
    invalidate(InvalidLayout);
}

DisplayObject* PageIndicator::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // Answers for the whole rectangle, so taps in the gaps between symbols count too.
    return Rect{0, 0, actualWidth(), actualHeight()}.contains(local) ? this : nullptr;
}

void PageIndicator::onTouch(TouchEvent& e) {
    if (!enabled() || e.phase() != TouchPhase::Ended || symbols_.empty()) return;
    Point p = e.location(*this);
    if (!Rect{0, 0, actualWidth(), actualHeight()}.contains(p)) return;
    const auto& sel = symbols_[static_cast<std::size_t>(selectedIndex_)];
    // With three default dots of 6 points and a gap of 4, the middle one spans 10 to 16: a tap at
    // 5 goes back, one at 18 goes on, one at 12 does nothing. Stepping past either end is clamped
    // away in setSelectedIndex().
    Rect b = sel->boundsInParent();
    double at = vertical_ ? p.y : p.x;
    double start = vertical_ ? b.top() : b.left();
    double end = vertical_ ? b.bottom() : b.right();
    if (at < start)
        setSelectedIndex(selectedIndex_ - 1);
    else if (at > end)
        setSelectedIndex(selectedIndex_ + 1);
}

void PageIndicator::draw() {
    if (symbolsStale_) {
        for (auto& s : symbols_)
            DisplayObjectContainer::removeChild(s.get(), true);
        symbols_.clear();
        auto makeDot = [](std::uint32_t color) { return std::make_shared<Quad>(6, 6, color); };
        for (int i = 0; i < pageCount_; ++i) {
            const SymbolFactory& f = i == selectedIndex_ ? selected_ : normal_;
            // An unset factory and one that returns null both fall back to a plain dot.
            auto symbol = f ? f() : nullptr;
            if (!symbol) symbol = makeDot(i == selectedIndex_ ? 0xFFFFFF : 0x808080);
            symbol->setTouchable(false);
            symbols_.push_back(symbol);
            DisplayObjectContainer::addChild(symbol);
        }
        symbolsStale_ = false;
    }
    // The largest size across the row must be known before any symbol can be centred on it.
    double pos = 0, cross = 0;
    for (auto& s : symbols_) {
        Point size = layoutSize(*s);
        cross = std::max(cross, vertical_ ? size.x : size.y);
    }
    for (std::size_t i = 0; i < symbols_.size(); ++i) {
        Point size = layoutSize(*symbols_[i]);
        if (vertical_)
            symbols_[i]->setPosition((cross - size.x) / 2, pos);
        else
            symbols_[i]->setPosition(pos, (cross - size.y) / 2);
        // The gap goes between symbols and not after the last: three dots measure 6 + 4 + 6 + 4 +
        // 6 = 26.
        pos += (vertical_ ? size.y : size.x) + (i + 1 < symbols_.size() ? gap_ : 0);
    }
    vertical_ ? saveMeasurements(cross, pos) : saveMeasurements(pos, cross);
}

void PageIndicator::dispose() {
    touch_.reset();
    Control::dispose();
}

} // namespace mrv
