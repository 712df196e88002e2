#pragma once
// An observable list of items for lists and picker lists. Every change sends `change`, and a
// CollectionEvent says what happened (added, removed, replaced, updated, reset) and where.

#include "platform/display/EventDispatcher.hpp"

#include <any>
#include <functional>
#include <vector>

namespace mrv {

namespace events {
inline constexpr std::string_view CollectionChange = "collectionChange";
} // namespace events

class CollectionEvent : public Event {
public:
    enum class Kind { Added, Removed, Replaced, Updated, Reset };
    CollectionEvent(Kind kind, int index)
        : Event(events::CollectionChange)
        , kind_(kind)
        , index_(index) {}
    Kind kind() const { return kind_; }
    /// The item's index; -1 for a reset.
    int index() const { return index_; }

private:
    Kind kind_;
    int index_;
};

class ListCollection : public EventDispatcher {
public:
    ListCollection() = default;
    explicit ListCollection(std::vector<std::any> items)
        : items_(std::move(items)) {}

    int length() const { return static_cast<int>(items_.size()); }
    /// Null outside the range.
    const std::any* itemAt(int index) const;
    void addItem(std::any item);
    void addItemAt(std::any item, int index);
    /// Returns false outside the range.
    bool removeItemAt(int index);
    bool setItemAt(std::any item, int index);
    void removeAll();
    void setItems(std::vector<std::any> items);
    /// Tells the lists showing the item to draw it again (its data changed in place).
    void updateItemAt(int index);
    /// A stable sort with a strict weak order.
    void sort(const std::function<bool(const std::any&, const std::any&)>& less);
    /// The index of the first item for which `match` is true, or -1.
    int find(const std::function<bool(const std::any&)>& match) const;

private:
    void notify(CollectionEvent::Kind kind, int index);
    std::vector<std::any> items_;
};

} // namespace mrv
