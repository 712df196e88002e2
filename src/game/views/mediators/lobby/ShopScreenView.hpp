#pragma once
// The mediator of the shop, one for both of its lobby states: the state picks the tab at each showing. The video
// card asks for a rewarded video; a pack or the remove-ads button reports the product. The list follows the
// personal data also while hidden, and the video card the use of a video.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class ShopScreenUI;
class VideoLimitModel;

struct ShopScreenViewMessage {
    static constexpr MessageType SHOW_VIDEO{"SHOW_VIDEO"};
    static constexpr MessageType BUY{"BUY"};
    static constexpr MessageType IS_SHOWN{"IS_SHOWN"};
};

class ShopScreenView final : public AbstractLobbyStateView {
public:
    void show() override;
    void dispose() override;
    ShopScreenUI& screen() const;

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;
    void personalDataUpdated() override;

private:
    void videoConsumed();

    Autowired<const VideoLimitModel> videoLimitModel{this, orElse()};
};

using IShopScreenView = ShopScreenView;

} // namespace mrv
