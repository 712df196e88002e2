#pragma once
// The debug forms of the data-driven enumerations: their members written back out as JSON for the asset sources,
// and a few fixed skins put in by hand, for a build whose skins file is not at hand.

#include "game/commands/AbstractAppCommand.hpp"
#include "platform/data/Json.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mrv {

/// Writes the weapons, weapon categories, attack types, armours and artifacts as they stand to
/// "<Class>.json" in the developer's enumeration folder, one object of members by key, each with its getters; an
/// enumeration value is written "Class$name". The folder is the "debugEnumsFolder" setting: unset does nothing.
class DebugExportEnumJsonsCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "debug_enums";
    static constexpr std::string_view DESCRIPTION = "Parses enums to JSONs. Params: none";
    void execute() override;

    /// The five files' contents by short class name, in the order they are written.
    static std::vector<std::pair<std::string, Json>> exportedEnums();

private:
    Autowired<std::string> folder{this, "debugEnumsFolder", orElse(std::string())};
};

/// Adds the pan, the cook's hat and the blue shorts to `Skin`; a skin that is there already stays as it was.
class PopulateDynamicEnumsCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "debug_enums_populate";
    static constexpr std::string_view DESCRIPTION = "Populates enums with json data. Params: none";
    void execute() override;
};

} // namespace mrv
