/*
 * Builds the login form and settles which texts it opens with. Three sources fill the inputs in
 * rising priority: made-up values, the texts stored at the last login, and the non-empty account
 * id and nickname of the injected user model. Pressing the button writes both texts to storage and
 * then dispatches LOGIN_CLICKED, so a listener reads them through accountId() and nickname().
 * Those getters, like update() and store(), need init() to have run, because it creates the
 * inputs.
 */
#include "game/views/ui/popups/RegisterUI.hpp"

#include "game/models/user/UserModel.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Storage.hpp"

namespace mrv {

namespace {

constexpr double kMaxInputWidth = 800;

// Yields an empty string when the slot is not an object, the member is missing or it is not a
// string, so restore() treats damaged data like absent data.
std::string memberText(const Json& slot, const char* name) {
    if (!slot.is_object() || !slot.contains(name) || !slot[name].is_string()) return {};
    return slot[name].get<std::string>();
}

} // namespace

RegisterUI::RegisterUI() = default;
RegisterUI::~RegisterUI() = default;

void RegisterUI::init() {
    AbstractPopupUI::init();
    auto forms = std::make_shared<LayoutGroup>();
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 5;
    column->mainAlign = Align::Center;
    column->crossAlign = Align::Justify;
    forms->setLayout(column);
    auto formsData = std::make_shared<AnchorLayoutData>();
    formsData->top = 20;
    formsData->bottom = 20;
    formsData->left = 40;
    formsData->right = 40;
    forms->setLayoutData(formsData);

    Random own;
    // The local generator stands in when none is injected. It may die with init(), since nothing
    // keeps the reference.
    Random& draw = random ? *random : own;
    accountIdInput_ = std::make_shared<TextInput>();
    accountIdInput_->setPrompt("Account ID");
    accountIdInput_->setText("quorin" + std::to_string(draw.nextInt(5000)));
    accountIdInput_->setName("register.accountIdInput"); // for the test driver
    nicknameInput_ = std::make_shared<TextInput>();
    nicknameInput_->setName("register.nicknameInput"); // for the test driver
    nicknameInput_->setPrompt("Nickname");
    nicknameInput_->setText("Tovlek" + std::to_string(draw.nextInt(5000)));
    for (auto* input : {accountIdInput_.get(), nicknameInput_.get()}) {
        input->setMaxWidth(kMaxInputWidth);
        input->setPadding(Padding{0, 10, 0, 10});
        forms->addChild(input->self());
        // Typing never leaves the button disabled, even with an empty input.
        listeners_.push_back(input->on(events::Change, [this](Event&) { login_->setEnabled(true); }));
    }
    contentGroup->addChild(forms);

    // The change listeners above use login_, so it must exist before restore() and update() set
    // texts on the inputs.
    login_ = std::make_shared<Button>();
    login_->setName("register.loginBtn"); // for the test driver
    login_->setStyleName(std::string(ButtonStyleName::POPUP_BLUE));
    bottomButtonsGroup->addChild(login_);
    listeners_.push_back(login_->on(events::Triggered, [this](Event&) {
        store();
        dispatchMessage(RegisterUIMessage::LOGIN_CLICKED);
    }));

    // The order sets the priority: with a stored id "a7" and a model id "b2" the form shows "b2",
    // and with an empty model id it keeps "a7".
    restore();
    update();
}

void RegisterUI::dispose() {
    // The listeners capture this, so they are dropped before the base class tears the popup down.
    listeners_.clear();
    AbstractPopupUI::dispose();
}

std::string RegisterUI::accountId() const { return accountIdInput_->text(); }
std::string RegisterUI::nickname() const { return nicknameInput_->text(); }

void RegisterUI::restore() {
    // Without storage the form keeps its made-up values.
    const std::optional<Json> slot = runtime().storage().read(kSlot);
    if (!slot) return;
    if (auto id = memberText(*slot, "id"); !id.empty()) accountIdInput_->setText(id);
    if (auto nick = memberText(*slot, "nick"); !nick.empty()) nicknameInput_->setText(nick);
}

void RegisterUI::store() const {
    // A failed write is only logged; the button's handler still dispatches the login message.
    if (!runtime().storage().write(kSlot, Json{{"id", accountId()}, {"nick", nickname()}}))
        log("RegisterUI", "The login form could not store its texts");
}

void RegisterUI::localize() {
    // A developer's form: its texts are not translated.
    titleLabel->setText("LOGIN");
    login_->setLabel("LOGIN");
}

AbstractUIComponent& RegisterUI::update() {
    AbstractPopupUI::update();
    if (userModel && !userModel->accountId().empty()) accountIdInput_->setText(userModel->accountId());
    if (userModel && !userModel->nickname().empty()) nicknameInput_->setText(userModel->nickname());
    login_->setEnabled(true);
    return *this;
}

} // namespace mrv
