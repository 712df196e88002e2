/*
 * Keeps one process-wide table of fonts by name, filled by a single call and then only read.
 */
#include "devkit/utils/FontUtils.hpp"

#include <map>
#include <stdexcept>
#include <string>

namespace mrv {

namespace {
struct Registry {
    bool defined = false;
    // Points into the span given to the setter, so those fonts must outlive the table.
    std::map<std::string, const GameFace*, std::less<>> byName;
};
Registry& registry() {
    static Registry r;
    return r;
}
} // namespace

void FontUtils::setEmbeddedFontClassList(std::span<const GameFace> fonts) {
    Registry& r = registry();
    if (r.defined) throw std::logic_error("Can be defined once!");
    // Set before filling, so even an empty list counts as defined.
    r.defined = true;
    // `emplace` keeps the first of two fonts with the same name.
    for (const GameFace& font : fonts)
        r.byName.emplace(std::string(font.name), &font);
}

bool FontUtils::embeddedFontClassListIsDefined() { return registry().defined; }

const GameFace* FontUtils::getFontByName(std::string_view name) {
    const Registry& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

} // namespace mrv
