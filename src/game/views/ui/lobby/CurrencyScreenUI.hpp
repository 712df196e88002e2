#pragma once
// The stake currency screen, the last step of creating a contest: two card buttons side by side, coins and cash,
// under a sub-header. A touch reports the currency chosen; the stake itself is chosen in a popup afterwards.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "platform/controls/LayoutGroup.hpp"

namespace mrv {

class AppModel;

struct CurrencyScreenUIMessage {
    static constexpr MessageType SILVER_CLICKED{"SILVER_CLICKED"};
    static constexpr MessageType GOLD_CLICKED{"GOLD_CLICKED"};
};

class CurrencyScreenUI final : public AbstractLobbyScreenUIComponent {
public:
    CurrencyScreenUI();
    void init() override;
    void dispose() override;
    AbstractLobbyScreenUIComponent& update() override;

    Button& silverButton() const { return *silver_; }
    Button& goldButton() const { return *gold_; }

protected:
    void localize() override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }

private:
    Autowired<const AppModel> appModel{this};

    std::shared_ptr<Label> subHeader_;
    std::shared_ptr<Button> silver_, gold_;
    std::vector<Listener> listeners_;
};

using ICurrencyScreenUI = CurrencyScreenUI;

} // namespace mrv
