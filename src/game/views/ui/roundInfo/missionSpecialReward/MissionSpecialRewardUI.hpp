#pragma once
// Announces a new item won in a mission before the mission result: a "new" badge, the item's name, its icon
// pulsing between two turning shines, a line naming the kind of item, a button to the lobby screen that holds
// it and a skip button. It works out that screen and the record selecting the item there.

#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "platform/data/Json.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>
#include <string>
#include <vector>

namespace mrv {

class Button;
class ImageLoader;
class Label;
class LayoutGroup;
class LobbyState;
class TexturesNames;
class Tween;
class UserModel;
class WorldRoomModel;

struct MissionSpecialRewardUIMessage {
    static constexpr MessageType MY_CLICKED{"MY_CLICKED"};
    static constexpr MessageType SKIP_CLICKED{"SKIP_CLICKED"};
};

class MissionSpecialRewardUI final : public AbstractGameUIComponent {
public:
    MissionSpecialRewardUI();
    ~MissionSpecialRewardUI() override;
    void init() override;
    void dispose() override;
    AbstractUIComponent& show() override;
    AbstractUIComponent& hide() override;

    /// The lobby screen of the item last shown; null before the first item.
    const LobbyState* lobbyState() const { return lobbyState_; }
    /// One key naming the item for that screen and its id; null before the first item.
    const Json& stateData() const { return stateData_; }

    const Label& titleLabel() const { return *titleLabel_; }
    const Label& descLabel() const { return *descLabel_; }
    const Label& newLabel() const { return *newLabel_; }
    const LayoutGroup& itemIcon() const { return *itemIcon_; }
    Button& myButton() const { return *myBtn_; }
    Button& skipButton() const { return *skipBtn_; }
    bool animating() const;

protected:
    void localize() override;

private:
    std::string text(const std::string& key) const;
    void fillItem();
    void startEffect(Tween& tween, LayoutGroup& effect, double seconds);
    void pulseUp();
    void pulseDown();

    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath", orElse(std::string("./assets/"))};
    Autowired<const UserModel> userModel{this};
    Autowired<const WorldRoomModel> worldRoomModel{this};
    Autowired<const TexturesNames> texturesNames{this, orElse()};

    const LobbyState* lobbyState_ = nullptr;
    Json stateData_;
    std::shared_ptr<ImageLoader> bg_;
    std::shared_ptr<Label> newLabel_, titleLabel_, descLabel_;
    std::shared_ptr<LayoutGroup> iconGroup_, effect1_, effect2_, itemIcon_, buttonsGroup_;
    std::shared_ptr<Button> myBtn_, skipBtn_;
    std::unique_ptr<Tween> effectTween1_, effectTween2_, scaleTween_;
    std::vector<Listener> listeners_;
};
using IMissionSpecialRewardUI = MissionSpecialRewardUI;

} // namespace mrv
