#include "game/commands/main/LoadMainResourcesCommand.hpp"

#include "game/models/wizard/WizardModel.hpp"

#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "devkit/permission/PermissionCheckerModel.hpp"
#include "game/commands/main/AssetVersion.hpp"
#include "game/enums/Armor.hpp"
#include "game/enums/Artifact.hpp"
#include "game/enums/AttackType.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/commandList/CommandDataListVo.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecVo.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/preloader/PreloaderModel.hpp"
#include "game/models/resources/ResourceModels.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/REVuzav.hpp"
#include "platform/archive/ZipArchive.hpp"
#include "platform/archive/ZipUnpacker.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/data/FileBytes.hpp"
#include "platform/data/SafePath.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/TaskQueue.hpp"
#include "platform/text/BitmapFontLoader.hpp"
#include "platform/text/TextEngine.hpp"

#include <array>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mrv {

/// A page that the asset build lists beside the pages it made, in "pages.txt": one page a line, its name (that of
/// its files without the extension) and whether its file is "dropped" once the renderer has the page or "kept",
/// and, in the fonts' list, "first" after a font's first page, which has the font's name.
struct ListedPage {
    std::string name;
    AssetManager::PictureFile file;
    bool first = false;
};

struct AssetLoadHolder {
    AssetManager::Load load;
    /// The main loading's steps: their loads, which of them are in and how many steps took their files over.
    std::vector<AssetManager::Load> loads;
    std::array<bool, LoadMainResourcesCommand::kLoadSteps> loaded{};
    std::size_t handedOver = 0;
    bool handing = false;
    /// The interface's pages in the order the theme searches them, and the fonts' pages, a font's first before its
    /// further ones.
    std::vector<ListedPage> interfacePages, fontPages;
};

namespace {

constexpr const char* kOwner = "LoadMainResourcesCommand";
constexpr int kSteps = 5;

/// A version file's version, or nullopt when it is missing, too large or not valid.
std::optional<std::string> readVersionFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(4096, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.gcount() <= 0 || !in.eof()) return std::nullopt;
    text.resize(static_cast<size_t>(in.gcount()));
    return versionOfFile(text);
}

std::int64_t wallNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// The enumeration files in the order they are filled: weapons name attack types and categories.
struct EnumFile {
    const char* name;
    void (*populate)(const Json&);
};
constexpr EnumFile kEnums[] = {{"Skin", &Skin::populate},
                               {"Armor", &Armor::populate},
                               {"Artifact", &Artifact::populate},
                               {"AttackType", &AttackType::populate},
                               {"WeaponCategory", &WeaponCategory::populate},
                               {"Weapon", &Weapon::populate}};

/// The pages of a list the asset build wrote. A list that cannot be read, and each line that is no page, go to
/// `report` (blank lines are skipped).
std::vector<ListedPage> readPageList(const std::filesystem::path& file,
                                     const std::function<void(const std::string&)>& report) {
    std::string why;
    std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(file, &why);
    if (!bytes) {
        report(why);
        return {};
    }
    std::vector<ListedPage> pages;
    std::istringstream in{std::string(bytes->begin(), bytes->end())};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words{line};
        std::string name, file, first, more;
        if (!(words >> name)) continue;
        words >> file >> first >> more;
        if ((file != "dropped" && file != "kept") || (!first.empty() && first != "first") || !more.empty()) {
            report(
                fmt::format("line {}: \"{}\" is no page name followed by \"dropped\" or \"kept\" (and maybe \"first\")",
                            number, line));
            continue;
        }
        pages.push_back({name, file == "kept" ? AssetManager::PictureFile::Kept : AssetManager::PictureFile::Dropped,
                         !first.empty()});
    }
    return pages;
}

} // namespace

// ---- base

AbstractLoadGameItemsCommand::AbstractLoadGameItemsCommand() = default;
AbstractLoadGameItemsCommand::~AbstractLoadGameItemsCommand() = default;

TaskQueue* AbstractLoadGameItemsCommand::eventThread() const {
    if (tasks_) return tasks_.get();
    return stage_ ? &stage_->tasks() : nullptr;
}

void AbstractLoadGameItemsCommand::execute() {
    TaskQueue* events = eventThread();
    if (!events) throw std::runtime_error("Loading needs the event thread's task queue");
    assetManager_ = std::make_shared<AssetManager>(*events);
    // The in-game sound packs load into this manager: its mp3 files are sounds.
    addSoundDecoders(*assetManager_);
}

