#pragma once
// A named point of a level (respawn and item points) or of a shape's outline, made from its record.

#include "game/models/base/AppModelBases.hpp"
#include "game/models/world/vec/Vector2.hpp"
#include "game/models/world/vertex/VertexDataVo.hpp"

#include <memory>

namespace mrv {

class VertexModel : public AbstractAppObjectModelImmutable {
public:
    explicit VertexModel(std::shared_ptr<const VertexDataVo> data);

    void init() override;

    const std::string& id() const { return data_->id(); }
    double x() const { return position_ ? position_->x() : data_->x(); }
    double y() const { return position_ ? position_->y() : data_->y(); }
    const std::shared_ptr<const VertexDataVo>& data() const { return data_; }
    /// A new vertex model from the model factory with the same record.
    std::shared_ptr<VertexModel> clone() const;

    void disposeWithAllChildren() override;

private:
    std::shared_ptr<const VertexDataVo> data_;
    std::unique_ptr<Vector2> position_;
};

using IVertexModel = VertexModel;
using IVertexModelImmutable = const VertexModel;

} // namespace mrv
