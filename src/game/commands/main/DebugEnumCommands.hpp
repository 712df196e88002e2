#pragma once
// The debug form of the data-driven enumerations: a few fixed skins put in by hand, for a build whose skins file
// is not at hand.

#include "game/commands/AbstractAppCommand.hpp"

#include <string_view>

namespace mrv {

/// Adds the pan, the cook's hat and the blue shorts to `Skin`; a skin that is there already stays as it was.
class PopulateDynamicEnumsCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "debug_enums_populate";
    static constexpr std::string_view DESCRIPTION = "Populates enums with json data. Params: none";
    void execute() override;
};

} // namespace mrv
