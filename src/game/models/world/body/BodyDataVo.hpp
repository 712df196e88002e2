#pragma once
// One body of the level physics files: its kind, place, defaults for its shapes and the shapes
// themselves, which it lists in the reverse of the file order (the last shape object comes first).

#include "game/models/world/common/UnitDataVo.hpp"
#include "game/models/world/shape/InteractionFilterVo.hpp"
#include "game/models/world/shape/MaterialVo.hpp"
#include "game/models/world/shape/ShapeDataVo.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace mrv {

class BodyDataVo : public UnitDataVo {
public:
    static constexpr std::string_view TYPE_STATIC = "static";
    static constexpr std::string_view TYPE_KINEMATIC = "kinematic";
    static constexpr std::string_view TYPE_DYNAMIC = "dynamic";

    explicit BodyDataVo(Json json = Json::object());
    /// Read from a value of a shared object; its shapes and their vertices share it too.
    explicit BodyDataVo(std::shared_ptr<const Json> json);

    /// As written; empty when absent.
    const std::string& type() const { return type_; }
    bool isStatic() const { return type_ == TYPE_STATIC; }
    bool isKinematic() const { return type_ == TYPE_KINEMATIC; }
    /// Any other type, none included, is a dynamic body.
    bool isDynamic() const { return !isStatic() && !isKinematic(); }
    double angle() const { return angle_; }
    bool allowRotation() const { return allowRotation_; }
    const MaterialVo& material() const { return material_; }
    const InteractionFilterVo& interactionFilter() const { return filter_; }
    const std::string& skinId() const { return skinId_; }
    bool alignToCenterOfMass() const { return alignToCenterOfMass_; }
    const std::vector<std::shared_ptr<const ShapeDataVo>>& shapeDataList() const { return shapes_; }
    /// Not-a-number when absent; only a value above 0 replaces the mass the densities give.
    double mass() const { return mass_; }
    bool enabled() const { return enabled_; }

private:
    std::string type_;
    double angle_;
    bool allowRotation_;
    MaterialVo material_;
    InteractionFilterVo filter_;
    std::string skinId_;
    bool alignToCenterOfMass_;
    std::vector<std::shared_ptr<const ShapeDataVo>> shapes_;
    double mass_;
    bool enabled_;
};

} // namespace mrv
