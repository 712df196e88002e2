#pragma once
// A shape model turns one shape record into the engine shape its body attaches (a circle, or a polygon
// outline cut into convex pieces), with its material, its own filter, its sensor flag and a reference
// back to the model, through which contacts and rays name it.

#include "game/models/base/AppModelBases.hpp"
#include "game/models/world/shape/ShapeDataVo.hpp"
#include "game/models/world/vertex/VertexModel.hpp"
#include "platform/physics/PhysicsTypes.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace mrv {

class PhysicsShape;

class ShapeModel : public AbstractAppObjectModelImmutable {
public:
    explicit ShapeModel(std::shared_ptr<const ShapeDataVo> data);
    ~ShapeModel() override;

    void init() override;

    /// The outline's points as the record gives them; empty for a circle.
    const std::vector<std::shared_ptr<const VertexModel>>& vertexObjectListImmutable() const {
        return vertexListImmutable_;
    }
    const std::string& id() const { return data_->id(); }
    bool isLadder() const { return data_->isLadder(); }
    bool isLeftLadder() const { return data_->isLeftLadder(); }
    bool isOneWay() const { return data_->isOneWay(); }
    /// World bounds of the first convex piece (the circle for a circle); not-a-number for a shape whose
    /// geometry could not be built.
    double minX() const;
    double minY() const;
    double maxX() const;
    double maxY() const;
    double angle() const { return data_->angle(); }
    double radius() const { return data_->radius(); }
    double x() const { return data_->x(); }
    double y() const { return data_->y(); }
    bool isDefaultFilter() const { return isDefaultFilter_; }
    bool isDefaultMaterial() const { return isDefaultMaterial_; }
    const std::string& skinId() const { return skinId_; }
    double skinX() const { return skinX_; }
    double skinY() const { return skinY_; }
    bool enabled() const { return enabled_; }
    const std::shared_ptr<const ShapeDataVo>& data() const { return data_; }

    /// Sets the flag only; bodies set it as they attach or detach the shape.
    ShapeModel& setEnabled(bool value);
    /// Gives the shape a filter of its own with this group and mask in all three pairs, in place of its
    /// body's if it had taken that.
    ShapeModel& setInteractionFilter(std::int32_t group, std::int32_t mask);
    /// A new shape model from the model factory, built from the same record.
    std::shared_ptr<ShapeModel> clone() const;

    /// The engine shape; null when the record's geometry could not be built (the shape is then left out
    /// of its body). For the world's own classes.
    PhysicsShape* physicsShape() const { return shape_.get(); }
    /// The filter the model gives its engine shape.
    const InteractionFilter& ownFilter() const { return filter_; }

    void disposeWithAllChildren() override;

protected:
    /// The shape's own filter: the record's, unless a subclass fixes another.
    virtual InteractionFilter getNewFilter() const;
    virtual bool recordFilterIsDefault() const { return data_->interactionFilter().isDefault(); }

private:
    void buildCircle();
    void buildPolygon(const std::vector<PhysicsVec>& outline);

    std::shared_ptr<const ShapeDataVo> data_;
    std::vector<std::shared_ptr<VertexModel>> vertexList_;
    std::vector<std::shared_ptr<const VertexModel>> vertexListImmutable_;
    PhysicsMaterial material_;
    InteractionFilter filter_;
    bool isDefaultFilter_ = true;
    bool isDefaultMaterial_ = true;
    bool enabled_ = true;
    std::string skinId_;
    double skinX_ = 0.0;
    double skinY_ = 0.0;
    std::unique_ptr<PhysicsShape> shape_;
};

using IShapeModel = ShapeModel;
using IShapeModelImmutable = const ShapeModel;

} // namespace mrv
