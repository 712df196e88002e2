/*
 * Prepares a headless screen test on the lobby's built pictures and texts and hands it the models
 * to play with. SetUp runs the base fixture, installs a theme from the built atlases or falls back
 * to the test atlas, loads the backgrounds while drawing frames, and then maps flags and models
 * into the factory. The app, settings and network models are held as changeable objects and mapped
 * under their read-only interfaces, so what a test changes on them is what a screen reads. The
 * driver's options come from fields that must be set before SetUp.
 */
#pragma once
// A headless lobby layer for screen tests: the shipped interface atlases, backgrounds and texts where the asset
// build has made them (the small test atlas otherwise), the network monitor and the read-only models the screens
// read, all mapped into the UI factory as the lobby maps them.

#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/TaskQueue.hpp"
#include "platform/text/GameFaces.hpp"
#include "platform/text/TextEngine.hpp"
#include "platform/text/TextField.hpp"
#include "support/UIFixture.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace mrv::test {

inline const std::filesystem::path& builtAssets() {
    static const std::filesystem::path folder = std::filesystem::path(MRV_BINARY_DIR) / "assets";
    return folder;
}

// A file that cannot be opened gives an empty text and no error, so callers must cope with empty
// input. Binary mode matters, because the same function reads images.
inline std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The header is read first, since it names the image file and its scale, both needed before the
// atlas can be parsed over a texture. Null comes back when the header, the picture or the parse
// fails, and SetUp then takes the test atlas for all pages.
inline std::shared_ptr<const TextureAtlas> loadBuiltAtlas(const std::string& base) {
    const std::string xml = readWholeFile(builtAssets() / "ui" / (base + ".xml"));
    auto header = TextureAtlas::readHeader(xml);
    if (!header) return nullptr;
    const std::string bytes = readWholeFile(builtAssets() / "ui" / header->image);
    auto pixels = decodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!pixels) return nullptr;
    auto atlas = TextureAtlas::parse(Texture::fromPixels(std::move(*pixels), header->scale), xml);
    return atlas ? std::make_shared<const TextureAtlas>(std::move(*atlas)) : nullptr;
}

class LobbyScreenFixture : public UIFixture {
protected:
    PlatformDriver::Options options() const override {
        PlatformDriver::Options o;
        o.gl = gl_;
        o.width = width_;
        o.height = height_;
        return o;
    }
    std::string localeCsv() const override {
        const auto file = builtAssets() / "locale" / "texts_texts.csv";
        std::string csv = std::filesystem::exists(file) ? readWholeFile(file) : UIFixture::localeCsv();
        // Searching backwards from position 0 tests only the start of the text. A UTF-8 byte order
        // mark there is cut off, as its three bytes would otherwise stick to the first column's
        // name.
        if (csv.rfind("\xEF\xBB\xBF", 0) == 0) csv.erase(0, 3);
        return csv;
    }
    void SetUp() override {
        UIFixture::SetUp();
        auto& fonts = TextEngine::shared().fonts();
        // The text engine is shared by the tests of the process, so an earlier one may have
        // registered the faces already.
        if (!fonts.isRegistered("Futura PT Medium")) registerGameFaces(fonts);
        // The round's pages (every one the build wrote), then the lobby's.
        std::vector<std::shared_ptr<const TextureAtlas>> pages;
        if (std::filesystem::exists(builtAssets() / "ui"))
            for (const auto& file : std::filesystem::directory_iterator(builtAssets() / "ui"))
                if (file.path().extension() == ".xml" && file.path().stem().string().starts_with("ui_round"))
                    pages.push_back(loadBuiltAtlas(file.path().stem().string()));
        auto part0 = loadBuiltAtlas("ui_part0");
        auto part1 = loadBuiltAtlas("ui_part1");
        // On an empty list all_of is true, hence the separate check. One unreadable page is enough
        // to drop the whole shipped theme: with three round pages read and ui_part1 missing, the
        // test atlas is installed.
        const bool round = !pages.empty() && std::all_of(pages.begin(), pages.end(), [](const auto& p) { return p; });
        if (round && part0 && part1) {
            pages.insert(pages.end(), {part0, part1});
            theme = std::make_unique<REVuzav>(shippedTextureNames(), std::move(pages));
            Theme::setCurrent(theme.get());
        } else {
            installTheme();
        }
        assets = std::make_unique<AssetManager>(driver->runtime().tasks());
        for (auto [file, name] : {std::pair{"main-bg.jpg", "mainBgTexture"}, std::pair{"gui-bg.jpg", "guiBgTexture"}})
            if (std::filesystem::exists(builtAssets() / "ui" / "bgs" / file))
                assets->enqueueFile((builtAssets() / "ui" / "bgs" / file).string(), name);
        AssetManager::Callbacks callbacks;
        callbacks.onError = [](const std::string& name, const std::string& error) {
            ADD_FAILURE() << name << ": " << error;
        };
        auto load = assets->load(std::move(callbacks));
        // The pictures are decoded off the event thread: wait for them in real time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Frames are run while waiting, so that what the loader hands back to the event thread
        // gets its turn. After ten seconds the loop gives up, and the check below reports the
        // unfinished load.
        while (!load.isDone() && std::chrono::steady_clock::now() < end) {
            driver->frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(load.isDone());
        factory.mapToValue(typeKey<AssetManager>(), Value::ref(*assets), "assetManager");

        factory.mapToValue(typeKey<const AppFactory>(), Value::ref(static_cast<const AppFactory&>(factory)),
                           "modelFactory");
        factory.mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
        for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled"})
            factory.mapToValue(typeKey<bool>(), false, flag);
        app = factory.get<AppModel>();
        factory.mapObject<IAppModelImmutable>(app);
        settings = factory.get<SettingsModel>();
        factory.mapObject<ISettingsModelImmutable>(settings);
        network = factory.get<NetworkMonitorModel>();
        factory.mapObject<INetworkMonitorModelImmutable>(network);
        // Every framed screen reads the player's money; a fixture with a player of its own maps it over this one.
        factory.mapObject<IUserModelImmutable>(std::make_shared<UserModel>());
        driver->stage().setColor(0x0B2A5B);
    }
    void TearDown() override {
        UIFixture::TearDown();
        TextField::releasePageTextures();
    }
    void setLocale(const std::string& code) { locale->setCurrentLocaleCode(code); }
    /// Draws a frame and writes it under the test pictures folder.
    void picture(const std::string& name) {
        driver->frames(2);
        // Without GL the frames are still run, but no file is written and nothing fails.
        if (!driver->hasGl()) return;
        const auto path = PlatformDriver::picturesFolder() / (name + ".png");
        EXPECT_TRUE(driver->savePng(path)) << path;
    }

    bool gl_ = true;
    int width_ = 960, height_ = 540;
    std::unique_ptr<AssetManager> assets;
    std::shared_ptr<AppModel> app;
    std::shared_ptr<SettingsModel> settings;
    std::shared_ptr<NetworkMonitorModel> network;
};

} // namespace mrv::test
