#pragma once
// The limp body a fighter leaves when it dies: a compound of seventeen body parts held by joints, one per
// fighter, found by the fighter's user id. It is mirrored by flipping its joints' angle limits (the views
// mirror the pictures), hidden by putting it back in its template pose, and pushed through its head,
// torso and legs.

#include "game/models/world/compound/CompoundModel.hpp"
#include "game/models/world/vec/Vector2.hpp"

#include <cstdint>

namespace mrv {

class BodyModel;
class BodyPart;

class RagdollCompound : public CompoundModel {
public:
    static constexpr const char* HEAD_ID = "head";
    static constexpr const char* TORSO_ID = "torso_p2";
    static constexpr const char* LEGS_ID = "leg1_p1";

    using CompoundModel::CompoundModel;

    std::int32_t userId() const { return userId_; }
    bool directionIsLeft() const { return directionIsLeft_; }
    /// Null when the template lacks the part.
    const BodyModel* torsoImmutable() const { return torso_; }
    const BodyModel* headImmutable() const { return head_; }
    BodyModel* torso() const { return torso_; }
    BodyModel* head() const { return head_; }
    /// Registered with a world: the pool's busy test.
    bool isBusy() const { return parent() != nullptr; }

    RagdollCompound& setUserId(std::int32_t value) {
        userId_ = value;
        return *this;
    }
    /// Faces the other way: every joint's angle limits (min, max) become (-max, -min).
    RagdollCompound& flipHorizontal();
    /// Every part back in the template pose and place, at rest; a ragdoll in the space stays there.
    RagdollCompound& hide() {
        resetPositionToInitial();
        return *this;
    }
    RagdollCompound& show() { return *this; }
    /// The impulse (x, y) turned to `angle` (its length kept), given to that part.
    RagdollCompound& impulseToHead(double x, double y, double angle);
    RagdollCompound& impulseToTorso(double x, double y, double angle);
    RagdollCompound& impulseToLegs(double x, double y, double angle);
    /// Head, torso or legs; any other part does nothing.
    RagdollCompound& impulseToBodyPart(const BodyPart* part, double x, double y, double angle);

    PhysicsContainer& addBodyObject(const std::shared_ptr<BodyModel>& bodyObject) override;
    PhysicsContainer& removeBodyObject(const std::shared_ptr<BodyModel>& bodyObject, bool dispose = true) override;

private:
    void impulse(BodyModel* part, double x, double y, double angle);

    std::int32_t userId_ = 0;
    bool directionIsLeft_ = false;
    BodyModel* head_ = nullptr;
    BodyModel* torso_ = nullptr;
    BodyModel* legs_ = nullptr;
    Vector2 impulseVec_;
};

using IRagdollCompound = RagdollCompound;
using IRagdollCompoundImmutable = const RagdollCompound;

} // namespace mrv
