#pragma once
// A body's latest contact: the two sides' bodies and shapes and the contact normals. The references are
// weak, since props may be disposed while contacts naming them are still read; each normal slot is one
// reused vector, so index i always gives the same object.

#include "game/models/world/vec/Vector2.hpp"

#include <memory>
#include <vector>

namespace mrv {

class BodyModel;
class ShapeModel;

class LatestInteractionDataVo {
public:
    std::shared_ptr<const BodyModel> otherBody() const { return otherBody_.lock(); }
    std::shared_ptr<const ShapeModel> otherShape() const { return otherShape_.lock(); }
    std::shared_ptr<const BodyModel> currentBody() const { return currentBody_.lock(); }
    std::shared_ptr<const ShapeModel> currentShape() const { return currentShape_.lock(); }
    const std::vector<const Vector2*>& normalList() const { return normals_; }

private:
    friend class BodyModel;
    void clear();
    Vector2& getNormal(std::size_t index);

    std::weak_ptr<const BodyModel> otherBody_;
    std::weak_ptr<const ShapeModel> otherShape_;
    std::weak_ptr<const BodyModel> currentBody_;
    std::weak_ptr<const ShapeModel> currentShape_;
    std::vector<const Vector2*> normals_;
    std::vector<std::unique_ptr<Vector2>> slots_;
};

} // namespace mrv
