/*
 * Stores listeners and extra handlers in a table created at the first registration, and drives
 * each dispatch from dispatchMessageWith. Callbacks may change the table while it is being walked,
 * so removal then only blanks an entry, and dispatchDepth delays the erasing. The table is mutable
 * and registration const, so listeners can be attached through a const dispatcher.
 */
#include "core/mvc/message/MessageDispatcher.hpp"

#include <algorithm>

namespace mrv {

struct MessageDispatcher::Table {
    std::vector<Entry> listeners;
    // Bare pointers, not owned; a slot turns null when its handler is unregistered during a
    // dispatch.
    std::vector<MessageDispatcher*> extraHandlers;
    int dispatchDepth = 0;
    bool dirty = false;
    // Starts at 1 because 0 marks member-function listeners, and removal by token ignores 0.
    ListenerToken nextToken = 1;

    void compact() {
        // Erasing would shift the indexes a running walk relies on. With two nested dispatches the
        // inner one ends at depth 1 and erases nothing; the outer one reaches 0 and erases.
        if (dispatchDepth > 0 || !dirty) return;
        std::erase_if(listeners, [](const Entry& l) { return l.type == nullptr; });
        dirty = false;
    }
};

MessageDispatcher::MessageDispatcher() = default;
MessageDispatcher::~MessageDispatcher() = default;

bool MessageDispatcher::hasMessageListener(const MessageType& type) const {
    if (!table_) return false;
    return std::any_of(table_->listeners.begin(), table_->listeners.end(),
                       [&](const Entry& l) { return l.type == &type; });
}

void MessageDispatcher::addListener(Entry listener) const {
    if (!table_) table_ = std::make_unique<Table>();
    for (const Entry& l : table_->listeners)
        if (l.sameAs(listener)) return;
    table_->listeners.push_back(std::move(listener));
}

void MessageDispatcher::removeListener(const Entry& listener) const {
    if (!table_) return;
    for (Entry& l : table_->listeners) {
        if (l.type && l.sameAs(listener)) {
            l.type = nullptr;
            l.function.reset();
            table_->dirty = true;
            break;
        }
    }
    table_->compact();
}

ListenerToken MessageDispatcher::addMessageListener(const MessageType& type, std::function<void(IMessage&)> fn) const {
    if (!table_) table_ = std::make_unique<Table>();
    Entry l;
    l.type = &type;
    // There is no duplicate check here: the same function added twice gets two tokens, runs twice
    // and needs two removals.
    l.token = table_->nextToken++;
    l.function = std::make_shared<std::function<void(IMessage&)>>(std::move(fn));
    l.call = [](const Entry& self, Message& m) { (*self.function)(m); };
    table_->listeners.push_back(l);
    return l.token;
}

void MessageDispatcher::removeMessageListener(ListenerToken token) const {
    if (!table_ || token == 0) return;
    for (Entry& l : table_->listeners) {
        if (l.type && l.token == token) {
            l.type = nullptr;
            l.function.reset();
            table_->dirty = true;
        }
    }
    table_->compact();
}

void MessageDispatcher::removeAllMessageListeners() const {
    if (!table_) return;
    for (Entry& l : table_->listeners) {
        l.type = nullptr;
        l.function.reset();
    }
    table_->dirty = true;
    table_->compact();
}

void MessageDispatcher::runListeners(Message& message) const {
    if (!table_) return;
    Table& table = *table_;
    ++table.dispatchDepth;
    // Listeners added during this dispatch wait for the next one; removed ones are skipped at once.
    const size_t count = table.listeners.size();
    for (size_t i = 0; i < count && !isDisposed(); ++i) {
        if (table.listeners[i].type != &message.type()) continue;
        // Works on a copy, since the call may add listeners and reallocate the vector, or remove
        // this very entry; the copy's shared pointer keeps the function alive until it returns.
        Entry current = table.listeners[i];
        try {
            current.call(current, message);
        } catch (...) {
            // Without this step a throwing listener would leave the depth above zero, and blanked
            // entries would never be erased again.
            --table.dispatchDepth;
            table.compact();
            throw;
        }
    }
    --table.dispatchDepth;
    table.compact();
}

void MessageDispatcher::handleMessage(Message& message) { runListeners(message); }

void MessageDispatcher::dispatchMessage(const MessageType& type, Value data, bool bubbles) const {
    // Here data is a local copy, so whatever is handed back into it is dropped on return.
    dispatchMessageWith(type, data, bubbles);
}

void MessageDispatcher::dispatchMessageWith(const MessageType& type, Value& data, bool bubbles) const {
    // A listener may drop the last reference to the sender: keep it alive until the dispatch ends.
    auto keepAlive = weak_from_this().lock();
    auto* self = const_cast<MessageDispatcher*>(this);
    Message message(type, std::move(data), bubbles, self);
    // Returns the data on every way out, including the early return and exceptions. Declared after
    // message, it is destroyed first, while the message still exists.
    struct HandBack {
        Value& to;
        Message& from;
        ~HandBack() { to = std::move(from.mutableData()); }
    } handBack{data, message};
    self->handleMessage(message);
    if (isDisposed() || !bubbles) return;
    for (MessageDispatcher* p = bubbleParent(); p; p = p->bubbleParent()) {
        // Objects that are not handlers are passed over without becoming the current target, so
        // previousTarget names the last handler visited, or the sender.
        if (!p->isBubbleHandler()) continue;
        message.setCurrentTarget(p);
        if (!p->onMessageBubbled(message)) break;
    }
    if (!table_ || table_->extraHandlers.empty()) return;
    // While the depth is raised, unregistering blanks a slot instead of shifting the ones behind
    // it. Handlers registered during the loop lie beyond count and wait for the next dispatch.
    ++table_->dispatchDepth;
    const size_t count = table_->extraHandlers.size();
    for (size_t i = 0; i < count && table_; ++i)
        if (MessageDispatcher* h = table_->extraHandlers[i]) h->handleMessage(message);
    if (table_) {
        --table_->dispatchDepth;
        std::erase(table_->extraHandlers, nullptr);
    }
}

void MessageDispatcher::registerExtraMessageHandler(const MessageDispatcher& handler) const {
    if (!table_) table_ = std::make_unique<Table>();
    // The handler must be unregistered before it is destroyed, as nothing here keeps it alive.
    auto* h = const_cast<MessageDispatcher*>(&handler);
    if (std::find(table_->extraHandlers.begin(), table_->extraHandlers.end(), h) == table_->extraHandlers.end())
        table_->extraHandlers.push_back(h);
}

void MessageDispatcher::unRegisterExtraMessageHandler(const MessageDispatcher& handler) const {
    if (!table_) return;
    auto& handlers = table_->extraHandlers;
    auto it = std::find(handlers.begin(), handlers.end(), &handler);
    if (it == handlers.end()) return;
    if (table_->dispatchDepth > 0)
        *it = nullptr;
    else
        handlers.erase(it);
}

void MessageDispatcher::dispose() {
    removeAllMessageListeners();
    if (table_) {
        // Blanked in place rather than cleared, because a handler loop further up the call stack
        // may still be indexing this vector.
        table_->extraHandlers.assign(table_->extraHandlers.size(), nullptr);
        if (table_->dispatchDepth == 0) table_->extraHandlers.clear();
    }
    AbstractDisposable::dispose();
}

} // namespace mrv
