/*
 * Holds a room user's id, nickname and team, first as an immutable record and then as a model. The
 * model's fields stay at their defaults until init() copies the record; afterwards only the team
 * can change.
 */
#include "game/models/room/user/IdentityModel.hpp"

#include "game/enums/Team.hpp"

namespace mrv {

IdentityVo::IdentityVo()
    : team_(&Team::NOT_SPECIFIED) {}

IdentityVo::IdentityVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    id_ = r.int32("id");
    // A missing or non-text nickname stays unset, which differs from an empty one.
    if (r.at("nickname").is_string()) nick_ = r.str("nickname");
    team_ = Team::fromId(r.int32("team"));
}

IdentityVo::IdentityVo(int id, std::optional<std::string> nick, const Team* team)
    : id_(id)
    , nick_(std::move(nick))
    , team_(team) {}

IdentityVoBuilder::IdentityVoBuilder()
    : team(&Team::NOT_SPECIFIED) {}

std::shared_ptr<const IdentityVo> IdentityVoBuilder::build() const {
    return std::make_shared<const IdentityVo>(id, nick, team);
}

// Null gives a default record, so init() can dereference it.
IdentityModel::IdentityModel(std::shared_ptr<const IdentityVo> data)
    : data_(data ? std::move(data) : std::make_shared<const IdentityVo>()) {}

void IdentityModel::init() {
    AppObjectModel::init();
    id_ = data_->id();
    nick_ = data_->nick();
    team_ = data_->team();
}

Json IdentityModel::json() const {
    // An unset nickname is written as JSON null, which the record constructor reads back as unset.
    return Json{{"id", id_}, {"nickname", nick_ ? Json(*nick_) : Json()}, {"team", team_ ? team_->id() : 0}};
}

IdentityModel& IdentityModel::setTeam(const Team* team) {
    // Teams are compared by address, and null is accepted as no team.
    if (team != team_) {
        team_ = team;
        notify(IdentityModelMessage::TEAM_CHANGED);
    }
    notify(IdentityModelMessage::TEAM_SPECIFIED);
    return *this;
}

} // namespace mrv
