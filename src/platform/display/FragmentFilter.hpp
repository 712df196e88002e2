#pragma once
// Filters draw an object into an off-screen layer first and then onto its target through an
// effect. Without a GPU renderer they draw nothing extra.

#include <cstdint>

namespace mrv {

class FragmentFilter {
public:
    enum class Kind { Glow, Color };
    virtual ~FragmentFilter() = default;
    virtual Kind kind() const = 0;
    /// Room in points the effect needs around the object's bounds.
    virtual double padding() const { return 0.0; }
    virtual void dispose() {}
};

/// A soft halo of one colour around the object's opaque pixels, under the object. `alpha` above 1
/// is a gain: the halo's coverage is multiplied by it (then clipped), so a faint blur edge becomes
/// a solid rim. `blur` is the blur radius in points divided by six: 1 spreads about 6 points.
class GlowFilter final : public FragmentFilter {
public:
    GlowFilter(std::uint32_t color, double alpha, double blur)
        : color_(color)
        , alpha_(alpha)
        , blur_(blur) {}
    Kind kind() const override { return Kind::Glow; }
    double padding() const override { return radius() + 1.0; }
    std::uint32_t color() const { return color_; }
    double alpha() const { return alpha_; }
    double blur() const { return blur_; }
    /// The blur radius in points.
    double radius() const { return blur_ > 0 ? blur_ * 6.0 : 0.0; }
    void set(std::uint32_t color, double alpha, double blur) {
        color_ = color;
        alpha_ = alpha;
        blur_ = blur;
    }

private:
    std::uint32_t color_;
    double alpha_;
    double blur_;
};

/// Brightness and contrast, each -1..1 (0 leaves the colours alone). Brightness adds to every
/// channel; contrast scales the channels about mid-grey by 1 + contrast.
class ColorFilter final : public FragmentFilter {
public:
    ColorFilter(double brightness = 0.0, double contrast = 0.0)
        : brightness_(brightness)
        , contrast_(contrast) {}
    Kind kind() const override { return Kind::Color; }
    double brightness() const { return brightness_; }
    double contrast() const { return contrast_; }
    void setBrightness(double v) { brightness_ = v; }
    void setContrast(double v) { contrast_ = v; }
    /// The channel mapping on straight colour 0..1, as the renderer applies it.
    double apply(double channel) const {
        const double v = (channel - 0.5) * (1.0 + contrast_) + 0.5 + brightness_;
        return v < 0 ? 0 : (v > 1 ? 1 : v);
    }

private:
    double brightness_;
    double contrast_;
};

} // namespace mrv
