#pragma once
// The loading screen: a background picture that covers the screen, the logo in the middle, a progress bar
// near the bottom and one message line above it. Its pictures are read from the application's own asset folder,
// never from a downloaded bundle, so it shows before anything else has loaded.

#include "game/views/ui/preloader/IPreloaderUI.hpp"

#include <memory>
#include <string>

namespace mrv {

class ImageLoader;
class Label;
class ProgressBar;

class PreloaderUI final : public IPreloaderUI {
public:
    PreloaderUI();
    ~PreloaderUI() override;

    void init() override;
    void dispose() override;
    void setProgress(double value) override;
    void setMessage(const std::optional<std::string>& text) override;

    double progress() const { return progress_; }
    const Label& messageLabel() const { return *label_; }

protected:
    void localize() override {}
    void onStageResize() override;

private:
    void backgroundLoaded();
    std::shared_ptr<ImageLoader> picture(const std::string& file, double scale);

    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath", orElse(std::string("./assets/"))};

    std::shared_ptr<ImageLoader> background_, logo_;
    std::shared_ptr<ProgressBar> bar_;
    std::shared_ptr<Label> label_;
    Listeners listeners_;
    double progress_ = 0;
};

} // namespace mrv
