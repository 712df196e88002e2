#include "core/mvc/hierarchy/HierarchyObject.hpp"

#include <algorithm>
#include <stdexcept>

namespace mrv {

namespace {
const HierarchyObjectContainer::ChildList& emptyList() {
    static const HierarchyObjectContainer::ChildList list;
    return list;
}
} // namespace

MessageDispatcher* AbstractHierarchyObject::bubbleParent() const { return parent_; }

void AbstractHierarchyObject::setParent(HierarchyObjectContainer* parent) {
    const bool had = parent_ != nullptr;
    parent_ = parent;
    if (!had && parent)
        addedToHierarchy();
    else if (had && !parent)
        removedFromHierarchy();
}

void AbstractHierarchyObject::dispose() {
    parent_ = nullptr;
    listedIn_ = nullptr;
    MessageDispatcher::dispose();
}

const HierarchyObjectContainer::ChildList& HierarchyObjectContainer::children() const {
    settle();
    return children_ ? *children_ : emptyList();
}

bool HierarchyObjectContainer::contains(const AbstractHierarchyObject& child) const {
    // A child names the container that lists it; only a child disposed while listed has let go of that name and
    // is still in the list, where it is looked for.
    if (child.listedIn_ == this) return true;
    if (!child.isDisposed()) return false;
    const ChildList& list = children();
    return std::any_of(list.begin(), list.end(), [&](const Child& c) { return c.get() == &child; });
}

void HierarchyObjectContainer::settle() const {
    if (leaving_ == 0) return;
    const auto gone = std::ptrdiff_t(leaving_);
    leaving_ = 0;
    if (children_.use_count() > 1)
        children_ = std::make_shared<ChildList>(children_->begin() + gone, children_->end());
    else
        children_->erase(children_->begin(), children_->begin() + gone);
}

void HierarchyObjectContainer::mutableList() {
    settle();
    if (!children_)
        children_ = std::make_shared<ChildList>();
    else if (children_.use_count() > 1)
        children_ = std::make_shared<ChildList>(*children_);
}

HierarchyObjectContainer& HierarchyObjectContainer::add(Child child, int index) {
    if (!child) return *this;
    if (index != -1 && (index < 0 || index > numChildren()))
        throw std::out_of_range("Invalid child index! Index shouldn't be bigger that children list length!");
    const bool listed = contains(*child);
    if (listed && index == -1) return *this;
    mutableList();
    ChildList& list = *children_;
    if (listed) {
        list.erase(std::find(list.begin(), list.end(), child));
        list.insert(list.begin() + std::min<int>(index, int(list.size())), child);
        return *this;
    }
    if (index == -1)
        list.push_back(child);
    else
        list.insert(list.begin() + index, child);
    // The container that lists the child lets it go (for a context's model this is the context's container).
    if (HierarchyObjectContainer* old = child->listedIn_)
        old->remove(*child);
    else if (HierarchyObjectContainer* parent = child->parent_)
        parent->remove(*child);
    child->listedIn_ = this;
    child->setParent(this);
    return *this;
}

HierarchyObjectContainer& HierarchyObjectContainer::remove(const AbstractHierarchyObject& child, bool dispose) {
    if (!contains(child)) return *this;
    mutableList();
    ChildList& list = *children_;
    auto it = std::find_if(list.begin(), list.end(), [&](const Child& c) { return c.get() == &child; });
    Child keep = *it;
    list.erase(it);
    release(*keep, dispose);
    return *this;
}

void HierarchyObjectContainer::release(AbstractHierarchyObject& child, bool dispose) {
    child.listedIn_ = nullptr;
    if (dispose) {
        if (child.isContainer())
            static_cast<HierarchyObjectContainer&>(child).disposeWithAllChildren();
        else
            child.dispose();
    } else {
        child.setParent(nullptr);
    }
}

HierarchyObjectContainer& HierarchyObjectContainer::removeAll(bool dispose) {
    if (!children_) return *this;
    // The children go in order, each as `remove` lets it go. One that is still at the list's front is only
    // counted off there, and the front is erased at the end, or as soon as anything reads or changes the list
    // meanwhile: what the hooks see is the list without the children gone so far, and the whole costs one pass.
    const ChildList list = children();
    for (const Child& child : list) {
        if (!contains(*child)) continue;
        if (children_ && leaving_ < children_->size() && (*children_)[leaving_] == child) {
            ++leaving_;
            release(*child, dispose);
        } else {
            remove(*child, dispose);
        }
    }
    mutableList();
    children_->clear();
    return *this;
}

void HierarchyObjectContainer::dispatchMessageToChildren(Message& message) {
    std::shared_ptr<ChildList> snapshot = children_;
    if (!snapshot) return;
    for (const Child& child : *snapshot) {
        // A child removed by an earlier one while this walk runs does not hear the message.
        if (child->listedIn_ != this || child.get() == message.previousTarget() || child->isDisposed()) continue;
        if (child->isContainer())
            static_cast<HierarchyObjectContainer&>(*child).dispatchMessageToChildren(message);
        else
            child->handleMessage(message);
    }
}

bool HierarchyObjectContainer::onMessageBubbled(Message& message) {
    handleMessage(message);
    return true;
}

void HierarchyObjectContainer::dispose() {
    removeAll(false);
    children_.reset();
    AbstractHierarchyObject::dispose();
}

void HierarchyObjectContainer::disposeWithAllChildren() {
    removeAll(true);
    children_.reset();
    disposeAsHierarchyObject();
}

} // namespace mrv
