#include "platform/display/EventDispatcher.hpp"

namespace mrv {

namespace detail {

// Entries keep their handler on the heap, so a handler that adds listeners (growing the vector)
// or removes itself keeps running from stable memory. While any dispatch is running, removals only
// mark entries dead and additions wait in `pending`; both are settled when the last dispatch ends.
struct ListenerTable {
    struct Entry {
        std::uint64_t id;
        std::string type;
        int priority;
        std::unique_ptr<EventHandler> handler;
        bool alive;
    };
    std::vector<Entry> entries;
    std::vector<Entry> pending;
    std::uint64_t nextId = 1;
    int depth = 0;
    bool dirty = false;

    void insertSorted(Entry&& e) {
        auto it = entries.begin();
        while (it != entries.end() && it->priority >= e.priority)
            ++it;
        entries.insert(it, std::move(e));
    }

    void settle() {
        if (depth > 0) return;
        if (dirty) {
            std::erase_if(entries, [](const Entry& e) { return !e.alive; });
            dirty = false;
        }
        if (!pending.empty()) {
            for (Entry& e : pending)
                if (e.alive) insertSorted(std::move(e));
            pending.clear();
        }
    }

    void remove(std::uint64_t id) {
        for (auto* list : {&entries, &pending}) {
            for (Entry& e : *list) {
                if (e.id != id || !e.alive) continue;
                e.alive = false;
                dirty = true;
                if (depth == 0) settle();
                return;
            }
        }
    }

    bool contains(std::uint64_t id) const {
        for (const auto* list : {&entries, &pending})
            for (const Entry& e : *list)
                if (e.id == id && e.alive) return true;
        return false;
    }
};

} // namespace detail

Listener::Listener(Listener&& o) noexcept
    : table_(std::move(o.table_))
    , id_(o.id_) {
    o.id_ = 0;
}

Listener& Listener::operator=(Listener&& o) noexcept {
    if (this != &o) {
        reset();
        table_ = std::move(o.table_);
        id_ = o.id_;
        o.id_ = 0;
    }
    return *this;
}

void Listener::reset() {
    if (id_ == 0) return;
    if (auto t = table_.lock()) t->remove(id_);
    table_.reset();
    id_ = 0;
}

bool Listener::isActive() const {
    if (id_ == 0) return false;
    auto t = table_.lock();
    return t && t->contains(id_);
}

// Most display objects are never listened to: the table is made with the first listener.
EventDispatcher::EventDispatcher() = default;

// A dispatch still running on a destroyed sender calls none of its remaining listeners.
EventDispatcher::~EventDispatcher() { removeAllListeners(); }

Listener EventDispatcher::on(std::string_view type, EventHandler handler, int priority) const {
    if (!table_) table_ = std::make_shared<detail::ListenerTable>();
    auto& t = *table_;
    const std::uint64_t id = t.nextId++;
    detail::ListenerTable::Entry e{id, std::string(type), priority, std::make_unique<EventHandler>(std::move(handler)),
                                   true};
    if (t.depth > 0)
        t.pending.push_back(std::move(e));
    else
        t.insertSorted(std::move(e));
    return Listener(table_, id);
}

void EventDispatcher::dispatch(Event& event) const {
    event.target_ = this;
    invokeListeners(event);
}

void EventDispatcher::dispatch(std::string_view type) const {
    // Most objects listen for few of the events they are sent; the event is made only for one that is heard.
    if (!hasListeners(type)) return;
    Event e(type);
    dispatch(e);
}

void EventDispatcher::invokeListeners(Event& event) const {
    event.currentTarget_ = this;
    if (!table_) return;
    // Holding the table keeps it alive if a listener destroys this dispatcher.
    std::shared_ptr<detail::ListenerTable> table = table_;
    ++table->depth;
    struct Guard {
        detail::ListenerTable& t;
        ~Guard() {
            --t.depth;
            t.settle();
        }
    } guard{*table};
    const std::size_t count = table->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto& entry = table->entries[i];
        if (!entry.alive || entry.type != event.type()) continue;
        EventHandler* handler = entry.handler.get();
        (*handler)(event);
        if (event.stoppedNow_) break;
    }
}

bool EventDispatcher::hasListeners(std::string_view type) const {
    if (!table_) return false;
    for (const auto* list : {&table_->entries, &table_->pending})
        for (const auto& e : *list)
            if (e.alive && e.type == type) return true;
    return false;
}

void EventDispatcher::removeListeners(std::string_view type) const {
    if (!table_) return;
    auto& t = *table_;
    for (auto* list : {&t.entries, &t.pending})
        for (auto& e : *list)
            if (e.type == type && e.alive) {
                e.alive = false;
                t.dirty = true;
            }
    t.settle();
}

void EventDispatcher::removeAllListeners() const {
    if (!table_) return;
    auto& t = *table_;
    for (auto* list : {&t.entries, &t.pending})
        for (auto& e : *list)
            if (e.alive) {
                e.alive = false;
                t.dirty = true;
            }
    t.settle();
}

} // namespace mrv
