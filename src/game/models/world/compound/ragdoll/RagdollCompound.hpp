#pragma once
// The limp body a fighter leaves when it dies: a compound of body parts held by joints, one per fighter,
// found by the fighter's user id.

#include "game/models/world/compound/CompoundModel.hpp"

#include <cstdint>

namespace mrv {

class RagdollCompound : public CompoundModel {
public:
    using CompoundModel::CompoundModel;

    std::int32_t userId() const { return userId_; }
    RagdollCompound& setUserId(std::int32_t value) {
        userId_ = value;
        return *this;
    }
    /// Puts the parts back to their initial place; a ragdoll in the space stays there.
    RagdollCompound& hide() {
        resetPositionToInitial();
        return *this;
    }

private:
    std::int32_t userId_ = 0;
};

using IRagdollCompound = RagdollCompound;
using IRagdollCompoundImmutable = const RagdollCompound;

} // namespace mrv
