#pragma once
// The audio view of the lobby layer: the lobby track whenever the lobby shows, and the short sounds of its
// buttons, alerts and economy events (clicks, alert, buy, sell, clothes, weapon upgrade, money, the daily bonus
// fanfare). Which message plays which sound is one table.

#include "game/views/mediators/audio/AudioView.hpp"

namespace mrv {

class ChatModel;

class LobbyAudioView : public AudioView {
public:
    /// The lobby's track, played once each time the lobby shows.
    static constexpr const char* LOBBY_TRACK = "main";

    LobbyAudioView();
    ~LobbyAudioView() override;

    void playChatNotification();
    void playDailyBonusSounds();
    void playGotMoneySound(IMessage& message);
    void playClothesItemSound() { playSound("clothes"); }
    void playClickSound2() { playSound("btn_click_2"); }
    void playUpgradeWeaponSound() { playSound("upgrade_weapon"); }
    void playSellSound() { playSound("sell"); }
    void playBuySound() { playSound("buy"); }
    void playAlertShowSound() { playSound("alert"); }
    void playClickSound() { playSound("btn_click_1"); }

protected:
    void initView() override;
    void musicChanged() override;
    void onContextViewContainerShown() override;

private:
    Autowired<const AppModel> lobbyAppModel_{this, orElse()};
    Autowired<const ChatModel> chatModel_{this, orElse()};
};

using ILobbyAudioView = LobbyAudioView;

} // namespace mrv
