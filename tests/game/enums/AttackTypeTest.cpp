/*
 * Feeds a JSON table of attack types to the enum and checks its lookups, its defaults for absent
 * fields and its refusal of bad tables. The members come from populate(), so each test calls it
 * before reading any. The result is shared static state: a good read replaces what the lookups
 * return, while a bad one throws and leaves the earlier members in place. References taken before
 * a second read keep their old values.
 */
#include "game/enums/AttackType.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace mrv {
namespace {

// The shipped table, in the shipped order.
const char* const shippedFile = R"({
  "MELEE": {"id": 4, "name": "melee", "isExplosive": false, "explodeOnTouch": false, "explosionEffectName": "normal", "flySpeed": 0},
  "ROCKET": {"id": 3, "name": "rocket", "isExplosive": true, "explodeOnTouch": true, "explosionEffectName": "normal", "flySpeed": 150},
  "UNARMED": {"id": 0, "name": "unarmed", "isExplosive": false, "explodeOnTouch": false, "explosionEffectName": "normal", "flySpeed": 0},
  "LAUNCHER_GRENADE": {"id": 2, "name": "launcher_grenade", "isExplosive": true, "explodeOnTouch": false, "explosionEffectName": "normal", "flySpeed": 60},
  "HW_GRENADE": {"id": 4, "name": "hw_grenade", "isExplosive": true, "explodeOnTouch": false, "explosionEffectName": "normal", "flySpeed": 70},
  "SNOW_BLASTER_GRENADE": {"id": 5, "name": "snow_blaster_grenade", "isExplosive": true, "explodeOnTouch": true, "explosionEffectName": "snow", "flySpeed": 65},
  "HAND_GRENADE": {"id": 1, "name": "hand_grenade", "isExplosive": true, "explodeOnTouch": false, "explosionEffectName": "normal", "flySpeed": 50}
})";

// Parses anew on each call, so a test can edit its copy without touching the next one. The
// dereference relies on the text being valid JSON.
Json shipped() { return *parseJson(shippedFile); }

TEST(AttackType, LookupsAfterPopulate) {
    AttackType::populate(shipped());

    const AttackType& rocket = AttackType::ROCKET();
    EXPECT_EQ(AttackType::fromName("rocket"), &rocket);
    // Names and keys are separate lookups and case counts: "rocket" is the name, "ROCKET" the key.
    EXPECT_EQ(AttackType::fromName("ROCKET"), nullptr);
    EXPECT_EQ(AttackType::fromKey("ROCKET"), &rocket);
    EXPECT_EQ(rocket.id(), 3);
    EXPECT_TRUE(rocket.isExplosive());
    EXPECT_TRUE(rocket.explodeOnTouch());
    EXPECT_EQ(rocket.flySpeed(), 150);
    EXPECT_EQ(AttackType::SNOW_BLASTER_GRENADE().explosionEffectName(), "snow");

    // Id 4 is shared by melee and the hand-held weapon's grenade: the later entry holds it.
    EXPECT_EQ(&AttackType::fromId(4), &AttackType::HW_GRENADE());
    EXPECT_EQ(&AttackType::fromId(0), &AttackType::UNARMED());

    // An unknown id does not throw here: it gives the hand grenade, which shows its own id 1 and
    // not the 9 asked for.
    const AttackType& fallback = AttackType::fromId(9);
    EXPECT_EQ(&fallback, &AttackType::HAND_GRENADE());
    EXPECT_EQ(fallback.id(), 1);
    EXPECT_EQ(fallback.name(), "hand_grenade");
    EXPECT_EQ(fallback.flySpeed(), 50);
}

TEST(AttackType, AbsentFieldsReadAsNone) {
    Json file = shipped();
    // Replaces the whole entry, so the four other fields are absent rather than merely false or 0.
    // The effect name then has no value, and the rest read as false and 0.
    file["MELEE"] = {{"id", 4}, {"name", "melee"}};
    AttackType::populate(file);
    const AttackType& melee = AttackType::MELEE();
    EXPECT_FALSE(melee.isExplosive());
    EXPECT_FALSE(melee.explodeOnTouch());
    EXPECT_FALSE(melee.explosionEffectName().has_value());
    EXPECT_EQ(melee.flySpeed(), 0);
}

TEST(AttackType, BadFilesThrowAndKeepTheMembers) {
    AttackType::populate(shipped());
    const AttackType& rocket = AttackType::ROCKET();

    Json missingKey = shipped();
    missingKey.erase("HAND_GRENADE");
    // Changes a valid field as well, so a read that stored entries before noticing the missing one
    // would show a speed of 1 instead of 150.
    missingKey["ROCKET"]["flySpeed"] = 1;
    Json textId = shipped();
    textId["ROCKET"]["id"] = "3";
    Json noName = shipped();
    noName["ROCKET"].erase("name");
    Json entryNoObject = shipped();
    entryNoObject["ROCKET"] = 3;
    for (const Json& bad : {missingKey, textId, noName, entryNoObject, Json::array(), Json()}) {
        EXPECT_THROW(AttackType::populate(bad), std::runtime_error) << bad.dump();
        // The address is the same as before, so a failed read has not even rebuilt the member.
        EXPECT_EQ(&AttackType::ROCKET(), &rocket);
        EXPECT_EQ(AttackType::ROCKET().flySpeed(), 150);
    }

    // A second read replaces the lookups; members handed out earlier stay valid.
    Json faster = shipped();
    faster["ROCKET"]["flySpeed"] = 200;
    AttackType::populate(faster);
    EXPECT_EQ(AttackType::ROCKET().flySpeed(), 200);
    EXPECT_EQ(rocket.flySpeed(), 150);
    EXPECT_EQ(rocket.name(), "rocket");
    // The new member takes the old one's place in the list, which names each member once.
    const auto& members = AttackType::all().members();
    // Two rockets now exist, the old at 150 and the new at 200; a count of 2 would mean that the
    // list had kept both.
    EXPECT_EQ(std::count_if(members.begin(), members.end(), [](const AttackType* m) { return m->name() == "rocket"; }),
              1);
    EXPECT_NE(std::find(members.begin(), members.end(), &AttackType::ROCKET()), members.end());
}

} // namespace
} // namespace mrv
