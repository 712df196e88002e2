/*
 * Presents the item a mission has just granted: its picture in front of two turning shines, a
 * title, a sentence and two buttons. init builds the controls and three tweens once. show fills in
 * the item, puts the shines on the icon's centre and starts the motion, which renews itself until
 * hide stops it. That order matters, because the centre can be measured only when the picture is
 * set. fillItem also stores the lobby state and the data that belong to the item, while the
 * buttons just send messages.
 */
#include "game/views/ui/roundInfo/missionSpecialReward/MissionSpecialRewardUI.hpp"

#include "game/enums/Armor.hpp"
#include "game/enums/Artifact.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/mission/ProfileMissionModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/ui/roundInfo/RoundInfoTextures.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Tween.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/Utf8.hpp"

#include <filesystem>
#include <numbers>

namespace mrv {

namespace {

// Time for one direction of the pulse: half a second up to 1.1 and half a second back make a beat
// of one second.
constexpr double kPulseSeconds = 0.5;
constexpr double kPulseScale = 1.1;
// One turn in radians. It looks the same as 0, so startEffect can begin again without a visible
// jump.
constexpr double kFullTurn = 2 * std::numbers::pi;

// Gives a new object at each call, so a caller may adjust its own, as init does for the icon
// group, without moving anything else.
std::shared_ptr<AnchorLayoutData> centred() {
    auto data = std::make_shared<AnchorLayoutData>();
    data->horizontalCenter = 0;
    data->verticalCenter = 0;
    return data;
}

/// A shine turns about its own centre, which `centreShines` keeps on the icon's: it stays out of the layout.
std::shared_ptr<LayoutGroup> shine(const char* texture) {
    auto group = std::make_shared<LayoutGroup>();
    group->setStyleName(texture);
    group->setIncludeInLayout(false);
    return group;
}

} // namespace

MissionSpecialRewardUI::MissionSpecialRewardUI() = default;
MissionSpecialRewardUI::~MissionSpecialRewardUI() = default;

std::string MissionSpecialRewardUI::text(const std::string& key) const {
    return localeModel ? localeModel->get(key) : "";
}

void MissionSpecialRewardUI::init() {
    AbstractGameUIComponent::init();
    LayoutGroup& root = layoutGroup();
    root.setStyleName(std::string(LayoutGroupStyleName::MISSION_INFO_CONTAINER));
    root.setLayout(std::make_shared<AnchorLayout>());
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = 35;
    data->left = data->right = 40;
    root.setLayoutData(data);

    bg_ = std::make_shared<ImageLoader>();
    bg_->setTextureScale(1);
    bg_->setScaleMode(ImageLoader::ScaleMode::Stretch);
    std::filesystem::path base = *baseAssetsPath;
    // A relative asset path is taken from the application's folder, so the picture does not depend
    // on the working directory. lexically_normal tidies the text of the path without looking at
    // the disk.
    if (base.is_relative()) base = Runtime::appFolder() / base;
    bg_->setFile((base / "ui/bgs/new-item-popup-bg.png").lexically_normal().string());
    // With all four edges at 0 the background takes the size of the panel, and the stretch mode
    // lets the picture follow it.
    auto fill = std::make_shared<AnchorLayoutData>();
    fill->top = fill->right = fill->bottom = fill->left = 0;
    bg_->setLayoutData(fill);
    root.addChild(bg_);

    newLabel_ = std::make_shared<Label>();
    newLabel_->setStyleName(std::string(LabelStyleName::MISSION_SPECIAL_REWARD_NEW));
    auto newData = std::make_shared<AnchorLayoutData>();
    newData->top = 20;
    newData->left = -5;
    newLabel_->setLayoutData(newData);
    root.addChild(newLabel_);

    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setStyleName(std::string(LabelStyleName::MISSION_SPECIAL_REWARD_TITLE));
    auto titleData = std::make_shared<AnchorLayoutData>();
    titleData->top = 20;
    titleData->horizontalCenter = 0;
    titleLabel_->setLayoutData(titleData);
    root.addChild(titleLabel_);

    iconGroup_ = std::make_shared<LayoutGroup>();
    iconGroup_->setLayout(std::make_shared<AnchorLayout>());
    auto iconData = centred();
    iconData->verticalCenter = -20;
    iconGroup_->setLayoutData(iconData);
    effect1_ = shine("Ingame/Missions/new-item-shine-bottom.png");
    effect2_ = shine("Ingame/Missions/new-item-shine-top.png");
    itemIcon_ = std::make_shared<LayoutGroup>();
    itemIcon_->setLayoutData(centred());
    // The shines go in before the icon so that they are drawn behind it.
    iconGroup_->addChild(effect1_);
    iconGroup_->addChild(effect2_);
    iconGroup_->addChild(itemIcon_);
    // The shines turn about their own centres.
    for (LayoutGroup* effect : {effect1_.get(), effect2_.get()}) {
        // Validated first so that the size is that of the picture; a shine of 200 by 200 then gets
        // its pivot at 100, 100.
        effect->validate();
        effect->setPivot(effect->width() / 2, effect->height() / 2);
    }
    root.addChild(iconGroup_);

    buttonsGroup_ = std::make_shared<LayoutGroup>();
    auto line = std::make_shared<HorizontalLayout>();
    line->gap = 5;
    line->crossAlign = Align::Center;
    buttonsGroup_->setLayout(line);
    auto buttonsData = std::make_shared<AnchorLayoutData>();
    buttonsData->bottom = 10;
    buttonsData->horizontalCenter = 0;
    buttonsGroup_->setLayoutData(buttonsData);
    myBtn_ = std::make_shared<Button>();
    myBtn_->setStyleName(std::string(ButtonStyleName::POPUP_BLUE));
    skipBtn_ = std::make_shared<Button>();
    skipBtn_->setStyleName(std::string(ButtonStyleName::POPUP_EMPTY));
    buttonsGroup_->addChild(myBtn_);
    buttonsGroup_->addChild(skipBtn_);
    root.addChild(buttonsGroup_);

    descLabel_ = std::make_shared<Label>();
    descLabel_->setStyleName(std::string(LabelStyleName::MISSION_SPECIAL_REWARD_DESC));
    auto descData = std::make_shared<AnchorLayoutData>();
    descData->horizontalCenter = 0;
    descData->bottom = 15;
    // Makes the 15 above count from the top of the buttons rather than from the panel's edge. It
    // is a bare pointer, so the button group has to exist by now and stay alive as long as this
    // layout data is used.
    descData->bottomAnchor = buttonsGroup_.get();
    descLabel_->setLayoutData(descData);
    root.addChild(descLabel_);

    listeners_.push_back(
        myBtn_->on(events::Triggered, [this](Event&) { dispatchMessage(MissionSpecialRewardUIMessage::MY_CLICKED); }));
    listeners_.push_back(skipBtn_->on(
        events::Triggered, [this](Event&) { dispatchMessage(MissionSpecialRewardUIMessage::SKIP_CLICKED); }));

    // The tweens are made once and reused through reset; show is what puts them on the clock. At 4
    // and 8 seconds a turn, the first shine goes round twice while the second goes round once.
    effectTween1_ = std::make_unique<Tween>(effect1_, 4);
    effectTween2_ = std::make_unique<Tween>(effect2_, 8);
    scaleTween_ = std::make_unique<Tween>(itemIcon_, kPulseSeconds);
    localize();
    hide();
}

// Sets only the words that are the same for every item. The title, the sentence and the label of
// myBtn_ depend on the item, so fillItem writes them.
void MissionSpecialRewardUI::localize() {
    newLabel_->setText(text("mission_special_reward_new"));
    skipBtn_->setLabel(text("button_skip"));
}

// Takes the first nonzero id in the order weapon, skin, artifact, armour and gathers everything in
// locals before touching a control. An early return therefore changes neither the texts and the
// icon nor the stored lobby state.
void MissionSpecialRewardUI::fillItem() {
    const ProfileModel* profile = userModel->currentProfileImmutable();
    const auto& spec = worldRoomModel->mapSpec();
    // The map's id doubles as the id of the mission in the profile.
    const ProfileMissionModel* mission = profile && spec ? profile->getMissionByIdImmutable(spec->id()) : nullptr;
    if (!mission) return;
    const TexturesNames* names = roundInfoTextureNames(texturesNames.get());

    std::string builtIcon, button, kindKey, title;
    const LobbyState* state = nullptr;
    Json data;
    if (int id = mission->latestWeaponIdReceived()) {
        // The enumerations name the item: the profile gets its record only after the round's finish.
        const Weapon* weapon = Weapon::fromId(id);
        if (!weapon) {
            log("MissionSpecialRewardUI", "The granted weapon {} is unknown", id);
            return;
        }
        const std::string name(weapon->name());
        // Only the path is lowered: a weapon named ABC gives w_abc.png, while its text key stays
        // weapon_ABC.
        builtIcon = "Weapons/Weapons_icons/w_" + toLowerUtf8(name) + ".png";
        button = "weapons_screen_my_weapons_btn";
        kindKey = "mission_reward_new_weapon";
        title = text("weapon_" + name);
        state = &LobbyState::WEAPONS;
        data = Json{{"weaponId", weapon->id()}};
    } else if (int id = mission->latestSkinIdReceived()) {
        const Skin* skin = Skin::fromId(id);
        if (!skin) {
            log("MissionSpecialRewardUI", "The granted skin {} is unknown", id);
            return;
        }
        const SkinType* type = skin->skinType();
        // Type and name are both lowered, so type T and skin ABC give t_abc_icon.png. A skin
        // without a type leaves the prefix empty and gets no title either.
        const std::string typeName = type ? toLowerUtf8(type->name()) : "";
        builtIcon = "Clothes/Clothes_icons/" + typeName + "_" + toLowerUtf8(skin->name()) + "_icon.png";
        button = "clothes_screen_inv_btn";
        kindKey = "mission_reward_new_skin";
        // The title names the kind of clothing, not the skin itself.
        title = type == &SkinType::HAT     ? text("clothes_screen_cat_hats")
                : type == &SkinType::TORSO ? text("clothes_screen_cat_torso")
                : type == &SkinType::LEGS  ? text("clothes_screen_cat_legs")
                                           : "";
        state = &LobbyState::CLOTHES;
        data = Json{{"skinId", skin->id()}};
    } else if (int id = mission->latestArtifactIdReceived()) {
        const Artifact* artifact = Artifact::fromId(id);
        if (!artifact) {
            log("MissionSpecialRewardUI", "The granted artifact {} is unknown", id);
            return;
        }
        const std::string name(artifact->name());
        // Here the name goes into the path as it is written, without lowering, and it is also the
        // whole text key.
        builtIcon = "Artifacts/small_icons/" + name + "_x100-icon.png";
        button = "my_artifacts";
        kindKey = "mission_reward_new_artifact";
        title = text(name);
        state = &LobbyState::SKILLS;
        data = Json{{"artifactId", artifact->id()}};
    } else if (int id = mission->latestArmorIdReceived()) {
        const Armor* armor = Armor::fromId(id);
        if (!armor) {
            log("MissionSpecialRewardUI", "The granted armour {} is unknown", id);
            return;
        }
        // Armour is pictured by number, so id 7 gives armor-7.png, and all armour shares one
        // title.
        builtIcon = "Clothes/Armor/Armor_icons/armor-" + std::to_string(armor->id()) + ".png";
        button = "my_armors";
        kindKey = "mission_reward_new_armor";
        title = text("profile_card_armor");
        state = &LobbyState::CLOTHES;
        data = Json{{"armorId", armor->id()}};
    } else {
        return;
    }
    titleLabel_->setText(toUpperUtf8(title));
    // Two lookups are joined: the text for the kind of item replaces the placeholder inside the
    // general sentence.
    descLabel_->setText(replacePlaceholder(text("mission_special_reward_desc"), "item", text(kindKey)));
    myBtn_->setLabel(text(button));
    // The icon is found through its table key, so a leaf written with "_" or "-" still finds its picture; an
    // icon the atlases lack shows nothing rather than failing the overlay.
    const auto icon = roundInfoResolvePath(names, builtIcon);
    if (!icon) log("MissionSpecialRewardUI", "Missing icon {}", builtIcon);
    itemIcon_->setStyleName(icon.value_or(""));
    // The same icon control serves every show, so visibility is set both ways; otherwise one
    // missing picture would keep later ones hidden.
    itemIcon_->setVisible(icon.has_value());
    itemIcon_->validate();
    // With the pivot in the middle the pulse grows evenly to all sides. An icon of 80 by 60 gets
    // 40, 30, worked out anew because pictures differ in size.
    itemIcon_->setPivot(itemIcon_->width() / 2, itemIcon_->height() / 2);
    // State and data are stored together, so they always describe the same item.
    lobbyState_ = state;
    stateData_ = std::move(data);
}

AbstractUIComponent& MissionSpecialRewardUI::show() {
    AbstractGameUIComponent::show();
    fillItem();
    iconGroup_->validate();
    // Measured in the coordinates of iconGroup_, the parent of the shines, after its layout is
    // done. An icon at 10, 20 of size 80 by 60 puts both shines at 50, 50, and their central
    // pivots make that point their middle.
    const Rect icon = itemIcon_->bounds(iconGroup_.get());
    for (LayoutGroup* effect : {effect1_.get(), effect2_.get()})
        effect->setPosition(icon.x + icon.width / 2, icon.y + icon.height / 2);
    startEffect(*effectTween1_, *effect1_, 4);
    startEffect(*effectTween2_, *effect2_, 8);
    pulseUp();
    return *this;
}

// Turns the shine once and starts itself again on completion. The rotation must go back to 0 each
// time, or the next tween would begin at its own target and nothing would turn. The callback holds
// tween and effect by reference, so both must be owned by the panel, as the members passed in are.
void MissionSpecialRewardUI::startEffect(Tween& tween, LayoutGroup& effect, double seconds) {
    effect.setRotation(0);
    // shared_from_this works only on an object already held by a shared_ptr, which is true of both
    // shines.
    tween.reset(std::static_pointer_cast<DisplayObject>(effect.shared_from_this()), seconds)
        .animate(Tween::Property::Rotation, kFullTurn)
        .onComplete([this, &tween, &effect, seconds] { startEffect(tween, effect, seconds); });
    animationClock().add(tween);
}

// First half of the beat; pulseDown is the second and calls back here. Both use the same tween, so
// they can never run at once. The scale is set to 1 because hide may have stopped the last pulse
// midway, at 1.05 for instance.
void MissionSpecialRewardUI::pulseUp() {
    itemIcon_->setScale(1);
    scaleTween_->reset(itemIcon_, kPulseSeconds, Transition::EaseOut).scaleTo(kPulseScale).onComplete([this] {
        pulseDown();
    });
    animationClock().add(*scaleTween_);
}

// Easing in mirrors the easing out of pulseUp: the icon is slow around its largest size and fast
// around its normal one.
void MissionSpecialRewardUI::pulseDown() {
    scaleTween_->reset(itemIcon_, kPulseSeconds, Transition::EaseIn).scaleTo(1).onComplete([this] { pulseUp(); });
    animationClock().add(*scaleTween_);
}

// The null tests make this usable before init has created the tweens.
bool MissionSpecialRewardUI::animating() const {
    return (effectTween1_ && effectTween1_->isOnClock()) || (effectTween2_ && effectTween2_->isOnClock()) ||
           (scaleTween_ && scaleTween_->isOnClock());
}

// The motion has no end of its own, so it has to be stopped here. Rotation and scale stay where
// they are, and the next show resets them.
AbstractUIComponent& MissionSpecialRewardUI::hide() {
    AbstractGameUIComponent::hide();
    for (Tween* tween : {effectTween1_.get(), effectTween2_.get(), scaleTween_.get()})
        if (tween) tween->stop();
    return *this;
}

void MissionSpecialRewardUI::dispose() {
    listeners_.clear();
    AbstractGameUIComponent::dispose();
}

} // namespace mrv
