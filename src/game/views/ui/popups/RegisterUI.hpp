#pragma once
// The login form of desktop and debug builds: an account id and a nickname, typed or remembered from the last
// login in the "form_register" slot, and a login button. A new player gets made-up values to start from.
// Pressing login stores both texts, then reports them; the form itself logs nobody in.

#include "game/views/ui/popups/AbstractPopupUI.hpp"

namespace mrv {

class Random;
class TextInput;
class UserModel;

struct RegisterUIMessage {
    static constexpr MessageType LOGIN_CLICKED{"LOGIN_CLICKED"};
};

class RegisterUI final : public AbstractPopupUI {
public:
    /// The local slot of the last texts sent from the form.
    static constexpr std::string_view kSlot = "form_register";

    RegisterUI();
    ~RegisterUI() override;

    void init() override;
    void dispose() override;
    AbstractUIComponent& update() override;

    std::string accountId() const;
    std::string nickname() const;
    /// Writes the two texts to the form's slot.
    void store() const;

    TextInput& accountIdInput() const { return *accountIdInput_; }
    Button& loginButton() const { return *login_; }

protected:
    void localize() override;

private:
    void restore();

    Autowired<const UserModel> userModel{this, orElse()};
    Autowired<Random> random{this, orElse()};

    std::shared_ptr<TextInput> accountIdInput_, nicknameInput_;
    std::shared_ptr<Button> login_;
    std::vector<Listener> listeners_;
};

using IRegisterUI = RegisterUI;

} // namespace mrv
