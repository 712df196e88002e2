/*
 * Stores each distinct non-empty text once for the life of the process, so that equal names hold
 * the same pointer.
 */
#include "core/factory/Name.hpp"

#include <memory>
#include <unordered_set>

namespace mrv {

namespace {
struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    // Must hash the characters as the overload above does, or a lookup by plain text would miss
    // the stored string.
    size_t operator()(const std::unique_ptr<std::string>& s) const { return (*this)(std::string_view(*s)); }
};
struct Equal {
    using is_transparent = void;
    static std::string_view v(std::string_view s) { return s; }
    static std::string_view v(const std::unique_ptr<std::string>& s) { return *s; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        return v(a) == v(b);
    }
};
std::unordered_set<std::unique_ptr<std::string>, Hash, Equal>& table() {
    static std::unordered_set<std::unique_ptr<std::string>, Hash, Equal> names;
    return names;
}
} // namespace

Name::Name(std::string_view text) {
    // Empty text keeps the null pointer, which makes it equal to a default Name.
    if (text.empty()) return;
    auto& names = table();
    auto it = names.find(text);
    if (it == names.end()) it = names.insert(std::make_unique<std::string>(text)).first;
    text_ = it->get();
}

} // namespace mrv
