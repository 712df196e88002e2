#pragma once
// The skins of the five body slots, filled at start-up from their enumeration file. Names repeat across slots
// (every slot has a "default"), so skins are looked up by id.

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

class Random;
class SkinType;

class Skin final : public Enum {
public:
    Skin(std::string name, std::int32_t id, const SkinType* skinType, bool isDefault, bool isPremium);

    std::int32_t id() const { return id_; }
    /// Null when the file names no slot; such a skin is in no slot list.
    const SkinType* skinType() const { return skinType_; }
    bool isDefault() const { return isDefault_; }
    /// Never chosen at random.
    bool isPremium() const { return isPremium_; }

    /// Adds one skin per member of the parsed file and appends it to its slot's list.
    static void populate(const Json& file);
    /// The skin of that id, or null.
    static const Skin* fromId(std::int32_t id);
    static const Skin* fromKey(std::string_view key);
    static const EnumRegistry<Skin>& registry();
    /// The slot's skins in filling order.
    static const std::vector<const Skin*>& listOf(const SkinType& slot);
    /// A skin of the slot drawn uniformly from `random`, premium ones left out while `ignorePremium`; null when none
    /// qualifies.
    static const Skin* getRandom(const SkinType& slot, Random& random, bool ignorePremium = true);

    // The slots' defaults; each throws std::logic_error before the file is read.
    static const Skin& HAT_DEFAULT() { return required("HAT_DEFAULT"); }
    static const Skin& HEAD_DEFAULT() { return required("HEAD_DEFAULT"); }
    static const Skin& TORSO_DEFAULT() { return required("TORSO_DEFAULT"); }
    static const Skin& LEGS_DEFAULT() { return required("LEGS_DEFAULT"); }
    static const Skin& BOOTS_DEFAULT() { return required("BOOTS_DEFAULT"); }

private:
    static const Skin& required(std::string_view key);

    std::int32_t id_;
    const SkinType* skinType_;
    bool isDefault_;
    bool isPremium_;
};

} // namespace mrv
