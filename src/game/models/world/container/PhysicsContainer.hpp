#pragma once
// A container of body, joint and compound models built from a container record: the base of the world
// and of compounds such as ragdolls. Its members are its child models; it passes no message down to them.

#include "game/models/base/AppModelBases.hpp"
#include "game/models/world/container/PhysicsContainerDataVo.hpp"

#include <memory>
#include <string>
#include <vector>

namespace mrv {

class BodyModel;
class JointModel;
class CompoundModel;

class PhysicsContainer : public AbstractAppObjectModelImmutable {
public:
    explicit PhysicsContainer(std::shared_ptr<const PhysicsContainerDataVo> data);
    ~PhysicsContainer() override;

    void init() override;

    const std::shared_ptr<const PhysicsContainerDataVo>& data() const { return data_; }
    std::shared_ptr<const BodyModel> bodyObjectByIdImmutable(const std::string& id) const;
    const std::vector<std::shared_ptr<const BodyModel>>& bodyObjectListImmutable() const { return bodiesImmutable_; }
    const std::vector<std::shared_ptr<JointModel>>& jointObjectListImmutable() const { return joints_; }

    /// Steps every registered body, in registration order.
    virtual void interact(double timePassed);
    std::shared_ptr<BodyModel> bodyObjectById(const std::string& id) const;
    virtual PhysicsContainer& addBodyObject(const std::shared_ptr<BodyModel>& bodyObject);
    virtual PhysicsContainer& removeBodyObject(const std::shared_ptr<BodyModel>& bodyObject, bool dispose = true);
    /// Connects the joint to the first two registered bodies its ids name, then registers it; a joint
    /// that finds fewer than two is registered unconnected.
    virtual PhysicsContainer& addJointObject(const std::shared_ptr<JointModel>& jointObject);
    virtual PhysicsContainer& removeJointObject(const std::shared_ptr<JointModel>& jointObject, bool dispose = true);
    virtual PhysicsContainer& addCompoundObject(const std::shared_ptr<CompoundModel>& compoundObject);
    virtual PhysicsContainer& removeCompoundObject(const std::shared_ptr<CompoundModel>& compoundObject,
                                                   bool dispose = true);

    void dispatchMessageToChildren(Message&) override {}
    void disposeWithAllChildren() override;

protected:
    const std::vector<std::shared_ptr<BodyModel>>& bodyObjectList() const { return bodies_; }
    const std::vector<std::shared_ptr<JointModel>>& jointObjectList() const { return joints_; }
    const std::vector<std::shared_ptr<CompoundModel>>& compoundObjectList() const { return compounds_; }

    // Where the members' engine parts go: the world's space, or a compound's engine compound.
    virtual void attachJointConstraints(JointModel&) {}
    virtual void detachJointConstraints(JointModel&) {}
    virtual void detachBody(BodyModel&) {}
    virtual void detachCompound(CompoundModel&) {}

private:
    std::shared_ptr<const PhysicsContainerDataVo> data_;
    std::vector<std::shared_ptr<BodyModel>> bodies_;
    /// The bodies of the step under way; kept so that a step allocates nothing.
    std::vector<std::shared_ptr<BodyModel>> stepping_;
    std::vector<std::shared_ptr<const BodyModel>> bodiesImmutable_;
    std::vector<std::shared_ptr<JointModel>> joints_;
    std::vector<std::shared_ptr<CompoundModel>> compounds_;
};

using IPhysicsContainer = PhysicsContainer;
using IPhysicsContainerImmutable = const PhysicsContainer;

} // namespace mrv