std::string AbstractLoadGameItemsCommand::assetPath(const std::string& file) const {
    std::string path = appModel ? appModel->getFilePath(*baseAssetsPath + file).string()
                                : (Runtime::appFolder() / (*baseAssetsPath + file)).string();
    return path;
}

void AbstractLoadGameItemsCommand::enqueueGameItems() {
    assetManager_->enqueueFile(assetPath("offline_maps.json"), "offlineMapsJson");
    assetManager_->enqueueFile(assetPath("maps.json"), "mapsJson");
    assetManager_->enqueueFile(assetPath("data.json"), "dataJson");
}

// ---- main loading

LoadMainResourcesCommand::LoadMainResourcesCommand() = default;
LoadMainResourcesCommand::~LoadMainResourcesCommand() {
    stopPermissionWait();
    if (theme_ && Theme::current() == theme_.get()) Theme::setCurrent(nullptr);
}

void LoadMainResourcesCommand::execute() {
    if (!appModel) throw std::runtime_error("LoadMainResourcesCommand needs the app model");
    AbstractLoadGameItemsCommand::execute();
    latest_ = *latestAssetsVersion;
    staticBase_ = *engineStaticBaseURL;
    basePath_ = *baseAssetsPath;
    app_ = appModel.get();
    preloader_ = preloaderModel.get();
    permissions_ = permissionCheckerModel.get();
    uiAssetManager_ = std::make_unique<AssetManager>(*eventThread(), 1.5);
    load_ = std::make_unique<AssetLoadHolder>();
    preloader_->setProgress(0);
    checkVersion();
}

std::optional<std::filesystem::path> LoadMainResourcesCommand::assetsFolderIn(const std::filesystem::path& root) const {
    // The configured folder must lie strictly below the root: the unpack replaces it whole.
    return pathBelow(root, basePath_);
}

void LoadMainResourcesCommand::checkVersion() {
    app_->setLoadAssetsFromStorage(true);
    std::optional<std::string> stored = readVersionFile(app_->getFilePath(basePath_ + "version"));
    if (!stored) {
        log(kOwner, "Couldn't load assets version file from storage. Trying application directory...");
        app_->setLoadAssetsFromStorage(false);
        stored = readVersionFile(app_->getFilePath(basePath_ + "version"));
        if (!stored) {
            log(kOwner, "Couldn't load assets version file from application directory...Forcing to update app...");
            bundleFailed();
            return;
        }
    }
    log(kOwner, "Assets version file loaded! {}", *stored);
    // The files are read from the root whose version file was accepted, so an unpacked bundle is used from the
    // next start on.
    if (assetVersionIsOlder(*stored, latest_)) {
        download();
        return;
    }
    log(kOwner, "Current assets bundle is the latest. No need to update.");
    loadEnums();
}

void LoadMainResourcesCommand::download() {
    log(kOwner, "Need to download latest asset bundle: {}", latest_);
    if (!isAssetVersion(latest_)) {
        log(kOwner, "The latest assets version '{}' is no version number.", latest_);
        bundleFailed();
        return;
    }
    if (!http_ || staticBase_.empty()) {
        log(kOwner, "No static content server to download from.");
        bundleFailed();
        return;
    }
    HttpRequest request;
    request.url = staticBase_ + "/static/assets/" + latest_ + ".zip";
    request.maxBytes = MAX_BUNDLE_BYTES;
    request.onProgress = [this](const HttpProgress& p) {
        if (!p.total || *p.total == 0) return;
        double r = std::min(1.0, double(p.loaded) / double(*p.total));
        preloader_->setMessage(fmt::format("{}{}%", DOWNLOAD_TEXT, static_cast<int>(r * 100)));
        preloader_->setProgress(r);
    };
    request.onComplete = [this](HttpResponse& r) { onDownloaded(r); };
    download_ = std::make_unique<HttpHandle>(http_->send(std::move(request)));
}

