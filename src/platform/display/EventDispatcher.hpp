#pragma once
// Events and the dispatcher every display object and service shares. Listeners are owned by
// `Listener` handles: dropping the handle removes the listener. A listener may remove any
// listener, clear the table or destroy the sender while it is being dispatched.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

class EventDispatcher;

/// Event types the platform itself sends.
namespace events {
inline constexpr std::string_view Added = "added";
inline constexpr std::string_view Removed = "removed";
inline constexpr std::string_view AddedToStage = "addedToStage";
inline constexpr std::string_view RemovedFromStage = "removedFromStage";
inline constexpr std::string_view EnterFrame = "enterFrame";
inline constexpr std::string_view Touch = "touch";
inline constexpr std::string_view KeyDown = "keyDown";
inline constexpr std::string_view KeyUp = "keyUp";
inline constexpr std::string_view Resize = "resize";
inline constexpr std::string_view Wheel = "wheel";
inline constexpr std::string_view TextInput = "textInput";
inline constexpr std::string_view Triggered = "triggered";
inline constexpr std::string_view Change = "change";
inline constexpr std::string_view Complete = "complete";
inline constexpr std::string_view Activate = "activate";
inline constexpr std::string_view Deactivate = "deactivate";
} // namespace events

/// Something that happened, sent to the listeners of one type. Subclasses carry data.
class Event {
public:
    explicit Event(std::string_view type, bool bubbles = false)
        : type_(type)
        , bubbles_(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    /// Where the event was first sent, and the dispatcher whose listeners run now.
    const EventDispatcher* target() const { return target_; }
    const EventDispatcher* currentTarget() const { return currentTarget_; }
    /// No further dispatcher on the bubbling path hears it; the current one finishes.
    void stopPropagation() { stopped_ = true; }
    /// Not even the current dispatcher's remaining listeners hear it.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool isStopped() const { return stopped_; }
    bool isStoppedNow() const { return stoppedNow_; }
    /// Keeps the sender from taking its own action for the event once the listeners have run.
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;
    friend class DisplayObject;
    std::string type_;
    bool bubbles_ = false;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool defaultPrevented_ = false;
    const EventDispatcher* target_ = nullptr;
    const EventDispatcher* currentTarget_ = nullptr;
};

namespace detail {
struct ListenerTable;
}

/// Owns one listener: destroying or resetting it removes the listener. Move-only.
class Listener {
public:
    Listener() = default;
    Listener(Listener&& o) noexcept;
    Listener& operator=(Listener&& o) noexcept;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() { reset(); }

    void reset();
    /// True while the listener is registered (its dispatcher still exists and it was not removed).
    bool isActive() const;

private:
    friend class EventDispatcher;
    Listener(std::weak_ptr<detail::ListenerTable> table, std::uint64_t id)
        : table_(std::move(table))
        , id_(id) {}
    std::weak_ptr<detail::ListenerTable> table_;
    std::uint64_t id_ = 0;
};

/// Keeps several listeners alive together, e.g. everything a view listens to.
class Listeners {
public:
    void add(Listener l) { items_.push_back(std::move(l)); }
    Listeners& operator+=(Listener l) {
        add(std::move(l));
        return *this;
    }
    void clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }

private:
    std::vector<Listener> items_;
};

using EventHandler = std::function<void(Event&)>;

/// Sends events to listeners by type. Listening and dispatching are const: they do not change
/// what the object is, only who hears it.
class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Higher priorities hear first; equal ones in the order they were added. A listener added
    /// while its type is being dispatched first hears the next dispatch.
    [[nodiscard]] Listener on(std::string_view type, EventHandler handler, int priority = 0) const;
    /// Typed form: the handler receives the event cast to E (events of another class are skipped).
    template <typename E, typename F>
    [[nodiscard]] Listener on(std::string_view type, F&& handler, int priority = 0) const {
        return on(
            type,
            [h = std::forward<F>(handler)](Event& e) {
                if (auto* typed = dynamic_cast<E*>(&e)) h(*typed);
            },
            priority);
    }

    /// Sends the event to this dispatcher's listeners only (display objects add bubbling).
    virtual void dispatch(Event& event) const;
    /// Sends a plain event of that type.
    void dispatch(std::string_view type) const;

    bool hasListeners(std::string_view type) const;
    /// Removes the listeners of one type, or all; their handles become inactive.
    void removeListeners(std::string_view type) const;
    void removeAllListeners() const;

protected:
    /// Runs this dispatcher's listeners, leaving bubbling to the caller.
    void invokeListeners(Event& event) const;

private:
    /// Null until the first listener is added.
    mutable std::shared_ptr<detail::ListenerTable> table_;
};

} // namespace mrv
