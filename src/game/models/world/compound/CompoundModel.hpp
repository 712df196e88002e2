#pragma once
// A group of bodies and joints that enters and leaves the space as one piece, built from its record.

#include "game/models/world/container/PhysicsContainer.hpp"

#include <memory>

namespace mrv {

class PhysicsCompound;

class CompoundModel : public PhysicsContainer {
public:
    explicit CompoundModel(std::shared_ptr<const PhysicsContainerDataVo> data);
    ~CompoundModel() override;

    void init() override;

    bool isInSpace() const;
    /// The offset added to the template places of its bodies.
    double positionX() const { return positionX_; }
    double positionY() const { return positionY_; }
    /// Every body back in its template pose at the record's offset, at rest.
    virtual CompoundModel& resetPositionToInitial();
    /// Every body back in its template pose, at rest, moved by (x, y); nested compounds keep their own
    /// offset on top of it.
    CompoundModel& setPositionXY(double x, double y);
    /// Shifts every body and nested compound by the value from where they lie now.
    CompoundModel& setPositionX(double x);
    CompoundModel& setPositionY(double y);
    /// Every direct body gets that velocity; nested compounds are left alone.
    CompoundModel& setVelocityXY(double x, double y);

    PhysicsContainer& addBodyObject(const std::shared_ptr<BodyModel>& bodyObject) override;
    PhysicsContainer& addCompoundObject(const std::shared_ptr<CompoundModel>& compoundObject) override;

    // For the world's own classes.
    PhysicsCompound& compound() const { return *compound_; }

protected:
    void attachJointConstraints(JointModel& joint) override;
    void detachJointConstraints(JointModel& joint) override;
    void detachBody(BodyModel& body) override;
    void detachCompound(CompoundModel& compound) override;

private:
    void shift(double dx, double dy);

    std::unique_ptr<PhysicsCompound> compound_;
    double positionX_ = 0;
    double positionY_ = 0;
};

using ICompoundModel = CompoundModel;
using ICompoundModelImmutable = const CompoundModel;

} // namespace mrv