void LoadMainResourcesCommand::onDownloaded(HttpResponse& response) {
    bool answered = response.ok() && (response.status == 0 || (response.status >= 200 && response.status < 300));
    if (!answered || response.body.empty()) {
        log(kOwner, "Asset bundle download failed: {} {}", response.status, response.message);
        bundleFailed();
        return;
    }
    log(kOwner, "Latest asset bundle loaded!");
    bundle_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(response.body));
    if (!permissions_ || permissions_->storagePermissionGranted()) {
        log(kOwner, "Storage permissions already GRANTED!");
        app_->setLoadAssetsFromStorage(true);
        unpack();
        return;
    }
    log(kOwner, "Requesting storage permissions...");
    waitingForPermission_ = true;
    permissions_->addMessageListener(PermissionCheckerModelMessage::PERMISSION_GRANTED, this,
                                     &LoadMainResourcesCommand::onPermissionGranted);
    permissions_->addMessageListener(PermissionCheckerModelMessage::PERMISSION_DENIED, this,
                                     &LoadMainResourcesCommand::onPermissionRefused);
    permissions_->addMessageListener(PermissionCheckerModelMessage::PERMISSION_UNKNOWN, this,
                                     &LoadMainResourcesCommand::onPermissionRefused);
    permissions_->addMessageListener(PermissionCheckerModelMessage::PERMISSION_OS_ERR, this,
                                     &LoadMainResourcesCommand::onPermissionRefused);
    permissions_->checkStorage();
}

void LoadMainResourcesCommand::stopPermissionWait() {
    if (!waitingForPermission_ || !permissions_) return;
    waitingForPermission_ = false;
    permissions_->removeMessageListener(PermissionCheckerModelMessage::PERMISSION_GRANTED, this,
                                        &LoadMainResourcesCommand::onPermissionGranted);
    permissions_->removeMessageListener(PermissionCheckerModelMessage::PERMISSION_DENIED, this,
                                        &LoadMainResourcesCommand::onPermissionRefused);
    permissions_->removeMessageListener(PermissionCheckerModelMessage::PERMISSION_UNKNOWN, this,
                                        &LoadMainResourcesCommand::onPermissionRefused);
    permissions_->removeMessageListener(PermissionCheckerModelMessage::PERMISSION_OS_ERR, this,
                                        &LoadMainResourcesCommand::onPermissionRefused);
}

void LoadMainResourcesCommand::onPermissionGranted() {
    stopPermissionWait();
    log(kOwner, "Storage permission GRANTED!");
    app_->setLoadAssetsFromStorage(true);
    unpack();
}

void LoadMainResourcesCommand::onPermissionRefused() {
    stopPermissionWait();
    log(kOwner, "Storage permission DENIED or UNKNOWN!");
    bundleFailed();
}

void LoadMainResourcesCommand::unpack() {
    std::string why;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes = std::move(bundle_);
    std::optional<ZipArchive> archive = ZipArchive::fromBytes(*bytes, &why);
    bytes.reset();
    if (!archive) {
        log(kOwner, "The asset bundle is no readable archive: {}", why);
        bundleFailed();
        return;
    }
    std::optional<std::filesystem::path> target = assetsFolderIn(app_->getFilePath(""));
    if (!target) {
        log(kOwner, "Refusing to unpack into the assets path '{}': it is not a folder below the storage folder.",
            basePath_);
        bundleFailed();
        return;
    }
    // Unpacked beside the stored assets; the folder takes their place only when every entry is written and
    // checked, it holds a valid version file and the marker is written.
    UnpackResult result =
        unpackZip(*archive, *target, UnpackLimits{MAX_BUNDLE_BYTES, 20000}, [](const std::filesystem::path& unpacked) {
            if (!readVersionFile(unpacked / "version")) {
                log(kOwner, "The asset bundle has no valid version file.");
                return false;
            }
            std::vector<unsigned char> marker = copySuccessMarker(wallNowMs());
            std::ofstream out(unpacked / "copy_success", std::ios::binary);
            out.write(reinterpret_cast<const char*>(marker.data()), static_cast<std::streamsize>(marker.size()));
            return bool(out.flush());
        });
    for (const std::string& name : result.skipped)
        log(kOwner, "Bundle entry not written: {}", name);
    if (!result.ok) {
        log(kOwner, "Unpacking the asset bundle failed: {}", result.error);
        bundleFailed();
        return;
    }
    log(kOwner, "Latest asset bundle successfully downloaded and unpacked!");
    loadEnums();
}

