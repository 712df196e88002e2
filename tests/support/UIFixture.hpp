/*
 * Gives each test a fresh driver and factory, while the clocks, theme, pop-up manager and log sink
 * are process-wide, so SetUp and installTheme() put them in place and TearDown takes them back.
 * SetUp asks the virtual options() and localeCsv() for its inputs, so a derived fixture changes
 * the window, seed or texts by overriding those. The theme is left to the test: installTheme()
 * passes themePictures() through makeTestAtlas(), which paints the plates and describes them in
 * XML for the atlas parser.
 */
#pragma once
// A headless runtime with the UI factory's mappings (stage, locale, design area), the shared clocks pointed
// at the driver's frame clock, and a small UI atlas drawn in code: flat plates, pills and icons under the
// texture paths the looks name.

#include "core/factory/AppFactory.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/REVuzav.hpp"
#include "platform/controls/Control.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "support/PlatformDriver.hpp"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace mrv::test {

inline const TexturesNames& shippedTextureNames() {
    // Read from the source tree on the first call and shared by later tests in the process, so
    // callers must treat it as constant.
    static const TexturesNames names =
        TexturesNames::load(std::filesystem::path(MRV_SOURCE_DIR) / "content/app/assets/ui/textures.txt");
    return names;
}

/// One picture of the test atlas: a rounded plate of one colour, or a ring (round icons and knobs).
struct TestPicture {
    // Goes unescaped into an XML attribute, so it must hold no quote, ampersand or angle bracket.
    std::string path;
    double width, height; ///< points
    std::uint32_t color;
    // In points, and cut to half the shorter side when drawn, so a large value gives a pill or a
    // circle.
    double radius = 3;
    // Keeps the rim opaque and fades the inside to 35 percent.
    bool ring = false;
};

/// Draws the pictures side by side into one image at 1.5 pixels a point and describes them.
inline std::shared_ptr<const TextureAtlas> makeTestAtlas(const std::vector<TestPicture>& pictures) {
    // The XML header spells this scale as a literal 1.5, so the two have to agree.
    const double scale = TextureAtlas::DefaultScale;
    // Two pixels to start with and two more a picture leave a one-pixel border around the image
    // and a two-pixel gap between neighbours. One picture of 40 by 39 points takes 60 by 59 pixels
    // in an image of 64 by 61.
    int width = 2, height = 2;
    for (const auto& p : pictures) {
        width += static_cast<int>(std::ceil(p.width * scale)) + 2;
        height = std::max(height, static_cast<int>(std::ceil(p.height * scale)) + 2);
    }
    PixelImage image(width, height);
    std::string xml = "<atlas image=\"test.png\" scale=\"1.5\">";
    int x0 = 1;
    for (const auto& p : pictures) {
        // The same rounding as in the sizing pass; a different one would let the pictures run past
        // the image.
        int w = static_cast<int>(std::ceil(p.width * scale)), h = static_cast<int>(std::ceil(p.height * scale));
        // The cap at half of each side also keeps the bounds of the clamps below in order, since r
        // never exceeds w - r or h - r.
        double r = std::min({p.radius * scale, w / 2.0, h / 2.0});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Distance outside the rounded rectangle, for a soft one-pixel edge.
                double cx = std::clamp(x + 0.5, r, w - r), cy = std::clamp(y + 0.5, r, h - r);
                // Negative inside the shape, zero on its edge and positive outside, measured from
                // the pixel's centre.
                double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r;
                double a = std::clamp(0.5 - d, 0.0, 1.0);
                // The rim is 35 percent of the radius but at least 2 pixels: a radius of 14 points
                // is 21 pixels, which leaves a rim of 7.35.
                if (p.ring && d < -std::max(2.0, r * 0.35)) a *= 0.35;
                std::uint8_t* px = image.at(x0 + x, 1 + y);
                // The colour is 0xRRGGBB and is written at full strength even where alpha is zero,
                // so the soft edge has no dark fringe from the colour channels.
                px[0] = static_cast<std::uint8_t>(p.color >> 16);
                px[1] = static_cast<std::uint8_t>(p.color >> 8);
                px[2] = static_cast<std::uint8_t>(p.color);
                px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
            }
        // Position and size are in image pixels, not points.
        xml += "<texture name=\"" + p.path + "\" x=\"" + std::to_string(x0) + "\" y=\"1\" width=\"" +
               std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"/>";
        x0 += w + 2;
    }
    xml += "</atlas>";
    auto atlas = TextureAtlas::parse(Texture::fromPixels(std::move(image), scale), xml);
    // Null when the parser rejects the description.
    return atlas ? std::make_shared<const TextureAtlas>(std::move(*atlas)) : nullptr;
}

