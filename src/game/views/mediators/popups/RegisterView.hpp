#pragma once
// The login form's mediator. When career mode is chosen on a desktop build (or a phone build in debug mode)
// and the player is not logged in to the game socket, it opens the form on the main menu, or logs in at once
// with the form's texts from any other screen. It also makes the two logins that need no form: presentation
// mode's fixed account and a generated guest. Its one message asks the lobby to log in with an account.

#include "game/views/LobbyView.hpp"

namespace mrv {

class AppModel;
class Clock;
class HTTPCommunicatorModel;
class Random;
class RegisterUI;
class StateModel;
class UserModel;

struct RegisterViewMessage {
    static constexpr MessageType LOGIN_CLICKED{"LOGIN_CLICKED"};
};

class RegisterView final : public LobbyView {
public:
    void init() override;
    void show() override;
    void hide() override;
    void dispose() override;

    RegisterUI* form() const;

protected:
    TypeKey uiClass() const override;
    void initView() override;

private:
    void selectedModChanged();
    void formLoginClicked();
    void login(const std::string& accountId, const std::string& nickname, bool loadFromCache);

    Autowired<const AppModel> appModel{this};
    Autowired<const HTTPCommunicatorModel> httpModel{this, orElse()};
    Autowired<const StateModel> stateModel{this, "lobbyStateModel"};
    Autowired<Clock> clock{this, orElse()};
    Autowired<Random> random{this, orElse()};
    Autowired<std::string> presentationAccountId{this, "presentationAccountId", orElse(std::string("presentation"))};
    Autowired<std::string> presentationNickname{this, "presentationNickname", orElse(std::string("Tovlek"))};
};

using IRegisterView = RegisterView;

} // namespace mrv
