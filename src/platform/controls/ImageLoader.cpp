#include "platform/controls/ImageLoader.hpp"

#include "platform/data/FileBytes.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ImageCodec.hpp"
#include "platform/display/Texture.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/Log.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

namespace mrv {

namespace {

constexpr std::string_view owner = "ImageLoader";
constexpr std::uintmax_t maxFileBytes = 64u << 20; // a picture larger than this is not a UI picture

std::optional<std::vector<std::uint8_t>> readPicture(const std::string& path, std::string& error) {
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
    std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(path);
    if (!bytes) error = "cannot read the file";
    return bytes;
}

} // namespace

/// One file being read, or fetched bytes being decoded, on a worker thread; the event thread
/// picks the result up.
struct ImageLoader::Load {
    std::string path;
    bool onDisk = false; ///< `path` names a file, not a URL
    /// The picture's file, fetched or read: kept as it is until the picture is first drawn, so that a picture
    /// of a screen not shown costs its file's size, not its pixels'.
    std::optional<std::vector<std::uint8_t>> bytes;
    std::atomic<bool> done{false};
    int width = 0, height = 0; ///< set once the file decoded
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
    cancelLoads();
    if (ownsTexture_ && texture_) texture_->dispose();
}

std::span<const std::string_view> ImageLoader::styleClasses() const {
    static constexpr std::string_view classes[] = {"ImageLoader", "Control"};
    return classes;
}

void ImageLoader::cancelLoads() {
    poller_->stop();
    loading_.reset();
    if (fetch_) fetch_->cancel();
    fetch_.reset();
    fetching_ = false;
}

void ImageLoader::setTexture(std::shared_ptr<Texture> texture) {
    cancelLoads();
    if (ownsTexture_ && texture_ && texture_ != texture) texture_->dispose();
    texture_ = std::move(texture);
    ownsTexture_ = false;
    invalidate(InvalidData);
    if (texture_) dispatch(events::Complete);
}

void ImageLoader::setFile(std::string path) {
    cancelLoads();
    auto load = std::make_shared<Load>();
    load->path = std::move(path);
    load->onDisk = true;
    startDecode(std::move(load));
}

void ImageLoader::setUrl(std::string url, HttpClient& http) {
    cancelLoads();
    fetching_ = true;
    HttpRequest request;
    request.url = url;
    request.maxBytes = maxFileBytes;
    request.onComplete = [this, url](HttpResponse& r) {
        fetching_ = false;
        auto load = std::make_shared<Load>();
        load->path = url;
        if (!r.ok() || r.status != 200) {
            load->error = r.ok() ? "the answer was " + std::to_string(r.status) : r.message;
            load->done = true;
            loading_ = load;
            finish(load);
            return;
        }
        load->bytes = std::move(r.body);
        startDecode(std::move(load));
    };
    fetch_ = std::make_unique<HttpHandle>(http.send(std::move(request)));
}

void ImageLoader::startDecode(std::shared_ptr<Load> load) {
    loading_ = load;
    // Decoded once on the worker for its size and its faults.
    auto work = [](Load& l) {
        if (!l.bytes) l.bytes = readPicture(l.path, l.error);
        if (l.bytes) {
            if (auto pixels = decodeImage(*l.bytes, &l.error)) {
                l.width = pixels->width;
                l.height = pixels->height;
            }
        }
        l.done = true;
    };
    FrameClock* clock = uiClock();
    if (!clock) {
        // No frames to wait for: decode it now.
        work(*load);
        finish(load);
        return;
    }
    Load* raw = load.get();
    load->worker = std::thread([raw, work] {
        work(*raw);
        SDL_TLSCleanup(); // the image decoder's per-thread error text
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
    if (!load->bytes || load->width <= 0 || load->height <= 0) {
        log(owner, "Cannot load the picture {}: {}", load->path, load->error);
        dispatch(events::IoError);
        return;
    }
    if (ownsTexture_ && texture_) texture_->dispose();
    // Kept as its file for good: the renderer gives back its copy while the picture goes undrawn (the lobby's cards
    // through a round) and uploads it again from the file when it is next drawn; a file on disk is read again then.
    texture_ = Texture::fromEncoded(std::make_shared<const std::vector<std::uint8_t>>(std::move(*load->bytes)),
                                    load->width, load->height, textureScale_, true);
    if (load->onDisk) texture_->base().setFileSource(TextureBase::fileAt(load->path));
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
    cancelLoads();
    Control::dispose();
}

} // namespace mrv