// Sizes and radii are in points. installTheme() uses no other atlas, so a texture that a look
// needs in a test has to be listed here under its exact path.
inline std::vector<TestPicture> themePictures() {
    return {
        {"General/blue-btn-39-0-2x78.png", 40, 39, 0x0A8FF9, 19.5},
        {"General/green-btn-39-0-2x78.png", 40, 39, 0x42D146, 19.5},
        {"General/gray-btn-39-0-2x78.png", 40, 39, 0x95A3BA, 19.5},
        {"General/yellow-btn-39-0-2x78.png", 40, 39, 0xFFBC09, 19.5},
        {"General/locked-btn-36-0-2x78.png", 37, 39, 0x616F76, 18},
        {"General/green-coin-btn-74-0-2x78.png", 75, 39, 0x42D146, 19.5},
        {"General/gray-coin-btn-74-0-2x78.png", 75, 39, 0x95A3BA, 19.5},
        {"General/popup-bg-16-16-2x2.png", 17, 17, 0xFFFFFF, 8},
        {"General/back-btn.png", 28, 28, 0xFFFFFF, 14, true},
        {"Tutorial/skip-btn-2-0-2x72.png", 3, 36, 0x000000, 1},
        {"Skills/add-skill-green-btn.png", 28, 28, 0x42D146, 14},
        {"Skills/add-skill-gray-btn.png", 28, 28, 0x95A3BA, 14},
        {"Skills/remove-skill-blue-icon.png", 28, 28, 0x0A8FF9, 14},
        {"Skills/remove-skill-gray-icon.png", 28, 28, 0x95A3BA, 14},
        {"Settings/toggle-circle.png", 22, 22, 0xFFFFFF, 11},
        {"Settings/toggle-settings-on.png", 44, 24, 0x42D146, 12},
        {"Settings/toggle-settings-off.png", 44, 24, 0xB0BCCE, 12},
        {"Weapons/menu-tabs-bg-28-0-2x56.png", 57, 28, 0x1B5AA8, 6},
        {"Weapons/menu-tab-selected-34-0-2x68.png", 69, 34, 0xFFFFFF, 6},
        {"Weapons/weapon-level-bar-bg-2-0-2x8.png", 3, 4, 0x0B2E5C, 2},
        {"Weapons/weapon-level-bar-2-0-2x8.png", 3, 4, 0x0A8FF9, 2},
        {"Clothes/Armor/armor-bar-black-2-0-2x8.png", 3, 4, 0x20262B, 2},
        {"Clothes/Armor/armor-bar-green-2-0-2x8.png", 3, 4, 0x42D146, 2},
        {"Clothes/Armor/armor-bar-red-2-0-2x8.png", 3, 4, 0xFB4100, 2},
        {"Ingame/Scoreboard/dm-bar-2-2-2x2.png", 3, 3, 0x223049, 1},
        {"Ingame/Scoreboard/red-bar-2-2-2x2.png", 3, 3, 0x8C2A20, 1},
        {"Ingame/Scoreboard/blue-bar-me-2-2-2x2.png", 3, 3, 0x3695FF, 1},
        {"Ingame/Scoreboard/scoreboard-bg-6-6-2x2.png", 7, 7, 0x0B1A33, 3},
        {"Ingame/HUD/reload-btn.png", 36, 36, 0xFFFFFF, 18, true},
        {"Chat/chat-avatar-64.png", 32, 32, 0xFEC64C, 6},
        {"Chat/chat-userlist-bg-36-0-2x72.png", 37, 36, 0x1B5AA8, 6},
        {"Chat/chat-userlist-bg-selected-36-0-2x72.png", 37, 36, 0x0A8FF9, 6},
        {"Play/dm-card.png", 60, 40, 0x3695FF, 3},
    };
}

class UIFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver comes first because the clocks and the runtime mapping below refer to objects
        // it owns.
        driver = std::make_unique<PlatformDriver>(options());
        Timer::setGlobalClock(&driver->clock());
        setUiClock(&driver->clock());
        factory.mapToValue(typeKey<Runtime>(), Value::ref(driver->runtime()), "nativeStage");
        // The design area stays 800 by 450 whatever window options() asks for; the default window
        // of 960 by 540 has the same 16:9 shape.
        factory.mapObject<const Rect>(std::make_shared<const Rect>(Rect{0, 0, 800, 450}), "constantSize");
        // A factory of its own keeps the bare CSV string out of the test's factory, which gets
        // only the finished model.
        AppFactory localeFactory;
        localeFactory.mapToValue(typeKey<std::string>(), localeCsv(), "csv");
        locale = localeFactory.get<LocaleModel>();
        factory.mapObject<const LocaleModel>(locale);
        // The sink captures this fixture, so it must not outlive the test.
        setLogSink([this](std::string_view owner, std::string_view text) {
            logLines.push_back(std::string(owner) + ": " + std::string(text));
        });
    }
    void TearDown() override {
        // Goes first, so what the rest of the teardown logs is no longer recorded.
        resetLogSink();
        // The theme is owned by the fixture and dies with it, so the global pointer to it is
        // dropped before that.
        Theme::setCurrent(nullptr);
        PopUpManager::shared().removeAll();
        PopUpManager::shared().setRoot(nullptr);
        // The driver is null when SetUp failed before making it. The stage is emptied while the
        // clocks still point at a live frame clock.
        if (driver) driver->stage().removeChildren(true);
        setUiClock(nullptr);
        Timer::setGlobalClock(nullptr);
    }
    // Called from SetUp and not from a constructor, so an override in a derived fixture takes
    // effect.
    virtual PlatformDriver::Options options() const { return {}; }
    // An override replaces the whole table, header row of languages included.
    virtual std::string localeCsv() const {
        return ";\"en\";\"de\"\n"
               "\"socket_restart_timer\";\"Server restarts in ${time}\";\"Neustart in ${time}\"\n"
               "\"button_skip\";\"Skip\";\"Weiter\"\n"
               "\"title\";\"Title\";\"Titel\"\n";
    }
    /// The theme over the test atlas, installed.
    REVuzav& installTheme() {
        theme = std::make_unique<REVuzav>(
            shippedTextureNames(), std::vector<std::shared_ptr<const TextureAtlas>>{makeTestAtlas(themePictures())});
        Theme::setCurrent(theme.get());
        return *theme;
    }
    // Searches within "owner: text", so either part, or a piece spanning both, can be matched.
    bool logged(std::string_view text) const {
        for (const auto& l : logLines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    // Declared first and so destroyed last, after the factory that refers to its runtime and the
    // theme.
    std::unique_ptr<PlatformDriver> driver;
    AppFactory factory;
    std::shared_ptr<LocaleModel> locale;
    std::unique_ptr<REVuzav> theme;
    std::vector<std::string> logLines;
};

} // namespace mrv::test
