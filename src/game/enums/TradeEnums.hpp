/*
 * Defines three closed sets of constants used when items are bought, rented, sold or equipped.
 * Currency and BusinessOperationType carry just a name, while RentOption adds the number that goes
 * into a request. The constructors are private and the definitions constexpr, so the members exist
 * before any run-time initialiser needs them.
 */
#pragma once
// The enumerations of prices and inventory operations: currencies, rent terms and the operations
// that wait for the server's answer.

#include "core/common/Enum.hpp"

#include <cstdint>

namespace mrv {

class Currency final : public Enum {
public:
    static const Currency SILVER;
    static const Currency GOLD;

private:
    constexpr explicit Currency(std::string_view name)
        : Enum(name) {}
};

inline constexpr Currency Currency::SILVER{"SILVER"};
inline constexpr Currency Currency::GOLD{"GOLD"};

/// A rent term; `id` is what a rent request carries as "rentOption".
class RentOption final : public Enum {
public:
    static const RentOption FOR_1_DAY;
    static const RentOption FOR_5_DAYS;
    static const RentOption FOR_30_DAYS;
    static const RentOption FOREVER;

    constexpr std::int32_t id() const { return id_; }

private:
    constexpr RentOption(std::string_view name, std::int32_t id)
        : Enum(name)
        , id_(id) {}

    std::int32_t id_;
};

// The ids number the terms and are not lengths in days: FOR_5_DAYS is sent as 2 and FOR_30_DAYS as
// 3. Each id is written out, so reordering these lines changes nothing, but changing a number
// changes what a rent request asks for.
inline constexpr RentOption RentOption::FOR_1_DAY{"FOR_1_DAY", 1};
inline constexpr RentOption RentOption::FOR_5_DAYS{"FOR_5_DAYS", 2};
inline constexpr RentOption RentOption::FOR_30_DAYS{"FOR_30_DAYS", 3};
inline constexpr RentOption RentOption::FOREVER{"FOREVER", 4};

/// An inventory operation in flight; analytics names its events after the lower-cased name.
class BusinessOperationType final : public Enum {
public:
    // The item kinds don't share one set of operations: armor and weapons can be rented, sold,
    // equipped and unequipped, artifacts rented and sold, skins rented and equipped.
    static const BusinessOperationType RENT_ARMOR;
    static const BusinessOperationType RENT_WEAPON;
    static const BusinessOperationType RENT_ARTIFACT;
    static const BusinessOperationType SELL_WEAPON;
    static const BusinessOperationType SELL_ARMOR;
    static const BusinessOperationType SELL_ARTIFACT;
    static const BusinessOperationType RENT_SKIN;
    static const BusinessOperationType EQUIP_ARMOR;
    static const BusinessOperationType EQUIP_WEAPON;
    static const BusinessOperationType UNEQUIP_ARMOR;
    static const BusinessOperationType UNEQUIP_WEAPON;
    static const BusinessOperationType EQUIP_SKIN;

private:
    constexpr explicit BusinessOperationType(std::string_view name)
        : Enum(name) {}
};

// The string, not the C++ identifier, is what analytics lower-cases, so RENT_ARMOR is reported
// under "rent_armor". Editing a string here would rename its events.
inline constexpr BusinessOperationType BusinessOperationType::RENT_ARMOR{"RENT_ARMOR"};
inline constexpr BusinessOperationType BusinessOperationType::RENT_WEAPON{"RENT_WEAPON"};
inline constexpr BusinessOperationType BusinessOperationType::RENT_ARTIFACT{"RENT_ARTIFACT"};
inline constexpr BusinessOperationType BusinessOperationType::SELL_WEAPON{"SELL_WEAPON"};
inline constexpr BusinessOperationType BusinessOperationType::SELL_ARMOR{"SELL_ARMOR"};
inline constexpr BusinessOperationType BusinessOperationType::SELL_ARTIFACT{"SELL_ARTIFACT"};
inline constexpr BusinessOperationType BusinessOperationType::RENT_SKIN{"RENT_SKIN"};
inline constexpr BusinessOperationType BusinessOperationType::EQUIP_ARMOR{"EQUIP_ARMOR"};
inline constexpr BusinessOperationType BusinessOperationType::EQUIP_WEAPON{"EQUIP_WEAPON"};
inline constexpr BusinessOperationType BusinessOperationType::UNEQUIP_ARMOR{"UNEQUIP_ARMOR"};
inline constexpr BusinessOperationType BusinessOperationType::UNEQUIP_WEAPON{"UNEQUIP_WEAPON"};
inline constexpr BusinessOperationType BusinessOperationType::EQUIP_SKIN{"EQUIP_SKIN"};

} // namespace mrv
