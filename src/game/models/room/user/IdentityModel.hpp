#pragma once
// Who a room user is: id, nickname and team. The team is the one part that changes in play; the two team
// messages drive the score displays and the bot control that waits for a team answer.

#include "game/models/AppObjectModel.hpp"

#include <memory>
#include <optional>
#include <string>

namespace mrv {

class Team;

struct IdentityModelMessage {
    static constexpr MessageType TEAM_CHANGED{"TEAM_CHANGED"};
    static constexpr MessageType TEAM_SPECIFIED{"TEAM_SPECIFIED"};
};

/// The identity part of a room-user record: "id", "nickname", "team".
class IdentityVo final : public AbstractVo {
public:
    /// Without JSON: id 0, no nick, NOT_SPECIFIED.
    IdentityVo();
    /// A team id that names no team gives none.
    explicit IdentityVo(Json json);
    IdentityVo(int id, std::optional<std::string> nick, const Team* team);

    int id() const { return id_; }
    const std::optional<std::string>& nick() const { return nick_; }
    const Team* team() const { return team_; }

private:
    int id_ = 0;
    std::optional<std::string> nick_;
    const Team* team_;
};

struct IdentityVoBuilder {
    int id = 0;
    std::optional<std::string> nick;
    const Team* team;

    IdentityVoBuilder();
    std::shared_ptr<const IdentityVo> build() const;
};

class IdentityModel final : public AppObjectModel {
public:
    explicit IdentityModel(std::shared_ptr<const IdentityVo> data);

    int id() const { return id_; }
    const std::optional<std::string>& nick() const { return nick_; }
    /// None when the record named a team that does not exist: such a user counts for no side.
    const Team* team() const { return team_; }
    /// A user without a team is written as team 0.
    Json json() const;

    /// TEAM_CHANGED on a change, then TEAM_SPECIFIED in every case: a team answer is awaited whatever it says.
    IdentityModel& setTeam(const Team* team);

    void init() override;

private:
    std::shared_ptr<const IdentityVo> data_;
    int id_ = 0;
    std::optional<std::string> nick_;
    const Team* team_ = nullptr;
};

using IIdentityModel = IdentityModel;
using IIdentityModelImmutable = const IdentityModel;

} // namespace mrv
