#include "game/views/uiTheme/reVuzav/REVuzav.hpp"

#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/components/StyleProviders.hpp"

namespace mrv {

namespace {

template <typename T>
std::unique_ptr<AbstractSkinning> make(StyleProvider& provider, const UIFonts& fonts, const ImageFromTexture& ift) {
    auto skinning = std::make_unique<T>(provider, fonts, ift);
    skinning->initStyleProviders();
    return skinning;
}

using Maker = std::unique_ptr<AbstractSkinning> (*)(StyleProvider&, const UIFonts&, const ImageFromTexture&);

/// The providers in the order they are filled, beside the control class each one dresses.
// clang-format off
constexpr std::pair<std::string_view, Maker> skinningTable[] = {
    {"Label",                       &make<StylesLabel>},
    {"Button",                      &make<StylesButton>},
    {"ToggleSwitch",                &make<StylesToggleSwitch>},
    {"LayoutGroup",                 &make<StylesLayoutGroup>},
    {"LayoutGroupListItemRenderer", &make<StylesLayoutGroupListItemRenderer>},
    {"List",                        &make<StylesList>},
    {"PageIndicator",               &make<StylesPageIndicator>},
    {"ProgressBar",                 &make<StylesProgressBar>},
    {"WeaponListItemUI",            &make<StylesWeaponListItemUI>},
    {"ToggleButton",                &make<StylesToggleButton>},
    {"TextInput",                   &make<StylesTextInput>},
    {"ScrollContainer",             &make<StylesScrollContainer>},
    {"PickerList",                  &make<StylesPickerList>},
    {"DefaultListItemRenderer",     &make<StylesDefaultListItemRenderer>},
    {"UserListItemUI",              &make<StylesUserListItemUI>},
};
// clang-format on

} // namespace

namespace {
const REVuzav* latest = nullptr;
} // namespace

REVuzav::REVuzav(const TexturesNames& names, std::vector<std::shared_ptr<const TextureAtlas>> atlases)
    : ift_(names, std::move(atlases)) {
    initStyleProviders();
    latest = this;
}

REVuzav::~REVuzav() {
    if (Theme::current() == this) Theme::setCurrent(nullptr);
    if (latest == this) latest = nullptr;
}

const REVuzav* REVuzav::installed() { return latest && Theme::current() == latest ? latest : nullptr; }

void REVuzav::initStyleProviders() {
    for (const auto& [controlClass, maker] : skinningTable)
        skinnings_.push_back(maker(provider(controlClass), fonts_, ift_));
}

} // namespace mrv
