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

    bool isInSpace() const;
    /// Puts every body back where its record places it, at rest.
    virtual CompoundModel& resetPositionToInitial();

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
    std::unique_ptr<PhysicsCompound> compound_;
};

using ICompoundModel = CompoundModel;
using ICompoundModelImmutable = const CompoundModel;

} // namespace mrv
