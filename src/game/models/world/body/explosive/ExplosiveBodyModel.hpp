#pragma once
// A pooled projectile body (grenades, shells, rockets): launched by one fighter in one attack, found by
// the attack's id while it flies.

#include "game/models/world/body/BodyModel.hpp"

#include <cstdint>

namespace mrv {

class ExplosiveBodyModel : public BodyModel {
public:
    using BodyModel::BodyModel;

    std::int32_t attackId() const { return attackId_; }
    std::int32_t attackerId() const { return attackerId_; }
    ExplosiveBodyModel& setAttackId(std::int32_t value) {
        attackId_ = value;
        return *this;
    }
    ExplosiveBodyModel& setAttackerId(std::int32_t value) {
        attackerId_ = value;
        return *this;
    }

private:
    std::int32_t attackId_ = 0;
    std::int32_t attackerId_ = 0;
};

using IExplosiveBodyModel = ExplosiveBodyModel;
using IExplosiveBodyModelImmutable = const ExplosiveBodyModel;

} // namespace mrv
