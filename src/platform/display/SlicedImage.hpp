#pragma once
// Images that stretch without distorting their edges. A nine-slice image keeps its corners and
// stretches the edges and the centre; a three-slice image keeps both ends and stretches the middle,
// along one direction. Grids are in the texture's points.

#include "platform/display/DisplayObject.hpp"

#include <cstdint>
#include <memory>

namespace mrv {

class Texture;

class NineSliceImage : public DisplayObject {
public:
    /// `grid` is the stretchable centre within the texture.
    NineSliceImage(std::shared_ptr<Texture> texture, Rect grid);
    void setSize(double width, double height);
    double imageWidth() const { return w_; }
    double imageHeight() const { return h_; }
    void setTexture(std::shared_ptr<Texture> texture, Rect grid);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { color_ = c; }
    void render(Painter& painter) const override;

protected:
    Rect localBounds() const override { return {0, 0, w_, h_}; }

private:
    std::shared_ptr<Texture> texture_;
    Rect grid_;
    double w_, h_;
    std::uint32_t color_ = 0xFFFFFF;
};

class ThreeSliceImage : public DisplayObject {
public:
    enum class Direction { Horizontal, Vertical };
    /// The middle runs from `start` for `length` points along `direction`.
    ThreeSliceImage(std::shared_ptr<Texture> texture, double start, double length,
                    Direction direction = Direction::Horizontal);
    /// Only the stretched direction's size changes the look; the other scales evenly.
    void setSize(double width, double height);
    double imageWidth() const { return w_; }
    double imageHeight() const { return h_; }
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c) { color_ = c; }
    void render(Painter& painter) const override;

protected:
    Rect localBounds() const override { return {0, 0, w_, h_}; }

private:
    std::shared_ptr<Texture> texture_;
    double start_, length_;
    Direction direction_;
    double w_, h_;
    std::uint32_t color_ = 0xFFFFFF;
};

} // namespace mrv
