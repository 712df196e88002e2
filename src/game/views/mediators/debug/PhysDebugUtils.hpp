#pragma once
// Draws physics shapes as plain filled shapes: the art of levels that ship without skins (their ground and
// their unskinned props), and the world as the physics engine sees it.

#include <cstdint>
#include <memory>
#include <vector>

namespace mrv {

class DisplayObjectContainer;
class ShapeModel;

class PhysDebugUtils {
public:
    static constexpr std::uint32_t defaultColor = 0x666666;

    /// A new container holding one mesh with every shape of the list filled in `color`. A polygon's
    /// outline is rotated by the shape's angle, then moved by its x and y; a circle is centred at
    /// (x + radius, y + radius), where the physics world puts it, and ignores the angle.
    static std::shared_ptr<DisplayObjectContainer> getSkin(const std::vector<std::shared_ptr<const ShapeModel>>& shapes,
                                                           std::uint32_t color = defaultColor);
};

} // namespace mrv
