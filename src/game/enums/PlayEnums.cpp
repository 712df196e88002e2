// Lookups of the fixed gameplay enumerations.

#include "core/common/EnumLookup.hpp"
#include "game/enums/AccuracyEnums.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/ClientTrustedAchievement.hpp"
#include "game/enums/Emoji.hpp"
#include "game/enums/MultiKill.hpp"
#include "game/enums/WeaponSkill.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <string>

namespace mrv {

namespace {
constexpr const BodyPart* bodyParts[] = {&BodyPart::HEAD, &BodyPart::TORSO, &BodyPart::LEGS};

constexpr const Emoji* allEmoji[] = {&Emoji::CONFUSE, &Emoji::CRY,  &Emoji::DEAD,      &Emoji::DEVIL,  &Emoji::DIEBITCH,
                                     &Emoji::HITMAN,  &Emoji::KISS, &Emoji::KNOCKDOWN, &Emoji::LOVE,   &Emoji::MONEY,
                                     &Emoji::REVENGE, &Emoji::ROFL, &Emoji::SAD,       &Emoji::SLEEPY, &Emoji::WOOHOO};
constexpr const Emoji* displayEmoji[] = {&Emoji::WOOHOO,  &Emoji::ROFL,    &Emoji::SAD,       &Emoji::CRY,
                                         &Emoji::CONFUSE, &Emoji::DEAD,    &Emoji::DEVIL,     &Emoji::DIEBITCH,
                                         &Emoji::HITMAN,  &Emoji::KISS,    &Emoji::KNOCKDOWN, &Emoji::LOVE,
                                         &Emoji::MONEY,   &Emoji::REVENGE, &Emoji::SLEEPY};
constexpr const Emoji* positiveEmojiList[] = {&Emoji::WOOHOO,   &Emoji::ROFL,   &Emoji::DEVIL,
                                              &Emoji::DIEBITCH, &Emoji::HITMAN, &Emoji::KISS,
                                              &Emoji::LOVE,     &Emoji::MONEY,  &Emoji::REVENGE};
} // namespace

const BodyPart& BodyPart::fromId(std::int32_t id) {
    if (const BodyPart* part = findEnumById<BodyPart>(bodyParts, id)) return *part;
    throwInvalidEnumId(id);
}

const BodyPart& BodyPart::fromShapeId(std::string_view shapeId) {
    for (const BodyPart* part : bodyParts) {
        const auto shapes = part->shapeIdList();
        if (std::find(shapes.begin(), shapes.end(), shapeId) != shapes.end()) return *part;
    }
    throw EnumError("Invalid body part shape name: " + std::string(shapeId));
}

const AccuracyType* AccuracyType::fromName(std::string_view name) {
    static constexpr const AccuracyType* values[] = {&MAX_TO_MIN, &MIN_TO_MAX, &MIN, &MAX};
    return findEnumByName<AccuracyType>(values, name);
}

std::span<const Emoji* const> Emoji::list() { return displayEmoji; }

const Emoji& Emoji::positiveEmoji(double unitRandom) {
    constexpr int count = static_cast<int>(std::size(positiveEmojiList));
    const int index = std::clamp(toInt32(std::floor(unitRandom * count)), 0, count - 1);
    return *positiveEmojiList[index];
}

const Emoji& Emoji::fromName(std::string_view code) {
    if (const Emoji* emoji = findEnumByName<Emoji>(allEmoji, code)) return *emoji;
    logd("Emoji", "Invalid emoji name: {}", code);
    return CONFUSE;
}

bool Emoji::contains(std::string_view code) { return findEnumByName<Emoji>(allEmoji, code) != nullptr; }

const MultiKill& MultiKill::fromId(std::int32_t id) {
    static constexpr const MultiKill* values[] = {&NONE, &SINGLE, &DOUBLE, &MULTI, &MEGA, &ULTRA, &MONSTER};
    if (const MultiKill* level = findEnumById<MultiKill>(values, id)) return *level;
    throwInvalidEnumId(id);
}

const ClientTrustedAchievement& ClientTrustedAchievement::fromId(std::int32_t id) {
    static constexpr const ClientTrustedAchievement* values[] = {&AV_JUMPS_PER_ROUND, &AV_LAST_BULLET_KILL};
    if (const ClientTrustedAchievement* achievement = findEnumById<ClientTrustedAchievement>(values, id))
        return *achievement;
    throw EnumError("Invalid client trusted achievement enum id: " + std::to_string(id));
}

const WeaponSkill& WeaponSkill::fromId(std::int32_t id) {
    static constexpr const WeaponSkill* values[] = {&DAMAGE, &SPREAD, &SHOT_INTERVAL, &RELOAD_TIME, &CAPACITY};
    if (const WeaponSkill* skill = findEnumById<WeaponSkill>(values, id)) return *skill;
    throwInvalidEnumId(id);
}

} // namespace mrv
