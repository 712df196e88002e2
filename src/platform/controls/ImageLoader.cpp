#include "platform/controls/ImageLoader.hpp"

#include "platform/display/FrameClock.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Texture.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace mrv {

namespace {

constexpr std::string_view owner = "ImageLoader";
constexpr std::uintmax_t maxFileBytes = 64u << 20; // a picture larger than this is not a UI picture

std::optional<PixelImage> readPicture(const std::string& path, std::string& error) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read the file";
        return std::nullopt;
    }
    if (size > maxFileBytes) {
        error = "the file is too large";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        error = "cannot read the file";
        return std::nullopt;
    }
    return decodeImage(bytes, &error);
}

} // namespace

/// One file being read on a worker thread; the event thread picks the result up.
struct ImageLoader::Load {
    std::string path;
    std::atomic<bool> done{false};
    std::optional<PixelImage> pixels;
    std::string error;
    std::thread worker;
    ~Load() {
        if (worker.joinable()) worker.join();
    }
};

/// Looks for finished loads once a frame.
class ImageLoader::Poller final : public Animatable {
public:
    explicit Poller(ImageLoader& owner)
        : owner_(owner) {}
    void advanceTime(double) override {
        if (auto load = owner_.loading_; load && load->done.load()) owner_.finish(load);
    }

private:
    ImageLoader& owner_;
};

ImageLoader::ImageLoader()
    : poller_(std::make_unique<Poller>(*this)) {}

ImageLoader::~ImageLoader() {
    poller_->stop();
    loading_.reset();
    if (ownsTexture_ && texture_) texture_->dispose();
}

std::span<const std::string_view> ImageLoader::styleClasses() const {
    static constexpr std::string_view classes[] = {"ImageLoader", "Control"};
    return classes;
}

void ImageLoader::setTexture(std::shared_ptr<Texture> texture) {
    loading_.reset();
    poller_->stop();
    if (ownsTexture_ && texture_ && texture_ != texture) texture_->dispose();
    texture_ = std::move(texture);
    ownsTexture_ = false;
    invalidate(InvalidData);
    if (texture_) dispatch(events::Complete);
}

void ImageLoader::setFile(std::string path) {
    auto load = std::make_shared<Load>();
    load->path = std::move(path);
    loading_ = load;
    FrameClock* clock = uiClock();
    if (!clock) {
        // No frames to wait for: read it now.
        load->pixels = readPicture(load->path, load->error);
        load->done = true;
        finish(load);
        return;
    }
    Load* raw = load.get();
    load->worker = std::thread([raw] {
        raw->pixels = readPicture(raw->path, raw->error);
        raw->done = true;
    });
    clock->add(*poller_);
}

void ImageLoader::finish(const std::shared_ptr<Load>& load) {
    if (load != loading_) return;
    poller_->stop();
    auto keep = load;
    loading_.reset();
    if (load->worker.joinable()) load->worker.join();
    if (isDisposed()) return;
    if (!load->pixels) {
        log(owner, "Cannot load the picture {}: {}", load->path, load->error);
        dispatch(events::IoError);
        return;
    }
    if (ownsTexture_ && texture_) texture_->dispose();
    texture_ = Texture::fromPixels(std::move(*load->pixels), textureScale_);
    ownsTexture_ = true;
    invalidate(InvalidData);
    dispatch(events::Complete);
}

void ImageLoader::setScaleMode(ScaleMode m) {
    scaleMode_ = m;
    invalidate(InvalidLayout);
}

void ImageLoader::setTextureScale(double s) {
    if (s > 0 && std::isfinite(s)) textureScale_ = s;
}

void ImageLoader::setOpaque(bool on) {
    opaque_ = on;
    invalidate(InvalidStyles);
}

void ImageLoader::draw() {
    if (!texture_) {
        if (image_) image_->setVisible(false);
        saveMeasurements(0, 0);
        return;
    }
    if (!image_) {
        image_ = std::make_shared<Image>(texture_);
        image_->setTouchable(false);
        addChild(image_);
    }
    image_->setBlendMode(opaque_ ? BlendMode::None : BlendMode::Auto);
    const double tw = texture_->width(), th = texture_->height();
    saveMeasurements(tw, th);
    const double w = actualWidth(), h = actualHeight();
    std::shared_ptr<Texture> shown = texture_;
    if (scaleMode_ == ScaleMode::Cover && tw > 0 && th > 0 && w > 0 && h > 0) {
        // The largest centred part of the picture with the box's proportions.
        double scale = std::max(w / tw, h / th);
        double cw = std::min(tw, w / scale), ch = std::min(th, h / scale);
        shown = Texture::region(texture_, {(tw - cw) / 2, (th - ch) / 2, cw, ch});
    }
    image_->setTexture(shown);
    image_->setSize(w, h);
    image_->setVisible(true);
}

void ImageLoader::dispose() {
    poller_->stop();
    loading_.reset();
    Control::dispose();
}

} // namespace mrv