void LoadMainResourcesCommand::bundleFailed() {
    log(kOwner, "Fatal: Failed to load latest asset bundle!");
    log(kOwner, "Forcing user to update the app...");
    download_.reset();
    bundle_.reset();
    preloader_->setProgress(0);
    assetManager_->clear();
    app_->updateForceUpdateFlag(true);
    app_->setLoadAssetsFromStorage(false);
    loadEnums();
}

void LoadMainResourcesCommand::reportMissing(const std::string& name, const std::string& error) {
    log(kOwner, "Could not load asset '{}': {}", name, error);
}

std::shared_ptr<const Json> LoadMainResourcesCommand::parsed(const std::string& name, const std::string& file) const {
    if (std::shared_ptr<const Json> json = assetManager_->json(name)) return json;
    if (assetManager_->bytes(name)) throw std::runtime_error("The file '" + file + "' is not valid JSON");
    return nullptr;
}

void LoadMainResourcesCommand::loadEnums() {
    assetManager_->clear();
    // Every step's files are read and decoded side by side from here on; each step takes its files over once
    // those of the steps before it are in, in the order of the steps.
    load_->loads.clear();
    load_->loaded.fill(false);
    load_->handedOver = 0;
    load_->handing = false;
    for (const EnumFile& e : kEnums)
        assetManager_->enqueueFile(assetPath(std::string("enums/") + e.name + ".json"), std::string("enum_") + e.name);
    loadStep(*assetManager_, kEnumStep);
    assetManager_->enqueueFile(assetPath("command_list.json"), "command_list");
    loadStep(*assetManager_, kCommandListStep);
    loadFonts();
    // The interface's pages, as many as the asset build made: the round's, each read when one of its pieces is
    // first drawn and kept by the renderer from then on (the HUD's, the seldom drawn pieces', the round panels' and
    // the weapons' icons, a few to a page, so that a round holds the pages it draws), then the lobby's, which keep
    // their files, so the renderer gives them back while a round runs and they come back from their files for the
    // lobby.
    const auto reportList = [this](const std::string& error) { reportMissing("ui/pages.txt", error); };
    load_->interfacePages = readPageList(assetPath("ui/pages.txt"), reportList);
    if (load_->interfacePages.empty()) reportList("it lists no page");
    for (const ListedPage& page : load_->interfacePages)
        uiAssetManager_->enqueueAtlas(assetPath("ui/" + page.name + ".png"), assetPath("ui/" + page.name + ".xml"),
                                      page.name, page.file);
    loadStep(*uiAssetManager_, kThemeStep);
    loadMainFiles();
}

void LoadMainResourcesCommand::loadStep(AssetManager& assets, std::size_t step) {
    AssetManager::Callbacks c;
    c.onError = [this](const std::string& n, const std::string& e) { reportMissing(n, e); };
    c.onComplete = [this, step] {
        load_->loaded[step] = true;
        takeOverLoadedSteps();
    };
    load_->loads.push_back(assets.load(std::move(c)));
}

void LoadMainResourcesCommand::takeOverLoadedSteps() {
    AssetLoadHolder& holder = *load_;
    // A step whose files fail it (a broken enumeration) throws out of here and stops the start-up at that step.
    while (!holder.handing && holder.handedOver < kLoadSteps && holder.loaded[holder.handedOver]) {
        holder.handing = true;
        const std::size_t step = holder.handedOver;
        if (step == kEnumStep) enumsLoaded();
        if (step == kCommandListStep) commandListLoaded();
        if (step == kFontStep) fontsLoaded();
        if (step == kThemeStep) themeLoaded();
        if (step == kMainFilesStep) mainFilesLoaded();
        holder.handing = false;
        ++holder.handedOver;
    }
}

void LoadMainResourcesCommand::enumsLoaded() {
    preloader_->setProgress(1.0 / kSteps);
    for (const EnumFile& e : kEnums) {
        // A broken file stops the start-up here, on the road of uncaught errors.
        std::shared_ptr<const Json> file =
            parsed(std::string("enum_") + e.name, std::string("enums/") + e.name + ".json");
        if (file) e.populate(*file);
    }
}

