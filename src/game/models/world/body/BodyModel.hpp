#pragma once
// One rigid body of the world, built from its record with its shape models: the ground, the parts of
// compounds and, through the controllable body, fighters, projectiles and props. It moves, pushes and
// converts, keeps velocities that persist from step to step, switches shapes on and off, and takes the
// contacts the world reports, keeping the latest and calling hooks that subclasses fill.

#include "game/models/base/AppModelBases.hpp"
#include "game/models/world/body/BodyDataVo.hpp"
#include "game/models/world/body/LatestInteractionDataVo.hpp"
#include "game/models/world/shape/ShapeModel.hpp"
#include "game/models/world/vec/Vector2.hpp"
#include "platform/physics/PhysicsTypes.hpp"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace mrv {

class PhysicsBody;
class PhysicsShape;

class BodyModel : public AbstractAppObjectModelImmutable {
public:
    explicit BodyModel(std::shared_ptr<const BodyDataVo> data);
    ~BodyModel() override;

    void init() override;

    // Read side.
    const std::string& id() const { return data_->id(); }
    double positionX() const;
    double positionY() const;
    double velocityX() const;
    double velocityY() const;
    double angularVelocity() const;
    double rotation() const;
    double localCenterOfMassX() const;
    double localCenterOfMassY() const;
    double worldCenterOfMassX() const;
    double worldCenterOfMassY() const;
    const LatestInteractionDataVo& latestInteractionData() const { return latest_; }
    /// The conversions turn (x, y) to `angle` (keeping its length) unless it is not-a-number, and write
    /// the result into the body's one conversion vector, which they return.
    const Vector2& bodyWorldVectorToLocal(double x = 0, double y = 0, double angle = nan) const;
    const Vector2& bodyWorldPointToLocal(double x = 0, double y = 0, double angle = nan) const;
    const Vector2& bodyLocalVectorToWorld(double x = 0, double y = 0, double angle = nan) const;
    const Vector2& bodyLocalPointToWorld(double x = 0, double y = 0, double angle = nan) const;
    bool isInSpace() const;
    bool allowRotation() const;
    const std::string& skinId() const { return skinId_; }
    bool isAlignedToCenterOfMass() const { return aligned_; }
    /// The box of the unrotated body at its position; one rectangle, overwritten by every call.
    const PhysicsRect& bounds() const;
    bool enabled() const { return enabled_; }
    const std::vector<std::shared_ptr<const ShapeModel>>& shapeObjectListImmutable() const { return shapesImmutable_; }
    std::shared_ptr<const ShapeModel> shapeModelByIdImmutable(const std::string& id) const;
    const std::shared_ptr<const BodyDataVo>& data() const { return data_; }

    // Write side; every setter returns the body.
    /// At rest at the record's place and angle, the permanent velocities forgotten.
    virtual BodyModel& resetPositionToInitial();
    BodyModel& setPositionX(double value);
    BodyModel& setPositionY(double value);
    BodyModel& setPositionXY(double x, double y);
    BodyModel& setVelocityX(double value, bool permanent = false);
    BodyModel& setVelocityY(double value, bool permanent = false);
    BodyModel& setVelocityXY(double x, double y, bool permanent = false);
    BodyModel& setRotation(double value);
    /// The force the engine applies on every step until it is changed.
    BodyModel& setForceXY(double x, double y);
    BodyModel& setAngularVelocity(double value, bool permanent = false);
    /// An impulse of length `power` along `angle` at the centre of mass. Without an angle, (x, y) gives
    /// the direction; a zero vector gives no impulse.
    BodyModel& setImpulse(double x, double y, double angle, double power);
    BodyModel& setAllowRotation(bool value);
    BodyModel& enableShape(const std::string& id, bool enable);
    BodyModel& enableShape2(const std::shared_ptr<ShapeModel>& shape, bool enable);
    virtual BodyModel& addShapeModel(const std::shared_ptr<ShapeModel>& shape);
    BodyModel& removeShapeModel(const ShapeModel& shape, bool dispose = true);
    std::shared_ptr<ShapeModel> shapeModelById(const std::string& id) const;
    BodyModel& setEnabled(bool value);
    virtual void interact(double timePassed);
    std::shared_ptr<BodyModel> clone() const;

