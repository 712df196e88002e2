#pragma once
// The lobby's other in-game-currency services: repairing an armour, spending a weapon's upgrade point, raising or
// lowering a character skill, and applying the balances the server sends. Each is a request and a handler of its
// JSON answer; the server decides, and the client applies only a successful answer, piece by piece: a piece the
// answer lacks changes nothing.

#include "devkit/social/SocialModel.hpp"
#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"
#include "game/models/user/UserModel.hpp"

namespace mrv {

/// Asks to repair the owned armour `itemId`; the screen's `priceSilver` serves the money guard only.
class RepairArmorCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<int> itemId{this, "itemId"};
};

/// Asks to raise the property `skillId` (a weapon-skill id) of the owned weapon `weaponId`.
class UpgradeWeaponCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<int> weaponId{this, "weaponId"};
    Autowired<int> skillId{this, "skillId"};
};

/// Raises or lowers the profile skill `skillId` (1 to 6). The profile's lists of usable items are refreshed
/// first: they are the baseline against which the answer's newly usable items are found.
class AbstractChangeSkillCommand : public AbstractCommunicatorCommand {
public:
    void execute() override;

protected:
    virtual std::int32_t action() const = 0;

private:
    Autowired<IUserModel> userModel{this};
    Autowired<ISocketRequestPrefixModel> prefixModel{this, orElse()};
    Autowired<int> skillId{this, "skillId"};
};

class IncSkillCommand final : public AbstractChangeSkillCommand {
public:
    static constexpr std::string_view ALIAS = "skill_inc";
    static constexpr std::string_view DESCRIPTION = "Increases profile skill. Params: id";

protected:
    std::int32_t action() const override;
};

class DecSkillCommand final : public AbstractChangeSkillCommand {
public:
    static constexpr std::string_view ALIAS = "skill_dec";
    static constexpr std::string_view DESCRIPTION = "Decreases profile skill. Params: id";

protected:
    std::int32_t action() const override;
};

/// A repaired armour: its silver (when given) and the armour record.
class HandleRepairArmorResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
};

/// An upgraded weapon: its levels and values from the answer, one upgrade point less, a save and a social event.
class HandleUpgradeWeaponResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
    Autowired<ISocialModel> socialModel{this, orElse()};
};

/// A changed skill: silver, skill points, the six skills, max health, the newly usable items, the weapons' values
/// and a save.
class HandleSkillChangeResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
};

/// Compares the answer's balances with the client's and only logs a difference.
class HandleBalanceChangeResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModelImmutable> userModel{this};
};

/// Both balances from the answer's "user"; a balance the answer lacks is left alone.
class HandleGetMoneyResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
};

} // namespace mrv
