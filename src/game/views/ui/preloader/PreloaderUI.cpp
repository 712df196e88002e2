/*
 * Lays out the loading screen and reports when it can be shown. init() starts four pictures from
 * the application's folder, hooks their completion and arranges bar, logo and message line around
 * anchors. Whether the background loads or fails, control reaches backgroundLoaded(), which
 * refreshes the layout and then dispatches ASSETS_LOADED. Progress is stored as well as shown, so
 * that a resize can apply it again.
 */
#include "game/views/ui/preloader/PreloaderUI.hpp"

#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

#include <filesystem>

namespace mrv {

namespace {
// In points: the 28 pixel pictures at two pixels a point give 28 / 2 = 14.
constexpr double kBarHeight = 14;
}

PreloaderUI::PreloaderUI() = default;
PreloaderUI::~PreloaderUI() = default;

std::shared_ptr<ImageLoader> PreloaderUI::picture(const std::string& file, double scale) {
    auto loader = std::make_shared<ImageLoader>();
    loader->setTextureScale(1 / scale);
    // "./" names the application's folder, whatever the working directory.
    std::filesystem::path base = *baseAssetsPath;
    // A relative base is joined to the application's folder, and normalising then removes the "."
    // part, so the default ends in assets/preloader/ plus the file name. An absolute base is used
    // unchanged.
    if (base.is_relative()) base = Runtime::appFolder() / base;
    loader->setFile((base / "preloader" / file).lexically_normal().string());
    return loader;
}

void PreloaderUI::init() {
    IPreloaderUI::init();
    background_ = picture("preloader-bg.jpg", 1);
    background_->setScaleMode(ImageLoader::ScaleMode::Cover);
    background_->setOpaque(true);
    logo_ = picture("splash-screen-logo.png", 0.5);
    auto barBackground = picture("preloader-bar-bg.png", 0.5);
    auto barFill = picture("bar-yellow.png", 0.5);
    bar_ = std::make_shared<ProgressBar>();
    bar_->setMinimum(0);
    bar_->setMaximum(1);
    bar_->setBackgroundSkin(barBackground);
    bar_->setFillSkin(barFill);
    // The bar's pictures are 28 pixels tall at two pixels a point; they load after the first layout.
    bar_->setHeight(kBarHeight);
    label_ = std::make_shared<Label>();
    TextFormat format;
    format.font = "Source Sans Pro,Helvetica,_sans";
    format.size = 12;
    format.color = 0xFFFFFF;
    format.horizontalAlign = HAlign::Center;
    format.verticalAlign = VAlign::Center;
    label_->setFormat(format);

    listeners_ += background_->on(events::Complete, [this](Event&) { backgroundLoaded(); });
    // The bar measures itself from its pictures, which arrive later.
    for (const auto& skin : {barBackground, barFill})
        listeners_ += skin->on(events::Complete, [this](Event&) {
            // Both are invalidated because a new bar size also moves the message line, which is
            // anchored to the bar.
            bar_->invalidate();
            layoutGroup().invalidate();
        });
    // Without its background the screen would wait for ever; it goes on without the picture instead.
    listeners_ += background_->on(events::IoError, [this](Event&) {
        log("PreloaderUI", "The loading screen's background picture could not be read; going on without it");
        backgroundLoaded();
    });

    LayoutGroup& group = layoutGroup();
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = data->right = data->bottom = data->left = 0;
    group.setLayoutData(std::move(data));
    group.setLayout(std::make_shared<AnchorLayout>());
    // The background is the group's skin and not a child, so the anchor layout does not place it
    // among the controls.
    group.setBackgroundSkin(background_);
    group.setTouchable(false);

    auto barData = std::make_shared<AnchorLayoutData>();
    barData->left = 50;
    barData->right = 50;
    barData->bottom = 30;
    bar_->setLayoutData(std::move(barData));
    group.addChild(bar_);
    auto logoData = std::make_shared<AnchorLayoutData>();
    logoData->horizontalCenter = 0;
    logoData->verticalCenter = 0;
    logo_->setLayoutData(std::move(logoData));
    group.addChild(logo_);
    auto labelData = std::make_shared<AnchorLayoutData>();
    labelData->horizontalCenter = 0;
    labelData->bottom = 10;
    labelData->bottomAnchor = bar_.get();
    label_->setLayoutData(std::move(labelData));
    group.addChild(label_);
    setProgress(0);
}

// Both ends hide the bar: 0 and 1 show nothing, 0.4 shows it. The value is not clamped here, so
// one outside the range hides it too.
void PreloaderUI::setProgress(double value) {
    progress_ = value;
    bar_->setValue(value);
    bar_->setVisible(value > 0 && value < 1);
}

void PreloaderUI::setMessage(const std::optional<std::string>& text) { label_->setText(text.value_or("")); }

void PreloaderUI::onStageResize() { setProgress(progress_); }

// The layout is invalidated and the progress reapplied before the message goes out, so a listener
// that reveals the screen finds that work already requested.
void PreloaderUI::backgroundLoaded() {
    layoutGroup().invalidate();
    onStageResize();
    dispatchMessage(PreloaderUIMessage::ASSETS_LOADED);
}

void PreloaderUI::dispose() {
    // The listeners capture this; dropping them first keeps a picture that finishes late from
    // reaching a disposed screen.
    listeners_.clear();
    IPreloaderUI::dispose();
}

} // namespace mrv
