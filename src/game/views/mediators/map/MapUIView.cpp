/*
 * Draws the labels that belong to fighters: name tags, damage and healing numbers, reward and
 * refusal notices, and chat clouds. World messages add and remove the tags, while combat, profile
 * and chat messages are traced from their sender back to a fighter before anything is shown. Tags
 * and labels come from pools, and the lists keep plain pointers so that clear() can hide them and
 * take them off the layer. A fighter's tag also carries the reload display and sets where its
 * numbers start, so a fighter without a tag gets neither.
 */
#include "game/views/mediators/map/MapUIView.hpp"

#include "game/models/locale/LocaleModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "game/views/world/labels/FloatingLabels.hpp"
#include "game/views/world/labels/UserIDUI.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"

#include <algorithm>

namespace mrv {

namespace {

// Data that is not a number reads as 0, which onConditionChange() treats as nothing to show.
int intData(IMessage& message) {
    const Value& data = message.data();
    return data.isNumber() ? toInt32(data.asNumber()) : 0;
}

/// The room user whose condition record sent the message, or null.
const RoomUserModel* recordOf(IMessage& message) {
    const auto* condition = dynamic_cast<const ConditionModel*>(message.target());
    return condition ? dynamic_cast<const RoomUserModel*>(condition->parent()) : nullptr;
}

} // namespace

MapUIView::MapUIView() = default;
MapUIView::~MapUIView() = default;

void MapUIView::init() {
    AbstractMapView::init();
    addMessageListener(WorldPhysicsModelMessage::USER_ADDED, this, &MapUIView::onFighterAdded);
    addMessageListener(WorldPhysicsModelMessage::USER_REMOVED, this, &MapUIView::onFighterRemoved);
    addMessageListener(WorldPhysicsModelMessage::PLAYER_ADDED, this, &MapUIView::onFighterAdded);
    addMessageListener(WorldPhysicsModelMessage::PLAYER_REMOVED, this, &MapUIView::onFighterRemoved);
    addMessageListener(SufferingMessage::DAMAGED, this, &MapUIView::onDamaged);
    for (const MessageType* type : {&ConditionModelMessage::EXP_CHANGED, &ConditionModelMessage::SILVER_CHANGED,
                                    &ConditionModelMessage::GOLD_CHANGED, &ConditionModelMessage::HEALTH_CHANGED})
        addMessageListener(*type, this, &MapUIView::onConditionChange);
    addMessageListener(ProfileWeaponModelMessage::UPGRADE_POINTS_CHANGED, this, &MapUIView::onUpgradePoints);
    addMessageListener(ChattingMessage::CHAT, this, &MapUIView::onChat);
    addMessageListener(PlayerCollectingMessage::IS_FULL, this, &MapUIView::onCollectRefused);
    addMessageListener(PlayerCollectingMessage::HAS_ACTIVE_POWER_UP, this, &MapUIView::onCollectRefused);
    // This listener is registered on the locale model itself, so the view has to remember it and
    // take it off again in dispose().
    if (localeModel_) {
        localeModel_->addMessageListener(LocaleModelMessage::LOCALE_CHANGED, this, &MapUIView::readTexts);
        listensToLocale_ = true;
    }
    addMessageListener(WorldViewMessage::UPDATE_WORLD, this, &MapUIView::onUpdateWorld);
    addMessageListener(ReloadingMessage::RELOAD, this, &MapUIView::onReload);
    addMessageListener(PlayerArmedMessage::WEAPON_CHANGED, this, &MapUIView::onWeaponChanged);
    // Fills the texts for the first time; after that they change only with the locale.
    readTexts();
}

void MapUIView::readTexts() {
    fullText_ = localeModel_ ? localeModel_->get("collector_full") : std::string();
    powerUpText_ = localeModel_ ? localeModel_->get("collector_has_power_up") : std::string();
}

void MapUIView::onFighterAdded() {
    const auto body = worldPhysicsModel->latestUserAdded();
    if (!body) return;
    const RoomUserModel* record = worldRoomModel ? worldRoomModel->getUserByIdImmutable(body->userId()) : nullptr;
    // The tag takes its nick, identity and condition from the room record, so a body without one
    // stays untagged.
    if (!record) return;
    // A tag is free while it is on no layer.
    UserIDUI* tag = takeFromPool<UserIDUI>().get();
    if (!tag) {
        // Six tags serve six fighters; a seventh body shows no tag.
        log("MapUIView", "No free name tag for user {}", body->userId());
        return;
    }
    const IdentityModel& identity = record->identityModelImmutable();
    // This id is the key by which tagOf() and onFighterRemoved() find the tag later.
    tag->setId(identity.id());
    tag->setNick(identity.nick().value_or(""));
    tag->setIsMainPlayer(userModel_ && body->userId() == userModel_->id());
    tag->setBodyModel(body);
    tag->setConditionModel(record->conditionModelShared());
    tag->setIdentityModel(record->identityModelShared());
    // The tag may come from another fighter whose reload was still running.
    tag->stopReload();
    tagList_.push_back(tag);
    // Being on the layer is what marks the tag as taken, so this must happen before the next tag
    // is requested.
    mapObjectsContainer->addChild(tag->assets().shared_from_this());
}

void MapUIView::onFighterRemoved() {
    const auto body = worldPhysicsModel->latestUserRemoved();
    if (!body) return;
    auto it = std::find_if(tagList_.begin(), tagList_.end(),
                           [&](const UserIDUI* tag) { return tag->id() == body->userId(); });
    if (it == tagList_.end()) return;
    UserIDUI* tag = *it;
    tagList_.erase(it);
    tag->stopReload();
    // Leaving the layer frees the tag for the next fighter; its reload is stopped before that.
    tag->assets().removeFromParent();
}

// Returns null for a fighter that has no tag, so callers must check.
UserIDUI* MapUIView::tagOf(std::int32_t userId) const {
    for (std::size_t i = 0; i < tagList_.size(); ++i)
        if (tagList_[i]->id() == userId) return tagList_[i];
    return nullptr;
}

void MapUIView::onUpdateWorld() {
    for (std::size_t i = 0; i < tagList_.size(); ++i)
        tagList_[i]->update();
}

// Returns the sender's fighter only if it belongs to the local user, otherwise null. A non-null
// result also proves that userModel_ is set, which onReload() relies on.
const UserBodyModel* MapUIView::localFighterOf(IMessage& message) const {
    const auto* component = dynamic_cast<const AbstractUserControllable*>(message.target());
    const UserBodyModel* body = component ? component->userObjectImmutable() : nullptr;
    return body && userModel_ && body->userId() == userModel_->id() ? body : nullptr;
}

void MapUIView::showUserFlyingLabel(const FlyingLabelUIType& type, const UserBodyModel& body, int value,
                                    const std::optional<std::string>& text, double offsetX, double offsetY) {
    // Offsets are added to the position in the layer: experience passes 20, so for a fighter at x
    // 300 its label starts at x 320, clear of a coin label at 300.
    double x = body.positionX(), y = body.positionY();
    if (body.dyingImmutable().isDead()) {
        // A dead fighter's notices rise from its ragdoll.
        const auto ragdoll = worldPhysicsModel->ragDollCompoundByUserId(body.userId());
        const BodyModel* torso = ragdoll ? ragdoll->torsoImmutable() : nullptr;
        // A dead fighter without a ragdoll torso has no place to show the notice, so it is
        // dropped.
        if (!torso) return;
        x = torso->positionX();
        y = torso->positionY();
    }
    auto label = takeFromPool<FlyingLabelUI>();
    if (!label) return;
    label->setRandom(random_ ? random_.get() : nullptr);
    label->show(type, x + offsetX, y + offsetY, value, &type != &FlyingLabelUIType::COINS, text);
    // A label that still has a parent is already placed, so it is neither added nor listed again.
    if (!label->assets().parent()) {
        mapObjectsContainer->addChild(label->assets().shared_from_this());
        flyingLabelList_.push_back(label.get());
    }
}

// Shows a signed number at the fighter's tag: negative for damage, positive for healing. Nothing
// appears if the fighter is dead or has no body or no tag.
void MapUIView::showDiffLabel(int value, const ConditionModel& condition) {
    const auto* record = dynamic_cast<const RoomUserModel*>(condition.parent());
    if (!record) return;
    const std::int32_t userId = record->identityModelImmutable().id();
    const auto body = worldPhysicsModel->userBodyObjectByUserId(userId);
    if (!body || body->dyingImmutable().isDead()) return;
    UserIDUI* tag = tagOf(userId);
    if (!tag) return;
    DisplayObject& tagAssets = tag->assets();
    double startX = tagAssets.x(), startY = tagAssets.y();
    // Left empty unless the start point is moved to an edge; only then is a speed forced on the
    // number.
    std::optional<double> speedX, speedY;
    // Healing skips this step and starts at the tag even when that is off the screen.
    if (value < 0) {
        // A number over a fighter off the screen starts at the screen's edge and moves back into it.
        const Stage* stage = tagAssets.stage();
        if (stage && tagAssets.parent()) {
            // The edge test needs stage coordinates, since the tag's own x and y are relative to
            // its layer. On a stage 800 wide, a tag at stage x 950 is pulled back to 800 and its
            // number gets speed -1.5, towards the inside; one at -40 starts at 0 with speed 1.5.
            stagePoint_ = tag->globalPosition();
            const double width = stage->stageWidth(), height = stage->stageHeight();
            bool movedX = false, movedY = false;
            if (stagePoint_.x > width) {
                stagePoint_.x = width;
                speedX = -1.5;
                movedX = true;
            } else if (stagePoint_.x <= 0) {
                stagePoint_.x = 0;
                speedX = 1.5;
                movedX = true;
            }
            if (stagePoint_.y > height) {
                stagePoint_.y = height;
                speedY = -1.5;
                movedY = true;
            } else if (stagePoint_.y <= 0) {
                stagePoint_.y = 0;
                speedY = 1.5;
                movedY = true;
            }
            if (movedX || movedY) {
                // The moved point is turned back into layer coordinates, because the number is
                // added to the layer. Only the axis that was moved is taken over; the other keeps
                // the tag's own value.
                layerPoint_ = tagAssets.parent()->globalToLocal(stagePoint_);
                if (movedX) startX = layerPoint_.x;
                if (movedY) startY = layerPoint_.y;
            }
        }
    }
    auto number = takeFromPool<JumpingTextUI>();
    if (!number) return;
    number->setRandom(random_ ? random_.get() : nullptr);
    number->show(value, toInt32(startX), toInt32(startY), std::nullopt, condition.latestHitIsCritical(), speedX,
                 speedY);
    // As with the flying labels, a number that already has a parent is not added or listed a
    // second time.
    if (!number->assets().parent()) {
        mapObjectsContainer->addChild(number->assets().shared_from_this());
        numberList_.push_back(number.get());
    }
}

void MapUIView::onDamaged(IMessage& message) {
    const auto* suffering = dynamic_cast<const Suffering*>(message.target());
    const UserBodyModel* victim = suffering ? suffering->userObjectImmutable() : nullptr;
    if (!victim || suffering->damage() == 0 || !userModel_ || !worldRoomModel) return;
    const UserBodyModel* attacker = suffering->sufferedBy();
    const int me = userModel_->id();
    // Only hits that the local user takes or deals are shown. If the local user is 7, a hit by 7
    // on 9 shows a number over 9, and a hit by 9 on 12 shows none. A hit without an attacker shows
    // only when 7 is the victim.
    if (victim->userId() != me && !(attacker && attacker->userId() == me)) return;
    const RoomUserModel* record = worldRoomModel->getUserByIdImmutable(victim->userId());
    // The sign marks the number as damage: a hit of 30 is passed as -30, which also turns on the
    // screen edge handling.
    if (record) showDiffLabel(-suffering->damage(), record->conditionModelImmutable());
}

void MapUIView::onConditionChange(IMessage& message) {
    const RoomUserModel* record = recordOf(message);
    if (!record || !userModel_ || record->identityModelImmutable().id() != userModel_->id()) return;
    const int change = intData(message);
    const MessageType& type = message.type();
    if (type == ConditionModelMessage::HEALTH_CHANGED) {
        // Only gains are shown from here, as damage numbers come from onDamaged(). A change of 25
        // shows 25, and a change of -25 shows nothing.
        if (change > 0) showDiffLabel(change, record->conditionModelImmutable());
        return;
    }
    if (change == 0) return;
    // The notices need a body to rise from, so rewards that arrive while the local user has none
    // are not shown.
    const auto body = worldPhysicsModel->userBodyObjectByUserId(userModel_->id());
    if (!body) return;
    if (type == ConditionModelMessage::EXP_CHANGED)
        showUserFlyingLabel(FlyingLabelUIType::EXP, *body, change, std::nullopt, 20);
    else if (type == ConditionModelMessage::SILVER_CHANGED)
        showUserFlyingLabel(FlyingLabelUIType::COINS, *body, change);
    else if (type == ConditionModelMessage::GOLD_CHANGED)
        showUserFlyingLabel(FlyingLabelUIType::CASH, *body, change);
}

// Climbs from the weapon through its profile to the user, and stops if any link is missing. The
// notice then rises from that user's player body, if there is one.
void MapUIView::onUpgradePoints(IMessage& message) {
    const auto* weapon = dynamic_cast<const ProfileWeaponModel*>(message.target());
    const auto* profile = weapon ? dynamic_cast<const ProfileModel*>(weapon->parent()) : nullptr;
    const auto* owner = profile ? dynamic_cast<const UserModel*>(profile->parent()) : nullptr;
    if (!owner) return;
    if (const auto body = worldPhysicsModel->playerBodyObjectByUserId(owner->id()))
        showUserFlyingLabel(FlyingLabelUIType::WEAPON_UPGRADE, *body, 0);
}

void MapUIView::onCollectRefused(IMessage& message) {
    const UserBodyModel* body = localFighterOf(message);
    if (!body) return;
    if (message.type() == PlayerCollectingMessage::IS_FULL)
        showUserFlyingLabel(FlyingLabelUIType::FULL, *body, 0, fullText_);
    else
        showUserFlyingLabel(FlyingLabelUIType::ACTIVE_POWER_UP, *body, 0, powerUpText_);
}

void MapUIView::onChat(IMessage& message) {
    const auto* chatting = dynamic_cast<const Chatting*>(message.target());
    const UserBodyModel* speaker = chatting ? chatting->userObjectImmutable() : nullptr;
    if (!speaker) return;
    const std::int32_t userId = speaker->userId();
    // The living body is the default anchor. It is fetched as a shared pointer because the cloud
    // is handed the anchor to follow.
    std::shared_ptr<const BodyModel> anchor = worldPhysicsModel->userBodyObjectByUserId(userId);
    if (!anchor) return;
    if (speaker->dyingImmutable().isDead()) {
        // The ragdoll's head speaks for a dead fighter; the ragdoll keeps the body alive for the cloud.
        const auto ragdoll = worldPhysicsModel->ragDollCompoundByUserId(userId);
        const BodyModel* head = ragdoll ? ragdoll->headImmutable() : nullptr;
        if (!head) return;
        // This pointer shares ownership with the ragdoll but points at the head, so no separate
        // owner of the head is created.
        anchor = std::shared_ptr<const BodyModel>(ragdoll, head);
    }
    // Earlier clouds of the same user are hidden first, so a new message does not overlap the last
    // one.
    for (ChatCloudUI* cloud : cloudList_)
        if (cloud->userId() == userId) cloud->hide();
    auto cloud = takeFromPool<ChatCloudUI>();
    if (!cloud) return;
    cloud->show(std::move(anchor), chatting->message(), userId);
    if (!cloud->assets().parent()) {
        cloudList_.push_back(cloud.get());
        mapObjectsContainer->addChild(cloud->assets().shared_from_this());
    }
}

void MapUIView::onReload(IMessage& message) {
    const UserBodyModel* body = localFighterOf(message);
    if (!body) return;
    UserIDUI* tag = tagOf(body->userId());
    // The time comes from the weapon selected in the local user's profile, which is why only the
    // local fighter's tag shows a reload.
    const ProfileModel* profile = userModel_->currentProfileImmutable();
    const ProfileWeaponModel* weapon = profile ? profile->selectedWeaponModelImmutable() : nullptr;
    if (tag && weapon) tag->reload(weapon->fullReloadTime());
}

void MapUIView::onWeaponChanged(IMessage& message) {
    const UserBodyModel* body = localFighterOf(message);
    if (!body) return;
    // The running reload belongs to the weapon just put away, so its display ends here.
    if (UserIDUI* tag = tagOf(body->userId())) tag->stopReload();
}

// Each label is stopped or hidden before it leaves the layer, so that none carries on into its
// next use. The lists are emptied only after that, since they are what leads to the labels.
void MapUIView::clear() {
    for (UserIDUI* tag : tagList_) {
        tag->stopReload();
        tag->assets().removeFromParent();
    }
    for (JumpingTextUI* number : numberList_) {
        number->hide();
        number->assets().removeFromParent();
    }
    for (FlyingLabelUI* label : flyingLabelList_) {
        label->hide();
        label->assets().removeFromParent();
    }
    for (ChatCloudUI* cloud : cloudList_) {
        cloud->hide();
        cloud->assets().removeFromParent();
    }
    tagList_.clear();
    numberList_.clear();
    flyingLabelList_.clear();
    cloudList_.clear();
    AbstractMapView::clear();
}

void MapUIView::dispose() {
    if (listensToLocale_ && localeModel_)
        localeModel_->removeMessageListener(LocaleModelMessage::LOCALE_CHANGED, this, &MapUIView::readTexts);
    // Resetting the flag keeps a second dispose() from removing the listener again.
    listensToLocale_ = false;
    AbstractMapView::dispose();
}

} // namespace mrv
