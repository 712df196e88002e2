/*
 * Checks the lookups of the enums used during play, in which an unknown key is met in three ways:
 * an EnumError with a message, a null pointer, or a default member. Members are compared by
 * address, so a right name on a wrong object would fail. The emoji test also ties code, texture
 * paths and the draw of a positive emoji to one list, and the last test makes sure that no two
 * input actions send the same message.
 */
#include "core/common/EnumError.hpp"
#include "game/enums/AccuracyEnums.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/ClientTrustedAchievement.hpp"
#include "game/enums/Emoji.hpp"
#include "game/enums/Emotion.hpp"
#include "game/enums/ManipulatorAction.hpp"
#include "game/enums/MultiKill.hpp"
#include "game/enums/WeaponSkill.hpp"

#include <gtest/gtest.h>
#include <set>

namespace mrv {
namespace {

// Takes any callable and discards what it returns. Gives the message of an EnumError, or "no
// error" when the lookup succeeds.
template <typename F>
std::string enumErrorText(F lookup) {
    try {
        lookup();
    } catch (const EnumError& error) {
        return error.what();
    }
    return "no error";
}

TEST(PlayEnums, BodyPartByIdAndShape) {
    // The posture in front of the part does not count: crouch_head is the head. A shape that names
    // no part throws with a message of its own.
    EXPECT_EQ(&BodyPart::fromShapeId("crouch_head"), &BodyPart::HEAD);
    EXPECT_EQ(&BodyPart::fromShapeId("stay_torso"), &BodyPart::TORSO);
    EXPECT_EQ(&BodyPart::fromShapeId("legs"), &BodyPart::LEGS);
    EXPECT_EQ(enumErrorText([] { BodyPart::fromShapeId("arm"); }), "Invalid body part shape name: arm");
    EXPECT_EQ(&BodyPart::fromId(3), &BodyPart::HEAD);
    EXPECT_EQ(&BodyPart::fromId(1), &BodyPart::LEGS);
    EXPECT_EQ(enumErrorText([] { BodyPart::fromId(0); }), "Invalid enum id: 0");
    EXPECT_EQ(BodyPart::TORSO.name(), "torso");
}

TEST(PlayEnums, IdLookupsThrowForUnknownIds) {
    EXPECT_EQ(&MultiKill::fromId(6), &MultiKill::MONSTER);
    EXPECT_EQ(&MultiKill::fromId(0), &MultiKill::NONE);
    EXPECT_EQ(enumErrorText([] { MultiKill::fromId(7); }), "Invalid enum id: 7");
    EXPECT_EQ(&WeaponSkill::fromId(3), &WeaponSkill::SHOT_INTERVAL);
    EXPECT_EQ(enumErrorText([] { WeaponSkill::fromId(0); }), "Invalid enum id: 0");
    EXPECT_EQ(&ClientTrustedAchievement::fromId(28), &ClientTrustedAchievement::AV_LAST_BULLET_KILL);
    EXPECT_EQ(ClientTrustedAchievement::AV_JUMPS_PER_ROUND.observerClass(), "AvJumpsPerRound");
    // 27 lies just below the valid 28. This enum words its error differently from the common
    // "Invalid enum id" text.
    EXPECT_EQ(enumErrorText([] { ClientTrustedAchievement::fromId(27); }),
              "Invalid client trusted achievement enum id: 27");
    EXPECT_EQ(AccuracyType::fromName("MIN_TO_MAX"), &AccuracyType::MIN_TO_MAX);
    EXPECT_EQ(AccuracyType::fromName("min_to_max"), nullptr);
    EXPECT_EQ(Emotion::CRITICAL_HIT.name(), "critical");
}

TEST(PlayEnums, EmojiCodesListsAndTextures) {
    const auto list = Emoji::list();
    ASSERT_EQ(list.size(), 15u);
    EXPECT_EQ(list.front(), &Emoji::WOOHOO);
    EXPECT_EQ(list.back(), &Emoji::SLEEPY);
    // A set drops repeats, so 15 here as well means that no emoji is listed twice.
    const std::set<const Emoji*> distinct(list.begin(), list.end());
    EXPECT_EQ(distinct.size(), 15u);
    for (const Emoji* emoji : list) {
        const std::string_view code = emoji->name();
        // An ASSERT, because the cut below needs both colons: ":abc:" has 5 characters, and 3 of
        // them from index 1 give "abc", which goes into both texture paths.
        ASSERT_TRUE(code.size() > 2 && code.front() == ':' && code.back() == ':') << code;
        const std::string word(code.substr(1, code.size() - 2));
        EXPECT_EQ(emoji->styleName(), "Ingame/Emoji/emoji/" + word + "-emoji.png");
        EXPECT_EQ(emoji->iconStyleName(), "Ingame/Emoji/icons/" + word + "-emoji-icon.png");
        EXPECT_EQ(&Emoji::fromName(code), emoji);
        EXPECT_TRUE(Emoji::contains(code));
    }
    // An unknown code gives CONFUSE instead of throwing, so contains() is the way to tell a real
    // code from that fallback. The colons are part of the code.
    EXPECT_EQ(&Emoji::fromName(":wink:"), &Emoji::CONFUSE);
    EXPECT_FALSE(Emoji::contains(":wink:"));
    EXPECT_FALSE(Emoji::contains("confuse"));

    // The 6 of the 15 that must not be drawn, which leaves the 9 expected below.
    const std::set<const Emoji*> negative{&Emoji::SAD,  &Emoji::CRY,       &Emoji::CONFUSE,
                                          &Emoji::DEAD, &Emoji::KNOCKDOWN, &Emoji::SLEEPY};
    std::set<const Emoji*> drawn;
    // Steps evenly from 0 to just under 1. With equal shares, 9 emoji get about 10 of the 90 steps
    // each, so one that cannot be drawn shows in the count.
    for (int i = 0; i < 90; ++i)
        drawn.insert(&Emoji::positiveEmoji(i / 90.0));
    EXPECT_EQ(drawn.size(), 9u);
    for (const Emoji* emoji : drawn)
        EXPECT_EQ(negative.count(emoji), 0u) << emoji->name();
    EXPECT_EQ(&Emoji::positiveEmoji(0.0), &Emoji::WOOHOO);
    EXPECT_EQ(&Emoji::positiveEmoji(0.9999999), &Emoji::REVENGE);
    // 1.0 times 9 would be index 9, one past the last; the draw must stay on the final emoji.
    EXPECT_EQ(&Emoji::positiveEmoji(1.0), &Emoji::REVENGE);
}

TEST(PlayEnums, EveryInputActionHasItsOwnMessage) {
    const ManipulatorAction* actions[] = {
        &ManipulatorAction::RUN_LEFT,        &ManipulatorAction::RUN_RIGHT,  &ManipulatorAction::JUMP,
        &ManipulatorAction::CLIMB_UP,        &ManipulatorAction::CLIMB_DOWN, &ManipulatorAction::STOP_VERTICAL,
        &ManipulatorAction::STOP_HORIZONTAL, &ManipulatorAction::AIM,        &ManipulatorAction::AIM_CHECK,
        &ManipulatorAction::ATTACK,          &ManipulatorAction::RELOAD,     &ManipulatorAction::THROW_GRENADE,
        &ManipulatorAction::CROUCH,          &ManipulatorAction::STAY,       &ManipulatorAction::AIM_START,
        &ManipulatorAction::AIM_STOP,        &ManipulatorAction::CHAT,       &ManipulatorAction::CHANGE_WEAPON};
    // Collected by address: 18 actions must give 18 different messages, and a shared one would
    // make the set smaller.
    std::set<const MessageType*> messages;
    for (const ManipulatorAction* action : actions)
        messages.insert(&action->message());
    EXPECT_EQ(messages.size(), 18u);
    // A message of the same family that none of these actions sends.
    EXPECT_EQ(messages.count(&ManipulatorViewMessage::RAY_CAST), 0u);
    EXPECT_EQ(&ManipulatorAction::CROUCH.message(), &ManipulatorViewMessage::HEAVILY_DOWN);
    EXPECT_EQ(ManipulatorAction::STOP_VERTICAL.message().name(), "MOVEMENT_VERTICAL_BUTTON_RELEASED");
}

} // namespace
} // namespace mrv
