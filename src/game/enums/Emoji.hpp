#pragma once

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"

#include <span>
#include <string_view>

namespace mrv {

/// The chat emoji. The name is the emoji's chat code; a chat line that is exactly a code shows as
/// the picture in the speaker's cloud. The style names are the theme's texture names of the
/// picture and of its small icon.
class Emoji final : public Enum {
public:
    static const Emoji CONFUSE;
    static const Emoji CRY;
    static const Emoji DEAD;
    static const Emoji DEVIL;
    static const Emoji DIEBITCH;
    static const Emoji HITMAN;
    static const Emoji KISS;
    static const Emoji KNOCKDOWN;
    static const Emoji LOVE;
    static const Emoji MONEY;
    static const Emoji REVENGE;
    static const Emoji ROFL;
    static const Emoji SAD;
    static const Emoji SLEEPY;
    static const Emoji WOOHOO;

    constexpr std::string_view styleName() const { return styleName_; }
    constexpr std::string_view iconStyleName() const { return iconStyleName_; }

    /// Every member, for lookups.
    static const EnumRegistry<Emoji>& all();
    /// The picker's order.
    static std::span<const Emoji* const> list();
    /// A member of the positive list, which bots send after a kill; `unitRandom` is a draw from
    /// [0, 1) of the caller's random source.
    static const Emoji& positiveEmoji(double unitRandom);
    /// The emoji with that code, or CONFUSE (logged on the debug channel).
    static const Emoji& fromName(std::string_view code);
    static bool contains(std::string_view code);

private:
    constexpr Emoji(std::string_view code, std::string_view styleName, std::string_view iconStyleName)
        : Enum(code)
        , styleName_(styleName)
        , iconStyleName_(iconStyleName) {}

    std::string_view styleName_;
    std::string_view iconStyleName_;
};

// clang-format off
inline constexpr Emoji Emoji::CONFUSE{":confuse:", "Ingame/Emoji/emoji/confuse-emoji.png", "Ingame/Emoji/icons/confuse-emoji-icon.png"};
inline constexpr Emoji Emoji::CRY{":cry:", "Ingame/Emoji/emoji/cry-emoji.png", "Ingame/Emoji/icons/cry-emoji-icon.png"};
inline constexpr Emoji Emoji::DEAD{":dead:", "Ingame/Emoji/emoji/dead-emoji.png", "Ingame/Emoji/icons/dead-emoji-icon.png"};
inline constexpr Emoji Emoji::DEVIL{":devil:", "Ingame/Emoji/emoji/devil-emoji.png", "Ingame/Emoji/icons/devil-emoji-icon.png"};
inline constexpr Emoji Emoji::DIEBITCH{":diebitch:", "Ingame/Emoji/emoji/diebitch-emoji.png", "Ingame/Emoji/icons/diebitch-emoji-icon.png"};
inline constexpr Emoji Emoji::HITMAN{":hitman:", "Ingame/Emoji/emoji/hitman-emoji.png", "Ingame/Emoji/icons/hitman-emoji-icon.png"};
inline constexpr Emoji Emoji::KISS{":kiss:", "Ingame/Emoji/emoji/kiss-emoji.png", "Ingame/Emoji/icons/kiss-emoji-icon.png"};
inline constexpr Emoji Emoji::KNOCKDOWN{":knockdown:", "Ingame/Emoji/emoji/knockdown-emoji.png", "Ingame/Emoji/icons/knockdown-emoji-icon.png"};
inline constexpr Emoji Emoji::LOVE{":love:", "Ingame/Emoji/emoji/love-emoji.png", "Ingame/Emoji/icons/love-emoji-icon.png"};
inline constexpr Emoji Emoji::MONEY{":money:", "Ingame/Emoji/emoji/money-emoji.png", "Ingame/Emoji/icons/money-emoji-icon.png"};
inline constexpr Emoji Emoji::REVENGE{":revenge:", "Ingame/Emoji/emoji/revenge-emoji.png", "Ingame/Emoji/icons/revenge-emoji-icon.png"};
inline constexpr Emoji Emoji::ROFL{":rofl:", "Ingame/Emoji/emoji/rofl-emoji.png", "Ingame/Emoji/icons/rofl-emoji-icon.png"};
inline constexpr Emoji Emoji::SAD{":sad:", "Ingame/Emoji/emoji/sad-emoji.png", "Ingame/Emoji/icons/sad-emoji-icon.png"};
inline constexpr Emoji Emoji::SLEEPY{":sleepy:", "Ingame/Emoji/emoji/sleepy-emoji.png", "Ingame/Emoji/icons/sleepy-emoji-icon.png"};
inline constexpr Emoji Emoji::WOOHOO{":woohoo:", "Ingame/Emoji/emoji/woohoo-emoji.png", "Ingame/Emoji/icons/woohoo-emoji-icon.png"};
// clang-format on

} // namespace mrv
