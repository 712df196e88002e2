#pragma once
// A prop of the level: a crate, barrel or platform that the level switches on and off by putting it into
// or out of the space.

#include "game/models/world/body/BodyModel.hpp"

namespace mrv {

class InteractiveBodyModel : public BodyModel {
public:
    using BodyModel::BodyModel;
};

using IInteractiveBodyModel = InteractiveBodyModel;
using IInteractiveBodyModelImmutable = const InteractiveBodyModel;

} // namespace mrv
