#pragma once
// The lobby screen fixture with a pop-up layer on the stage, as the busy overlay makes it in the app, and
// helpers to show a popup until it has appeared and to count who hears the back key.

#include "game/lobby/LobbyScreenFixture.hpp"
#include "game/views/ui/popups/AbstractPopupUI.hpp"
#include "platform/controls/PopUpManager.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"

namespace mrv::test {

class PopupFixture : public LobbyScreenFixture {
protected:
    void SetUp() override {
        LobbyScreenFixture::SetUp();
        layer = std::make_shared<Sprite>();
        driver->stage().addChild(layer);
        PopUpManager::shared().setRoot(layer);
        // A screen's back binding, at the default priority.
        screenBack = driver->stage().onKeyDown([this](KeyboardEvent& e) {
            if (e.keyCode() == keys::Escape) ++screenBackKeys;
        });
    }
    void TearDown() override {
        screenBack.reset();
        LobbyScreenFixture::TearDown();
    }
    template <typename T>
    std::shared_ptr<T> make() {
        auto popup = factory.get<T>();
        return popup;
    }
    /// Shows the popup and lets the scale-in finish.
    void showAndSettle(AbstractPopupUI& popup) {
        popup.update();
        popup.show();
        driver->advance(0.4);
    }
    /// Records the messages of the given types a component sends, in order.
    void record(MessageDispatcher& component, std::initializer_list<const MessageType*> types) {
        for (const MessageType* t : types)
            component.addMessageListener(*t, [this, t](IMessage&) { messages.push_back(std::string(t->name())); });
    }

    std::shared_ptr<Sprite> layer;
    Listener screenBack;
    int screenBackKeys = 0;
    std::vector<std::string> messages;
};

} // namespace mrv::test