void LoadMainResourcesCommand::commandListLoaded() {
    preloader_->setProgress(2.0 / kSteps);
    std::shared_ptr<const Json> file = assetManager_->json("command_list");
    commandList_ = std::make_shared<CommandDataListVo>(file ? *file : Json::object(), ClassRegistry::instance());
    commandList_->registerAliases(ClassRegistry::instance());
    // The list keeps its own copy; the parsed file is not held beside it for as long as the app runs.
    assetManager_->remove("command_list");
}

void LoadMainResourcesCommand::loadFonts() {
    // Always the application's own fonts, whatever root the version check chose.
    bool storage = app_->loadAssetsFromStorage();
    app_->setLoadAssetsFromStorage(false);
    fontFiles_.clear();
    // The fonts the asset build made, each with its description and first page, and their further pages (the text
    // font's glyphs beyond ASCII), each read only when one of its glyphs is first drawn.
    const auto reportList = [this](const std::string& error) { reportMissing("fonts/pages.txt", error); };
    load_->fontPages = readPageList(assetPath("fonts/pages.txt"), reportList);
    for (const ListedPage& page : load_->fontPages) {
        uiAssetManager_->enqueueFile(assetPath("fonts/" + page.name + ".png"), page.name, page.file);
        if (!page.first) continue;
        uiAssetManager_->enqueueFile(assetPath("fonts/" + page.name + ".xml"), page.name + "_xml");
        fontFiles_.push_back(assetPath("fonts/" + page.name + ".xml"));
    }
    if (fontFiles_.empty()) reportList("it lists no font");
    app_->setLoadAssetsFromStorage(storage);
    loadStep(*uiAssetManager_, kFontStep);
}

void LoadMainResourcesCommand::fontsLoaded() {
    // The texts that name a bitmap font draw with it from now on. Its page is the picture loaded beside the
    // description under the font's name (a second page under its own): decoded once, on the loader's thread.
    std::size_t i = 0;
    for (const ListedPage& listed : load_->fontPages) {
        if (!listed.first) continue;
        const std::string& font = listed.name;
        const std::string& file = fontFiles_[i++];
        const auto xml = uiAssetManager_->bytes(font + "_xml");
        const BitmapFontPages pages = [&](const std::string& page, std::string* error) -> std::shared_ptr<Texture> {
            std::shared_ptr<Texture> picture;
            if (page == font + ".png") picture = uiAssetManager_->texture(font);
            for (const ListedPage& further : load_->fontPages)
                if (!further.first && page == further.name + ".png" && page.starts_with(font + "-"))
                    picture = uiAssetManager_->texture(further.name);
            if (!picture) *error = "(not the font's own picture, or not loaded)";
            return picture;
        };
        auto bitmap =
            xml ? makeBitmapFont(std::string_view(reinterpret_cast<const char*>(xml->data()), xml->size()), file, pages)
                : nullptr;
        if (bitmap)
            TextEngine::shared().addBitmapFont(std::move(bitmap));
        else
            log(kOwner, "Bitmap font {} not loaded: its texts use the vector font", file);
    }
    preloader_->setProgress(3.0 / kSteps);
}

void LoadMainResourcesCommand::themeLoaded() {
    preloader_->setProgress(4.0 / kSteps);
    createTheme();
}

void LoadMainResourcesCommand::loadMainFiles() {
    enqueueGameItems();
    assetManager_->enqueueFile(assetPath("ui/hd/fla.zip"), "uiAssets");
    assetManager_->enqueueFile(assetPath("interObjects/hd/fla.zip"), "interObjectsSkins");
    assetManager_->enqueueFile(assetPath("interObjects/phys.json"), "interObjectsPhys");
    assetManager_->enqueueFile(assetPath("locale/texts_texts.csv"), "texts_texts");
    bool storage = app_->loadAssetsFromStorage();
    app_->setLoadAssetsFromStorage(false);
    // The lobby's two backgrounds are not drawn through a round: kept as their files, they leave the renderer
    // while it plays and come back from their files after it.
    constexpr auto kept = AssetManager::PictureFile::Kept;
    assetManager_->enqueueFile(assetPath("ui/bgs/main-bg.jpg"), "mainBgTexture", kept);
    app_->setLoadAssetsFromStorage(storage);
    assetManager_->enqueueFile(assetPath("ui/bgs/gui-bg.jpg"), "guiBgTexture", kept);
    assetManager_->enqueueFile(assetPath("wizard/wizard.json"), "wizardJson");
    loadStep(*assetManager_, kMainFilesStep);
}

