#pragma once
// The tree that models and views live in. Every object has one parent link; containers hold ordered children,
// hear the messages that climb from them and pass messages down to them. An object learns when it enters the
// tree (`addedToHierarchy`) and when it leaves it (`removedFromHierarchy`): views set themselves up there and
// pooled objects reset themselves.

#include "core/mvc/message/MessageDispatcher.hpp"

#include <memory>
#include <vector>

namespace mrv {

class HierarchyObjectContainer;
class AbstractContext;

class AbstractHierarchyObject : public MessageDispatcher {
public:
    HierarchyObjectContainer* parent() const { return parent_; }

    /// Kinds that decide how a context forwards an object's messages.
    virtual bool isModel() const { return false; }
    virtual bool isView() const { return false; }
    virtual bool isContainer() const { return false; }

    MessageDispatcher* bubbleParent() const override;
    void dispose() override;

protected:
    virtual void addedToHierarchy() {}
    virtual void removedFromHierarchy() {}

private:
    friend class HierarchyObjectContainer;
    friend class AbstractContext;
    /// Framework only: runs the hooks when the link goes from empty to set or back.
    void setParent(HierarchyObjectContainer* parent);

    HierarchyObjectContainer* parent_ = nullptr;
    /// The container whose list holds the object (a context's model container, while `parent_` is the context).
    HierarchyObjectContainer* listedIn_ = nullptr;
};

class HierarchyObjectContainer : public AbstractHierarchyObject {
public:
    using Child = std::shared_ptr<AbstractHierarchyObject>;
    using ChildList = std::vector<Child>;

    bool isContainer() const override { return true; }
    bool isBubbleHandler() const override { return true; }

    /// The children in order (empty after disposal).
    const ChildList& children() const;
    int numChildren() const { return int(children().size()); }
    bool contains(const AbstractHierarchyObject& child) const;

    HierarchyObjectContainer& add(Child child, int index = -1);
    HierarchyObjectContainer& remove(const AbstractHierarchyObject& child, bool dispose = false);
    HierarchyObjectContainer& removeAll(bool dispose = false);
    virtual void disposeWithAllChildren();
    /// Hands the message to every child but the one it came through; containers pass it on to their children.
    virtual void dispatchMessageToChildren(Message& message);

    bool onMessageBubbled(Message& message) override;
    void dispose() override;

protected:
    /// Ends the object's life without the container's own `dispose` (the path of `disposeWithAllChildren`).
    void disposeAsHierarchyObject() { AbstractHierarchyObject::dispose(); }

private:
    void mutableList();
    /// Erases the children at the list's front that `removeAll` has let go of so far.
    void settle() const;
    /// Ends the listing of a child taken out of the list: disposes it, or runs its removal hook.
    void release(AbstractHierarchyObject& child, bool dispose);
    // Copied on write while a forward walks it, so children may be added or removed by what they hear.
    mutable std::shared_ptr<ChildList> children_ = std::make_shared<ChildList>();
    // While `removeAll` runs: how many children at the list's front it has let go of and not yet erased.
    mutable std::size_t leaving_ = 0;
};

using IHierarchyObject = AbstractHierarchyObject;
using IHierarchyObjectImmutable = const AbstractHierarchyObject;
using IHierarchyObjectContainer = HierarchyObjectContainer;
using IHierarchyObjectContainerImmutable = const HierarchyObjectContainer;

} // namespace mrv
