// Lookups of the fixed gameplay enumerations.

#include "core/common/EnumError.hpp"
#include "game/enums/AccuracyEnums.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/ClientTrustedAchievement.hpp"
#include "game/enums/Emoji.hpp"
#include "game/enums/MultiKill.hpp"
#include "game/enums/WeaponSkill.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace mrv {

// The registry is built on the first call and then shared. It holds the addresses of static
// constants, so its pointers stay valid for the whole run.
const EnumRegistry<BodyPart>& BodyPart::all() {
    // From the head down: the order in which shape ids are matched.
    static const EnumRegistry<BodyPart> registry{&HEAD, &TORSO, &LEGS};
    return registry;
}

const BodyPart& BodyPart::fromId(std::int32_t id) {
    // A hit returns the shared constant itself. A miss must leave through the throwing helper,
    // because no return statement follows it.
    if (const BodyPart* part = all().findById(id)) return *part;
    throwInvalidEnumId(id);
}

const BodyPart& BodyPart::fromShapeId(std::string_view shapeId) {
    // Tries the parts in registry order and returns at the first list holding the exact id, so an
    // id listed under two parts would resolve to the earlier one.
    for (const BodyPart* part : all().members()) {
        const auto shapes = part->shapeIdList();
        if (std::find(shapes.begin(), shapes.end(), shapeId) != shapes.end()) return *part;
    }
    throw EnumError("Invalid body part shape name: " + std::string(shapeId));
}

const EnumRegistry<AccuracyType>& AccuracyType::all() {
    static const EnumRegistry<AccuracyType> registry{&MAX_TO_MIN, &MIN_TO_MAX, &MIN, &MAX};
    return registry;
}

// An unknown name gives null instead of an exception; WeaponCategory::populate stores that null as
// "no accuracy type".
const AccuracyType* AccuracyType::fromName(std::string_view name) { return all().findByName(name); }

namespace {
// The order handed out by list(). It holds the same fifteen members as the registry below, which
// is sorted by name, so a new emoji belongs in both.
constexpr const Emoji* displayEmoji[] = {&Emoji::WOOHOO,  &Emoji::ROFL,    &Emoji::SAD,       &Emoji::CRY,
                                         &Emoji::CONFUSE, &Emoji::DEAD,    &Emoji::DEVIL,     &Emoji::DIEBITCH,
                                         &Emoji::HITMAN,  &Emoji::KISS,    &Emoji::KNOCKDOWN, &Emoji::LOVE,
                                         &Emoji::MONEY,   &Emoji::REVENGE, &Emoji::SLEEPY};
constexpr const Emoji* positiveEmojiList[] = {&Emoji::WOOHOO,   &Emoji::ROFL,   &Emoji::DEVIL,
                                              &Emoji::DIEBITCH, &Emoji::HITMAN, &Emoji::KISS,
                                              &Emoji::LOVE,     &Emoji::MONEY,  &Emoji::REVENGE};
} // namespace

const EnumRegistry<Emoji>& Emoji::all() {
    static const EnumRegistry<Emoji> registry{&CONFUSE, &CRY,  &DEAD,      &DEVIL,  &DIEBITCH,
                                              &HITMAN,  &KISS, &KNOCKDOWN, &LOVE,   &MONEY,
                                              &REVENGE, &ROFL, &SAD,       &SLEEPY, &WOOHOO};
    return registry;
}

std::span<const Emoji* const> Emoji::list() { return displayEmoji; }

const Emoji& Emoji::positiveEmoji(double unitRandom) {
    constexpr int count = static_cast<int>(std::size(positiveEmojiList));
    // Scales the number to an index into the nine entries: 0.5 gives 4.5, floored to 4, which is
    // HITMAN. An input of exactly 1.0 would give 9, one past the end, so the clamp brings it back
    // to 8, REVENGE.
    const int index = std::clamp(toInt32(std::floor(unitRandom * count)), 0, count - 1);
    return *positiveEmojiList[index];
}

const Emoji& Emoji::fromName(std::string_view code) {
    // Unknown codes are logged and shown as CONFUSE, so the result alone can't tell a bad code
    // from a real CONFUSE; contains() can.
    if (const Emoji* emoji = all().findByName(code)) return *emoji;
    logd("Emoji", "Invalid emoji name: {}", code);
    return CONFUSE;
}

bool Emoji::contains(std::string_view code) { return all().findByName(code) != nullptr; }

const EnumRegistry<MultiKill>& MultiKill::all() {
    // Lookups see just what is listed here: a level defined in the header but left out would make
    // fromId throw for its id.
    static const EnumRegistry<MultiKill> registry{&NONE, &SINGLE, &DOUBLE, &MULTI, &MEGA, &ULTRA, &MONSTER};
    return registry;
}

const MultiKill& MultiKill::fromId(std::int32_t id) {
    if (const MultiKill* level = all().findById(id)) return *level;
    throwInvalidEnumId(id);
}

const EnumRegistry<ClientTrustedAchievement>& ClientTrustedAchievement::all() {
    static const EnumRegistry<ClientTrustedAchievement> registry{&AV_JUMPS_PER_ROUND, &AV_LAST_BULLET_KILL};
    return registry;
}

const ClientTrustedAchievement& ClientTrustedAchievement::fromId(std::int32_t id) {
    if (const ClientTrustedAchievement* achievement = all().findById(id)) return *achievement;
    // Throws the same exception type as the other id lookups here, but with a message that names
    // the achievement enumeration.
    throw EnumError("Invalid client trusted achievement enum id: " + std::to_string(id));
}

const EnumRegistry<WeaponSkill>& WeaponSkill::all() {
    static const EnumRegistry<WeaponSkill> registry{&DAMAGE, &SPREAD, &SHOT_INTERVAL, &RELOAD_TIME, &CAPACITY};
    return registry;
}

const WeaponSkill& WeaponSkill::fromId(std::int32_t id) {
    if (const WeaponSkill* skill = all().findById(id)) return *skill;
    throwInvalidEnumId(id);
}

} // namespace mrv
