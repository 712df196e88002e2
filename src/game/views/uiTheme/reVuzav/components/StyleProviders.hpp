#pragma once
// The theme's style providers, one per control class. Each registers its looks from a table of its own,
// one row a look, in `initStyleProviders`.

#include "game/views/uiTheme/reVuzav/REVuzav.hpp"

#include <span>

namespace mrv {

#define MRV_SKINNING(Name)                                                                                             \
    class Name final : public AbstractSkinning {                                                                       \
    public:                                                                                                            \
        using AbstractSkinning::AbstractSkinning;                                                                      \
        void initStyleProviders() override;                                                                            \
    }

MRV_SKINNING(StylesLabel);
MRV_SKINNING(StylesButton);
MRV_SKINNING(StylesToggleSwitch);
MRV_SKINNING(StylesLayoutGroup);
MRV_SKINNING(StylesLayoutGroupListItemRenderer);
MRV_SKINNING(StylesList);
MRV_SKINNING(StylesPageIndicator);
MRV_SKINNING(StylesProgressBar);
MRV_SKINNING(StylesWeaponListItemUI);
MRV_SKINNING(StylesToggleButton);
MRV_SKINNING(StylesTextInput);
MRV_SKINNING(StylesScrollContainer);
MRV_SKINNING(StylesPickerList);
MRV_SKINNING(StylesDefaultListItemRenderer);
MRV_SKINNING(StylesUserListItemUI);

#undef MRV_SKINNING

/// The style names the label provider has looks for (for checks of the tables).
std::span<const std::string_view> labelLookNames();

/// The style name the picker-list look gives the list that drops down (the library names only the button).
inline constexpr std::string_view pickerListListStyleName = "picker-list-list";

} // namespace mrv
