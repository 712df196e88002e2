/*
 * Builds the theme by running a table of makers, each of which creates one skinning object and
 * lets it register its looks with the provider of its control class. The skinning objects are kept
 * by the theme and refer to its fonts and image factory. Live themes are also recorded in a list,
 * which lets current() recognise the installed theme by its address.
 */
#include "game/views/uiTheme/reVuzav/REVuzav.hpp"

#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/components/StyleProviders.hpp"

namespace mrv {

namespace {

template <typename T>
std::unique_ptr<AbstractSkinning> make(StyleProvider& provider, const UIFonts& fonts, const ImageFromTexture& ift) {
    auto skinning = std::make_unique<T>(provider, fonts, ift);
    // Called here and not in the base constructor, where the override of T could not yet be
    // reached.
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

/// The themes that exist, so that the installed one can be told apart from a theme of another kind.
std::vector<const REVuzav*>& liveThemes() {
    // Created on first use, inside the constructor of the first theme. A theme with static
    // lifetime is therefore destroyed before this list, and its destructor can still use it.
    static std::vector<const REVuzav*> themes;
    return themes;
}

} // namespace

REVuzav::REVuzav(const TexturesNames& names, std::vector<std::shared_ptr<const TextureAtlas>> atlases)
    : ift_(names, std::move(atlases)) {
    // Needs fonts_ and ift_ ready, which holds because members are initialised before the
    // constructor body runs.
    initStyleProviders();
    liveThemes().push_back(this);
}

REVuzav::~REVuzav() {
    std::erase(liveThemes(), this);
    // Clears the installed pointer only if it is this theme, so destroying an old theme leaves its
    // successor in place.
    if (Theme::current() == this) Theme::setCurrent(nullptr);
}

const REVuzav* REVuzav::current() {
    const Theme* installed = Theme::current();
    // Compares addresses only. With no theme installed nothing matches, since the list holds no
    // null, and the result is null.
    for (const REVuzav* theme : liveThemes())
        if (theme == installed) return theme;
    return nullptr;
}

void REVuzav::initStyleProviders() {
    for (const auto& [controlClass, maker] : skinningTable)
        skinnings_.push_back(maker(provider(controlClass), fonts_, ift_));
}

} // namespace mrv
