/*
 * Holds items in a vector and reports each change after making it, so handlers already see the new
 * contents. Mutators go through notify, except that an index out of range, where not clamped,
 * changes and sends nothing.
 */
#include "platform/controls/ListCollection.hpp"

#include <algorithm>

namespace mrv {

const std::any* ListCollection::itemAt(int index) const {
    if (index < 0 || index >= length()) return nullptr;
    // Points into the vector, so adding or removing items can invalidate it.
    return &items_[static_cast<std::size_t>(index)];
}

void ListCollection::notify(CollectionEvent::Kind kind, int index) {
    // The detailed event goes first, letting lists adjust before plain Change handlers run.
    CollectionEvent e(kind, index);
    dispatch(e);
    dispatch(events::Change);
}

void ListCollection::addItem(std::any item) { addItemAt(std::move(item), length()); }

void ListCollection::addItemAt(std::any item, int index) {
    // With 3 items, index 9 appends and -2 inserts at the front; the event carries the clamped
    // index.
    index = std::clamp(index, 0, length());
    items_.insert(items_.begin() + index, std::move(item));
    notify(CollectionEvent::Kind::Added, index);
}

bool ListCollection::removeItemAt(int index) {
    if (index < 0 || index >= length()) return false;
    items_.erase(items_.begin() + index);
    notify(CollectionEvent::Kind::Removed, index);
    return true;
}

bool ListCollection::setItemAt(std::any item, int index) {
    if (index < 0 || index >= length()) return false;
    items_[static_cast<std::size_t>(index)] = std::move(item);
    notify(CollectionEvent::Kind::Replaced, index);
    return true;
}

void ListCollection::removeAll() {
    items_.clear();
    notify(CollectionEvent::Kind::Reset, -1);
}

void ListCollection::setItems(std::vector<std::any> items) {
    items_ = std::move(items);
    notify(CollectionEvent::Kind::Reset, -1);
}

void ListCollection::updateItemAt(int index) {
    if (index < 0 || index >= length()) return;
    notify(CollectionEvent::Kind::Updated, index);
}

void ListCollection::sort(const std::function<bool(const std::any&, const std::any&)>& less) {
    // Any item may have moved, so a Reset is sent, which clears a list's selection.
    std::stable_sort(items_.begin(), items_.end(), less);
    notify(CollectionEvent::Kind::Reset, -1);
}

int ListCollection::find(const std::function<bool(const std::any&)>& match) const {
    for (int i = 0; i < length(); ++i)
        if (match(items_[static_cast<std::size_t>(i)])) return i;
    return -1;
}

} // namespace mrv
