/*
 * Gives a level extension its hint banner, its round and team callbacks and its way of running
 * game commands. Message listeners are attached when the view enters the hierarchy and taken off
 * when it leaves, and they turn messages into virtual calls that a subclass overrides. In the
 * other direction, a command and its parameters are put into one request held by the extension and
 * announced by a message. Hints have an effect only between init and dispose, while the banner
 * exists.
 */
#include "game/levelExtensions/AbstractLevelExtension.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/views/mediators/audio/GameAudioView.hpp"
#include "game/views/ui/hud/OverlayWidgets.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

AbstractLevelExtension::AbstractLevelExtension() = default;
AbstractLevelExtension::~AbstractLevelExtension() = default;

void AbstractLevelExtension::init() {
    AbstractView::init();
    // A layer of its own over the stage, so that the banner's anchors centre it at the top whatever the game
    // layer's own layout is.
    hintLayer_ = std::make_shared<LayoutGroup>();
    hintLayer_->setLayout(std::make_shared<AnchorLayout>());
    hintLayer_->setSizeToStage(true);
    hintLayer_->setTouchable(false);
    hintUI_ = std::make_shared<HintUI>();
    hintUI_->init();
    hintUI_->hide();
    hintLayer_->addChild(hintUI_->canvasPtr());
    if (gameViewContainer) gameViewContainer->addChild(hintLayer_);
}

// A key whose text is empty, or a missing locale model, shows the key itself. Without a banner the
// call does nothing.
void AbstractLevelExtension::showHint(const std::string& key) {
    if (!hintUI_) return;
    std::string text = localeModel ? localeModel->get(key) : std::string();
    hintUI_->show(text.empty() ? key : text);
}

void AbstractLevelExtension::hideHint() {
    if (hintUI_) hintUI_->hide();
}

bool AbstractLevelExtension::isHintShown() const { return hintUI_ && hintUI_->isShown(); }

std::string AbstractLevelExtension::hintText() const { return hintUI_ ? hintUI_->label().text() : std::string(); }

void AbstractLevelExtension::playSound(const std::string& id) {
    if (!gameAudioView) return;
    gameAudioView->playSound(id, false, 1, levelAssets.get());
}

void AbstractLevelExtension::addedToHierarchy() {
    AbstractView::addedToHierarchy();
    // The flag keeps a repeated call from adding the two listeners twice. Leaving the hierarchy
    // clears it, so a view that is added again listens again.
    if (listening_) return;
    listening_ = true;
    addMessageListener(RoundModelMessage::STATE_CHANGED, this, &AbstractLevelExtension::onRoundStateChanged);
    addMessageListener(IdentityModelMessage::TEAM_CHANGED, this, &AbstractLevelExtension::onTeamChanged);
}

void AbstractLevelExtension::removedFromHierarchy() {
    if (listening_) {
        listening_ = false;
        removeMessageListener(RoundModelMessage::STATE_CHANGED, this, &AbstractLevelExtension::onRoundStateChanged);
        removeMessageListener(IdentityModelMessage::TEAM_CHANGED, this, &AbstractLevelExtension::onTeamChanged);
    }
    AbstractView::removedFromHierarchy();
}

// States are told apart by address, so they must be the shared RoundState constants and not
// copies. A state other than STARTED or FINISHED calls nothing.
void AbstractLevelExtension::onRoundStateChanged() {
    const RoundState* state = worldRoomModel->roundModelImmutable().currentState();
    if (state == &RoundState::STARTED)
        roundStarted();
    else if (state == &RoundState::FINISHED)
        roundFinished();
}

void AbstractLevelExtension::onTeamChanged(IMessage& message) {
    // The identity that sent it belongs to a room user, which the room still holds.
    const auto* identity = dynamic_cast<const IdentityModel*>(message.target());
    if (!identity) return;
    if (const RoomUserModel* user = worldRoomModel->getUserByIdImmutable(identity->id())) userTeamSpecified(*user);
}

void AbstractLevelExtension::clearMappingData() {
    request_.command = nullptr;
    request_.data = Json::object();
}

// The request is complete before the message goes out, and it keeps its contents until the next
// command or clearMappingData.
void AbstractLevelExtension::executeCommand(TypeKey command, Json params) {
    clearMappingData();
    request_.command = command;
    request_.data = std::move(params);
    notify(LevelExtensionMessage::EXECUTE_COMMAND, Value::ref<const LevelExtensionCommandRequest>(request_));
}

void AbstractLevelExtension::executeCommandByAlias(std::string_view alias, Json params) {
    const TypeKey command = ClassRegistry::instance().findByAlias(alias);
    // The alias is resolved before the request is touched, so an unknown one sends no message and
    // leaves the previous request as it was.
    if (!command) {
        log("LevelExtension", "No command is registered as '{}'", alias);
        return;
    }
    executeCommand(command, std::move(params));
}

// The banner is disposed before the layer that holds it, and the base class comes last. Resetting
// both pointers turns later hint calls into no-ops.
void AbstractLevelExtension::dispose() {
    clearMappingData();
    if (hintUI_) hintUI_->dispose();
    hintUI_.reset();
    if (hintLayer_) {
        hintLayer_->removeFromParent();
        hintLayer_->dispose();
        hintLayer_.reset();
    }
    AbstractView::dispose();
}

} // namespace mrv
