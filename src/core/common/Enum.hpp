#pragma once
// Base of every enumeration: a named constant compared by identity. Enumerations are constant-initialised
// (`inline constexpr`), so one enumeration may be built from another's constants in any order.

#include <string>
#include <string_view>

namespace mrv {

class Enum {
public:
    constexpr explicit Enum(const char* name)
        : name_(name) {}
    constexpr explicit Enum(std::string_view name)
        : name_(name) {}
    /// Data-driven members own their name (they are read from files).
    explicit Enum(std::string name)
        : owned_(new std::string(std::move(name)))
        , name_(*owned_) {}
    constexpr ~Enum() { delete owned_; }
    Enum(const Enum&) = delete;
    Enum& operator=(const Enum&) = delete;

    constexpr std::string_view name() const { return name_; }
    std::string toString() const { return std::string(name_); }

    friend bool operator==(const Enum& a, const Enum& b) { return &a == &b; }

private:
    // Held by pointer, so that constants stay constant-initialised with every standard library.
    const std::string* owned_ = nullptr;
    std::string_view name_;
};

/// A message type: one constant of an owner's message enumeration, e.g. `AppModelMessage::LOCKED`.
class MessageType final : public Enum {
public:
    using Enum::Enum;
};

} // namespace mrv
