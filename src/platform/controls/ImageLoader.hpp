#pragma once
// Shows a picture from a texture or from a PNG or JPEG file, read and decoded off the event thread.
// It sends `complete` when the picture is in and `ioError` when it cannot be had (quietly: a log
// line, no picture). The picture is stretched to the loader's size, or covers it keeping its
// proportions with the overflow cut off.

#include "platform/controls/Control.hpp"

#include <memory>
#include <string>

namespace mrv {

class HttpClient;
class HttpHandle;
class Image;
class Texture;

namespace events {
inline constexpr std::string_view IoError = "ioError";
} // namespace events

class ImageLoader : public Control {
public:
    enum class ScaleMode { Stretch, Cover };

    ImageLoader();
    ~ImageLoader() override;

    void setTexture(std::shared_ptr<Texture> texture);
    /// Loads the file; a later source replaces it (the earlier load is dropped when it arrives).
    void setFile(std::string path);
    /// Fetches the picture through the client (whose address policy decides what may be fetched)
    /// and decodes it off the event thread. A failed fetch or an answer other than 200 is an ioError.
    void setUrl(std::string url, HttpClient& http);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    bool isLoaded() const { return texture_ != nullptr; }
    bool isLoading() const { return loading_ != nullptr || fetching_; }

    void setScaleMode(ScaleMode m);
    /// Pixels per point of loaded files (1.25 draws a 125-pixel picture 100 points wide).
    void setTextureScale(double s);
    /// Draws the picture without blending, for opaque backgrounds.
    void setOpaque(bool on);
    /// Disposes loaded textures with the loader (not textures given to it).
    std::span<const std::string_view> styleClasses() const override;
    void dispose() override;

protected:
    void draw() override;

private:
    struct Load;
    class Poller;
    void finish(const std::shared_ptr<Load>& load);
    void startDecode(std::shared_ptr<Load> load);
    void cancelLoads();

    std::shared_ptr<Texture> texture_;
    bool ownsTexture_ = false;
    std::shared_ptr<Image> image_;
    ScaleMode scaleMode_ = ScaleMode::Stretch;
    double textureScale_ = 1;
    bool opaque_ = false;
    std::shared_ptr<Load> loading_;
    std::unique_ptr<Poller> poller_;
    std::unique_ptr<HttpHandle> fetch_;
    bool fetching_ = false;
};

} // namespace mrv
