#pragma once
// Interned mapping names: compared and hashed as pointers, so injecting a field costs one table lookup.

#include <string>
#include <string_view>

namespace mrv {

class Name {
public:
    constexpr Name() = default;
    explicit Name(std::string_view text);
    Name(const char* text)
        : Name(std::string_view(text)) {}

    bool empty() const { return text_ == nullptr; }
    std::string_view view() const { return text_ ? std::string_view(*text_) : std::string_view(); }
    const std::string* id() const { return text_; }
    friend bool operator==(Name a, Name b) { return a.text_ == b.text_; }

private:
    const std::string* text_ = nullptr;
};

} // namespace mrv
