#pragma once

#include "core/common/Enum.hpp"
#include "core/common/EnumRegistry.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace mrv {

/// The hit zones of a fighter: the zone's number in hit records and the physics shapes of the
/// body that belong to it.
class BodyPart final : public Enum {
public:
    static const BodyPart HEAD;
    static const BodyPart TORSO;
    static const BodyPart LEGS;

    constexpr std::int32_t id() const { return id_; }
    constexpr std::span<const std::string_view> shapeIdList() const { return shapeIds_; }

    /// Every member, for lookups.
    static const EnumRegistry<BodyPart>& all();
    /// Throws EnumError "Invalid enum id: <id>".
    static const BodyPart& fromId(std::int32_t id);
    /// The first zone, from the head down, that lists the shape; throws EnumError
    /// "Invalid body part shape name: <shapeId>" when none does.
    static const BodyPart& fromShapeId(std::string_view shapeId);

private:
    constexpr BodyPart(std::string_view name, std::int32_t id, std::span<const std::string_view> shapeIds)
        : Enum(name)
        , id_(id)
        , shapeIds_(shapeIds) {}

    std::int32_t id_;
    std::span<const std::string_view> shapeIds_;
};

namespace body_shapes {
inline constexpr std::string_view head[] = {"stay_head", "crouch_head"};
inline constexpr std::string_view torso[] = {"stay_torso", "crouch_torso"};
inline constexpr std::string_view legs[] = {"legs"};
} // namespace body_shapes

inline constexpr BodyPart BodyPart::HEAD{"head", 3, body_shapes::head};
inline constexpr BodyPart BodyPart::TORSO{"torso", 2, body_shapes::torso};
inline constexpr BodyPart BodyPart::LEGS{"legs", 1, body_shapes::legs};

} // namespace mrv
