#pragma once
// The popup that shows the app's alerts: a title with an optional kind icon, an optional picture, an optional
// icon, a text and up to two buttons, OK and Cancel. It only displays the record it is given; the alert view
// turns its messages into the alert model's outcomes. Pressing OK or Cancel does not close it: the alert model
// decides, through the record, whether the alert stays.

#include "game/views/ui/popups/AbstractPopupUI.hpp"

namespace mrv {

class AlertVo;
class HttpClient;
class ImageLoader;

struct AlertUIMessage {
    static constexpr MessageType OK{"OK"};
    static constexpr MessageType CANCEL{"CANCEL"};
};

class AlertUI final : public AbstractPopupUI {
public:
    AlertUI();
    ~AlertUI() override;

    void init() override;
    void dispose() override;
    /// Fills the popup from the record.
    AlertUI& setVo(const AlertVo& vo);

    Button& okButton() const { return *ok_; }
    Button& cancelButton() const { return *cancel_; }
    Label& textLabel() const { return *text_; }
    ImageLoader& image() const { return *image_; }
    LayoutGroup& icon() const { return *icon_; }

protected:
    std::shared_ptr<LayoutGroup> createContentGroup() override;
    void closeOnBack() override;
    void onStageResize() override;

private:
    void sizeText();
    void revealText();

    Autowired<HttpClient> http{this, orElse()};

    std::shared_ptr<ImageLoader> image_;
    std::shared_ptr<LayoutGroup> icon_;
    std::shared_ptr<Label> text_;
    std::shared_ptr<Button> ok_;
    std::shared_ptr<Button> cancel_;
    std::unique_ptr<DelayedCall> textDelay_;
    std::vector<Listener> listeners_;
    std::string imageSource_;
};

using IAlertUI = AlertUI;

} // namespace mrv
