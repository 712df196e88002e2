#pragma once
// Views (mediators): they listen to read-only models, drive display components and report what the user does
// as messages. A view sets itself up when it enters the hierarchy and takes its display off when it leaves.

#include "core/mvc/hierarchy/HierarchyObject.hpp"

namespace mrv {

class AbstractView : public AbstractHierarchyObject {
public:
    bool isView() const override { return true; }

protected:
    /// Sends a bubbling message from this view to its context.
    void notify(const MessageType& type, Value data = {}) const { dispatchMessage(type, std::move(data), true); }
    /// Sends a bubbling message with the view's own data object, which keeps what the tables merge into it.
    void notifyWith(const MessageType& type, Value& data) const { dispatchMessageWith(type, data, true); }
};

class ViewContainer : public HierarchyObjectContainer {
public:
    bool isView() const override { return true; }

    int numViews() const { return isDisposed() ? 0 : numChildren(); }
    bool containsView(const AbstractHierarchyObject& view) const { return contains(view); }
    const ChildList& viewList() const { return children(); }
    ViewContainer& addView(Child view) {
        add(std::move(view));
        return *this;
    }
    ViewContainer& removeView(const AbstractHierarchyObject& view, bool dispose = false) {
        remove(view, dispose);
        return *this;
    }
    ViewContainer& removeAllViews(bool dispose = false) {
        removeAll(dispose);
        return *this;
    }
};

using IView = AbstractView;
using IViewImmutable = const AbstractView;
using IViewContainer = ViewContainer;
using IViewContainerImmutable = const ViewContainer;

} // namespace mrv