void LoadMainResourcesCommand::mainFilesLoaded() {
    preloader_->setProgress(0.97);
    std::string csv;
    if (auto bytes = assetManager_->bytes("texts_texts")) {
        csv.assign(bytes->begin(), bytes->end());
        if (csv.rfind("\xEF\xBB\xBF", 0) == 0) csv.erase(0, 3);
        assetManager_->remove("texts_texts");
    }
    modelFactory->mapToValue(typeKey<std::string>(), csv, "csv");
    loadBundles();
}

void LoadMainResourcesCommand::createTheme() {
    // The texture table comes with the assets.
    texturesNames_ = std::make_unique<TexturesNames>(TexturesNames::load(assetPath("ui/textures.txt")));
    std::vector<std::shared_ptr<const TextureAtlas>> atlases;
    for (const ListedPage& page : load_->interfacePages) {
        if (auto atlas = uiAssetManager_->atlas(page.name))
            atlases.push_back(atlas);
        else
            log(kOwner, "The theme atlas {} is missing; its textures will not show", page.name);
    }
    Theme::setCurrent(nullptr);
    theme_ = std::make_unique<REVuzav>(*texturesNames_, std::move(atlases));
    Theme::setCurrent(theme_.get());
}

void LoadMainResourcesCommand::loadBundles() {
    // One after the other: converting a bundle is heavy, and two at once would double the peak.
    loadBundle("uiAssets", uiBundle_,
               [this] { loadBundle("interObjectsSkins", skinsBundle_, [this] { handOver(); }); });
}

void LoadMainResourcesCommand::loadBundle(const char* bytesName, std::shared_ptr<TimelineClipBundle>& into,
                                          std::function<void()> next) {
    into = modelFactory->get<IClipBundle>();
    auto bytes = assetManager_->bytes(bytesName);
    if (!bytes) {
        log(kOwner, "The clip bundle {} is missing; going on without it", bytesName);
        into.reset();
        next();
        return;
    }
    TimelineClipBundle* bundle = into.get();
    // The next step runs outside the reading's error handling, also when the bundle reports itself loaded from
    // within `loadBundle`: an error of a later step is not this bundle's.
    struct Pending {
        std::function<void()> next;
        bool reading = true;
        bool loaded = false;
    };
    auto pending = std::make_shared<Pending>(Pending{std::move(next)});
    // The bundle keeps what it read, not its file: the file leaves the loaded assets once the bundle is done.
    auto runNext = [this, pending, name = std::string(bytesName)] {
        assetManager_->remove(name);
        auto next = std::move(pending->next);
        pending->next = nullptr;
        if (next) next();
    };
    bundle->addMessageListener(ClipBundleMessage::BUNDLE_LOADED, [pending, runNext](IMessage&) {
        if (pending->reading)
            pending->loaded = true;
        else
            runNext();
    });
    try {
        bundle->loadBundle(*bytes);
    } catch (const std::exception& e) {
        log(kOwner, "The clip bundle {} could not be read: {}", bytesName, e.what());
        into.reset();
        pending->loaded = true;
    }
    pending->reading = false;
    if (pending->loaded) runNext();
}

