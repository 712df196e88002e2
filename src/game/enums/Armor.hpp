#pragma once
// The armour kinds, filled at start-up from their enumeration file; the rest of an armour's data is in the
// catalogue. An armour's name is its key in the file.

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace mrv {

class Armor final : public Enum {
public:
    Armor(std::string name, std::int32_t id);

    std::int32_t id() const { return id_; }

    static void populate(const Json& file);
    /// The armour of that id, or null.
    static const Armor* fromId(std::int32_t id);
    static const Armor* fromKey(std::string_view key);
    static const EnumRegistry<Armor>& registry();

private:
    std::int32_t id_;
};

} // namespace mrv
