#pragma once
// Synchronous messages between the objects of the system. A dispatcher keeps listeners per message type,
// calls them in the order they were added, and, for a bubbling message, hands it up its parent links to the
// containers and contexts above (a context stops it) and then to its extra handlers.
//
// Listeners have identity (object and member function), so they can be removed as they were added; any
// listener may remove listeners, dispose the sender or dispatch again while a dispatch is running.

#include "core/common/Disposable.hpp"
#include "core/common/Enum.hpp"
#include "core/factory/Value.hpp"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace mrv {

class MessageDispatcher;

/// One dispatched message. Each dispatch has its own record; a listener must not keep it after its call.
class Message {
public:
    Message(const MessageType& type, Value data, bool bubbles, MessageDispatcher* target)
        : type_(&type)
        , data_(std::move(data))
        , bubbles_(bubbles)
        , target_(target)
        , current_(target) {}
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    const MessageType& type() const { return *type_; }
    const Value& data() const { return data_; }
    bool bubbles() const { return bubbles_; }
    MessageDispatcher* target() const { return target_; }
    MessageDispatcher* currentTarget() const { return current_; }
    MessageDispatcher* previousTarget() const { return previous_; }

    /// The data, writable by the framework (merging of mapping data writes into it).
    Value& mutableData() { return data_; }
    Message& setCurrentTarget(MessageDispatcher* object) {
        previous_ = current_;
        current_ = object;
        return *this;
    }

private:
    const MessageType* type_;
    Value data_;
    bool bubbles_;
    MessageDispatcher* target_;
    MessageDispatcher* current_;
    MessageDispatcher* previous_ = nullptr;
};
using IMessage = const Message;

/// Token of a listener given as a function; removing by token is the only way to remove such a listener.
using ListenerToken = std::uint64_t;

class MessageDispatcher : public AbstractDisposable {
public:
    MessageDispatcher();
    ~MessageDispatcher() override;

    bool hasMessageListener(const MessageType& type) const;

    template <typename C>
    void addMessageListener(const MessageType& type, C* object, void (C::*method)(IMessage&)) const {
        addListener(makeListener(type, object, method, &callWithMessage<C>));
    }
    template <typename C>
    void addMessageListener(const MessageType& type, C* object, void (C::*method)()) const {
        addListener(makeListener(type, object, method, &callWithout<C>));
    }
    template <typename C>
    void removeMessageListener(const MessageType& type, C* object, void (C::*method)(IMessage&)) const {
        removeListener(makeListener(type, object, method, &callWithMessage<C>));
    }
    template <typename C>
    void removeMessageListener(const MessageType& type, C* object, void (C::*method)()) const {
        removeListener(makeListener(type, object, method, &callWithout<C>));
    }
    /// A listener without an owning object (tests, one-off waits).
    ListenerToken addMessageListener(const MessageType& type, std::function<void(IMessage&)> fn) const;
    void removeMessageListener(ListenerToken token) const;
    void removeAllMessageListeners() const;

    void dispatchMessage(const MessageType& type, Value data = {}, bool bubbles = false) const;
    /// Dispatches the sender's own data object: it travels in the message, takes whatever mapping data is
    /// merged into it, and is handed back when the dispatch ends.
    void dispatchMessageWith(const MessageType& type, Value& data, bool bubbles = false) const;

    void registerExtraMessageHandler(const MessageDispatcher& handler) const;
    void unRegisterExtraMessageHandler(const MessageDispatcher& handler) const;

    /// Runs this object's own listeners of the message's type.
    virtual void handleMessage(Message& message);
    void dispose() override;

    /// The next object up for bubbling; hierarchy objects answer their parent.
    virtual MessageDispatcher* bubbleParent() const { return nullptr; }
    /// Whether bubbling messages are offered to this object when they climb through it.
    virtual bool isBubbleHandler() const { return false; }
    /// Offered a climbing message; answers whether it may climb on.
    virtual bool onMessageBubbled(Message&) { return true; }

private:
    struct Entry {
        const MessageType* type = nullptr; ///< null once removed during a dispatch
        const void* object = nullptr;
        void (*call)(const Entry&, Message&) = nullptr;
        alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
        ListenerToken token = 0;
        std::shared_ptr<std::function<void(IMessage&)>> function;

        bool sameAs(const Entry& o) const {
            return type == o.type && object == o.object && call == o.call && token == o.token &&
                   std::memcmp(method, o.method, sizeof method) == 0;
        }
    };
    struct Table;

    template <typename C, typename M>
    static Entry makeListener(const MessageType& type, C* object, M method, void (*call)(const Entry&, Message&)) {
        static_assert(sizeof(M) <= sizeof(Entry::method));
        Entry l;
        l.type = &type;
        l.object = object;
        l.call = call;
        std::memcpy(l.method, &method, sizeof(M));
        return l;
    }
    template <typename C>
    static void callWithMessage(const Entry& l, Message& m) {
        void (C::*method)(IMessage&);
        std::memcpy(&method, l.method, sizeof method);
        (static_cast<C*>(const_cast<void*>(l.object))->*method)(m);
    }
    template <typename C>
    static void callWithout(const Entry& l, Message&) {
        void (C::*method)();
        std::memcpy(&method, l.method, sizeof method);
        (static_cast<C*>(const_cast<void*>(l.object))->*method)();
    }

    void addListener(Entry listener) const;
    void removeListener(const Entry& listener) const;
    void runListeners(Message& message) const;

    mutable std::unique_ptr<Table> table_;
};

using IMessageDispatcher = MessageDispatcher;
using IMessageDispatcherImmutable = const MessageDispatcher;

} // namespace mrv