    // For the world's own classes.
    PhysicsBody& body() const { return *body_; }
    /// The model of an engine body or shape, or null for one without a model (the ground's border walls).
    static BodyModel* modelOf(const PhysicsBody* body);
    static ShapeModel* modelOf(const PhysicsShape* shape);
    void onBodyBeginCollision(std::span<const PhysicsVec> normals, PhysicsBody* otherBody, PhysicsShape* otherShape,
                              PhysicsBody* currentBody, PhysicsShape* currentShape);
    void onBodyOnGoingCollision(std::span<const PhysicsVec> normals, PhysicsBody* otherBody, PhysicsShape* otherShape,
                                PhysicsBody* currentBody, PhysicsShape* currentShape);
    void onBodyEndCollision(PhysicsBody* otherBody, PhysicsShape* otherShape, PhysicsBody* currentBody,
                            PhysicsShape* currentShape);
    void onBodyBeginSensor(PhysicsBody* otherBody, PhysicsShape* otherShape, PhysicsBody* currentBody,
                           PhysicsShape* currentShape);
    void onBodyOnGoingSensor(PhysicsBody* otherBody, PhysicsShape* otherShape, PhysicsBody* currentBody,
                             PhysicsShape* currentShape);
    void onBodyEndSensor(PhysicsBody* otherBody, PhysicsShape* otherShape, PhysicsBody* currentBody,
                         PhysicsShape* currentShape);
    /// Whether the contact is kept this step (the base always keeps it).
    virtual bool onBodyPreCollision(PhysicsVec normal, PhysicsShape* otherShape = nullptr,
                                    PhysicsBody* otherBody = nullptr);

    void disposeWithAllChildren() override;

protected:
    static constexpr double nan = std::numeric_limits<double>::quiet_NaN();

    virtual bool shapeObjectEnabled(const ShapeModel& shape) const { return shape.enabled(); }
    virtual void alignBody();
    virtual MaterialVo getNewMaterial() const { return data_->material(); }
    virtual InteractionFilter getNewFilter() const { return data_->interactionFilter().toPhysics(); }
    virtual void clearShapeCallBacks(PhysicsShape& shape);
    /// Gives every engine shape the body's current filter, or material.
    void setInteractionFilter();
    void setMaterial();
    virtual void handleBeginCollision() {}
    virtual void handleEndCollision() {}
    virtual void handleOnGoingCollision() {}
    virtual void handleBeginSensor() {}
    virtual void handleEndSensor() {}
    virtual void handleOnGoingSensor() {}
    virtual void handlePreCollision(bool) {}
    virtual bool interactionCallBacksAllowed() const;
    /// A body taken out of its container without disposal (back to its pool) starts afresh.
    void removedFromHierarchy() override;

    const MaterialVo& bodyMaterial() const { return material_; }
    void replaceMaterial(const MaterialVo& value) { material_ = value; }
    void replaceFilter(const InteractionFilter& value) { filter_ = value; }
    const std::vector<std::shared_ptr<ShapeModel>>& shapeObjectList() const { return shapes_; }

private:
    void updateLatest(std::span<const PhysicsVec> normals, PhysicsBody* otherBody, PhysicsShape* otherShape,
                      PhysicsBody* currentBody, PhysicsShape* currentShape);
    bool refuses(const char* entry, bool testSpace) const;
    const Vector2& convert(double x, double y, double angle, bool point, bool toLocal) const;

    std::shared_ptr<const BodyDataVo> data_;
    std::unique_ptr<PhysicsBody> body_;
    bool enabled_ = true;
    MaterialVo material_;
    InteractionFilter filter_;
    std::vector<std::shared_ptr<ShapeModel>> shapes_;
    std::vector<std::shared_ptr<const ShapeModel>> shapesImmutable_;
    std::vector<std::shared_ptr<ShapeModel>> disabledShapes_;
    LatestInteractionDataVo latest_;
    std::string skinId_;
    bool aligned_ = false;
    std::optional<double> permanentVelocityX_;
    std::optional<double> permanentVelocityY_;
    std::optional<double> permanentAngularVelocity_;
    mutable Vector2 conversion_;
    mutable PhysicsRect bounds_;
};

using IBodyModel = BodyModel;
using IBodyModelImmutable = const BodyModel;

} // namespace mrv
