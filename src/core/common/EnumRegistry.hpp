#pragma once
// Lookups of enumeration members by id, by name and by key. Fixed enumerations list their constants once;
// data-driven ones (filled from enumeration files at start-up) own their members here, and a later member with
// the same id replaces the id lookup, as a newer file does.
//
//     // fixed: a table of the class's own constants
//     static const EnumRegistry<Mod>& all() { static const EnumRegistry<Mod> r{&ARENA_SP, &ARENA_MP, ...}; return r; }
//     // data-driven: one registry per class, filled by `populate`
//     static EnumRegistry<Weapon>& registry();

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

template <typename T>
class EnumRegistry {
public:
    EnumRegistry() = default;
    /// A fixed enumeration: its constants, which must have `id()` when looked up by id.
    EnumRegistry(std::initializer_list<const T*> constants) {
        for (const T* c : constants)
            addConstant(c);
    }

    /// Takes ownership of a data-driven member and registers it under its key (the entry's key in the file). A
    /// file read again replaces its members in place, so that none is listed twice; the replaced ones stay alive
    /// for whatever still points at them.
    const T& add(std::unique_ptr<T> member, std::string_view key = {}) {
        const T* m = member.get();
        owned_.push_back(std::move(member));
        const T* old = key.empty() ? nullptr : findByKey(key);
        if (auto at = std::find(members_.begin(), members_.end(), old); old && at != members_.end()) {
            *at = m;
            index(m);
        } else {
            addConstant(m);
        }
        if (!key.empty()) byKey_[std::string(key)] = m;
        return *m;
    }

    const T* findById(std::int64_t id) const {
        auto it = byId_.find(id);
        return it == byId_.end() ? nullptr : it->second;
    }
    const T* findByName(std::string_view name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }
    const T* findByKey(std::string_view key) const {
        auto it = byKey_.find(key);
        return it == byKey_.end() ? nullptr : it->second;
    }
    /// Members in the order they were added.
    const std::vector<const T*>& members() const { return members_; }
    /// Forgets every member, so that the next file read is the whole set; the members stay alive for whatever
    /// still points at them, as replaced ones do.
    void clear() {
        byId_.clear();
        byName_.clear();
        byKey_.clear();
        members_.clear();
    }

private:
    void addConstant(const T* c) {
        members_.push_back(c);
        index(c);
    }
    void index(const T* c) {
        byName_[std::string(c->name())] = c;
        if constexpr (requires { c->id(); }) byId_[std::int64_t(c->id())] = c;
    }

    std::map<std::int64_t, const T*> byId_;
    std::map<std::string, const T*, std::less<>> byName_;
    std::map<std::string, const T*, std::less<>> byKey_;
    std::vector<const T*> members_;
    std::vector<std::unique_ptr<T>> owned_;
};

} // namespace mrv