void LoadMainResourcesCommand::handOver() {
    AppFactory& models = *modelFactory;
    std::shared_ptr<LocaleModel> locale = models.get<ILocaleModel>();
    locale->setCurrentLocaleCode(settingsModel->localeCode());

    // A catalogue that cannot be read fails the start-up on the road of uncaught errors.
    if (GameItemsSpecModel* items = gameItemsSpecModel.get()) {
        // The catalogue shares the loaded file's object rather than keeping a copy of it beside it.
        if (auto data = parsed("dataJson", "data.json")) items->setData(std::make_shared<const GameItemsSpecVo>(data));
        if (auto maps = parsed("mapsJson", "maps.json"))
            items->populateMultiPlayerMapsMap(JsonReader(*maps).at("multiPlayerMaps"));
        if (auto maps = parsed("offlineMapsJson", "offline_maps.json"))
            items->populateSinglePlayerMapsMap(JsonReader(*maps).at("singlePlayerMaps"));
    }

    // The guided tour's script; a broken script leaves the app without the tour rather than without a lobby.
    try {
        auto script = assetManager_->json("wizardJson");
        if (!script) throw std::runtime_error("the file is missing or not JSON");
        auto wizard = std::make_shared<WizardModel>(std::make_shared<const WizardVo>(*script));
        models.injectDependencies(*wizard);
        wizard->init();
        models.mapObject<IWizardModel>(wizard, "wizardModel");
    } catch (const std::exception& e) {
        log(kOwner, "The guided tour could not be read (wizard/wizard.json): {}", e.what());
    }

    if (skinsBundle_) models.mapObject<IClipBundle>(skinsBundle_, "assetsBundle");
    if (uiBundle_) models.mapObject<IClipBundle>(uiBundle_, "uiBundle");
    models.mapObject<const CommandDataListVo>(commandList_, "commandDataListVo");
    models.mapObject<ILocaleModel>(locale, "localeModel");
    models.mapObject<AssetManager>(assetManager_, "assetManager");
    // The screens build texture keys from item names (weapon icons, clothes pictures); the table lives as long as
    // the theme that this command keeps.
    if (texturesNames_)
        models.mapObject<const TexturesNames>(std::shared_ptr<const TexturesNames>(texturesNames_.get(), [](auto*) {}));
    std::shared_ptr<const Json> phys = assetManager_->json("interObjectsPhys");
    models.mapToValue(typeKey<JsonKind>(), phys ? *phys : Json::object(), "interObjectsPhysJson");
    // What was copied out of its file does not keep the file's parsed object: the maps' records, the tour's script
    // and the bodies' templates are held where they were copied to. The catalogue shares its file's object.
    for (const char* copied : {"mapsJson", "offlineMapsJson", "wizardJson", "interObjectsPhys"})
        assetManager_->remove(copied);
    models.injectDependencies(*mainResourceModel);
}

} // namespace mrv

#include "game/particles/emitters/SimLoaderShort.hpp"
#include "platform/display/EventDispatcher.hpp"

namespace mrv {

LoadAdditionalMainResourcesCommand::LoadAdditionalMainResourcesCommand() = default;
LoadAdditionalMainResourcesCommand::~LoadAdditionalMainResourcesCommand() = default;

void LoadAdditionalMainResourcesCommand::execute() {
    models_ = modelFactory.get();
    holder_ = mainResourceModel.get();
    AssetManager* assets = holder_->assetManager();
    if (!assets) throw std::runtime_error("The particle project needs the main asset manager");
    // Always the application's own particle project.
    bool storage = appModel->loadAssetsFromStorage();
    appModel->setLoadAssetsFromStorage(false);
    std::string path = appModel->getFilePath(*baseAssetsPath + "particles/sde/project.sde").string();
    appModel->setLoadAssetsFromStorage(storage);
    assets->enqueueFile(path, "sdeProject");
    load_ = std::make_unique<AssetLoadHolder>();
    AssetManager::Callbacks c;
    c.onError = [](const std::string&, const std::string& e) {
        log(kOwner, "Could not load the particle project: {}", e);
    };
    c.onComplete = [this, path] { particlesLoaded(path); };
    load_->load = assets->load(std::move(c));
}

void LoadAdditionalMainResourcesCommand::particlesLoaded(const std::string& path) {
    loader_ = std::make_shared<SimLoaderShort>();
    std::shared_ptr<const std::vector<std::uint8_t>> bytes = holder_->assetManager()->bytes("sdeProject");
    if (!bytes) {
        // The round still starts, without effects, rather than waiting for ever behind the preloader.
        log(kOwner, "Missing particle project {}: rounds run without particle effects.", path);
        handOver();
        return;
    }
    complete_ = std::make_unique<Listener>(loader_->on(events::Complete, [this](Event&) { handOver(); }));
    try {
        loader_->loadSim(*bytes);
    } catch (const std::exception& e) {
        log(kOwner, "The particle project {} is invalid ({}): rounds run without particle effects.", path, e.what());
        complete_.reset();
        handOver();
    }
}

void LoadAdditionalMainResourcesCommand::handOver() {
    if (!loader_) return;
    complete_.reset();
    std::shared_ptr<SimLoaderShort> loader = std::move(loader_);
    models_->mapObject<SimLoaderShort>(loader, "particleSystem");
    models_->injectDependencies(*holder_);
}

} // namespace mrv
