#pragma once
// A row of symbols, one per page, the selected page's drawn differently. A tap before the selected
// symbol goes a page back, after it a page on; both send `change`.

#include "platform/controls/Control.hpp"

#include <functional>

namespace mrv {

class TouchEvent;

class PageIndicator : public Control {
public:
    using SymbolFactory = std::function<std::shared_ptr<DisplayObject>()>;

    int pageCount() const { return pageCount_; }
    void setPageCount(int n);
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int i);
    void setNormalSymbolFactory(SymbolFactory f);
    void setSelectedSymbolFactory(SymbolFactory f);
    void setGap(double g);
    bool isVertical() const { return vertical_; }
    void setVertical(bool v);

    DisplayObject* hitTest(Point local) override;
    std::span<const std::string_view> styleClasses() const override;
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void onTouch(TouchEvent& e);

    int pageCount_ = 1;
    int selectedIndex_ = 0;
    SymbolFactory normal_, selected_;
    double gap_ = 4;
    bool vertical_ = false;
    bool symbolsStale_ = true;
    std::vector<std::shared_ptr<DisplayObject>> symbols_;
    Listener touch_;
};

} // namespace mrv
