/*
 * Builds and fills one row of the chat's user list. The constructor lays out the avatar, level and
 * nickname once; itemChanged then refills them for whichever user the row is given, with
 * chatAvatarStyle choosing the picture. The texture table is held by plain pointer and must
 * outlive the row.
 */
#include "game/controlkit/chat/UserListItemUI.hpp"

#include "game/enums/Skin.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace mrv {

// An unknown skin id, a null table or a missing texture all end at the default picture.
std::string chatAvatarStyle(int hatSkinId, const TexturesNames* textures) {
    if (const Skin* skin = Skin::fromId(hatSkinId); skin && textures) {
        std::string name(skin->name());
        // Taking unsigned char matters: toupper is undefined for negative char values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        if (auto path = textures->get("CHAT_USER_AVATARS_HAT_" + name + "_ICON_X64")) return *path;
    }
    return "Chat/chat-avatar-64.png";
}

UserListItemUI::UserListItemUI(const TexturesNames* textures)
    : textures_(textures) {
    setLayout(std::make_shared<AnchorLayout>());
    setExplicitHeight(HEIGHT);
    auto content = std::make_shared<LayoutGroup>();
    content->setLayout(std::make_shared<AnchorLayout>());
    // Lets touches pass the labels and reach the row.
    content->setTouchable(false);
    auto all = std::make_shared<AnchorLayoutData>();
    all->top = all->right = all->bottom = all->left = 0;
    content->setLayoutData(all);
    avatar_ = std::make_shared<LayoutGroup>();
    avatar_->setSize(30, 30);
    auto avatarAt = std::make_shared<AnchorLayoutData>();
    avatarAt->left = 10;
    avatarAt->verticalCenter = 0;
    avatar_->setLayoutData(avatarAt);
    content->addChild(avatar_);
    level_ = std::make_shared<Label>();
    level_->setStyleName(std::string(LabelStyleName::CHAT_USER_LIST_LEVEL));
    auto levelAt = std::make_shared<AnchorLayoutData>();
    // The avatar spans 10 to 40, so the level starts over its last 10 units and the nickname, at
    // 45, clears it by 5.
    levelAt->left = 30;
    levelAt->bottom = 2;
    level_->setLayoutData(levelAt);
    content->addChild(level_);
    nickname_ = std::make_shared<Label>();
    nickname_->setStyleName(std::string(LabelStyleName::CHAT_USER_LIST_NAME));
    nickname_->setEllipsis(true);
    auto nickAt = std::make_shared<AnchorLayoutData>();
    nickAt->left = 45;
    nickAt->right = 4;
    nickAt->verticalCenter = 0;
    nickname_->setLayoutData(nickAt);
    content->addChild(nickname_);
    // The row itself is the touch area: the list toggles its selection on a tap.
    addChild(content);
}

std::span<const std::string_view> UserListItemUI::styleClasses() const {
    // Static, because the returned span only points at the array.
    static constexpr std::string_view classes[] = {"UserListItemUI"};
    return classes;
}

void UserListItemUI::itemChanged() {
    const std::any* item = data();
    // An empty item leaves the previous content in place.
    if (!item || !item->has_value()) return;
    // The pointer form of any_cast gives null on a wrong type, which the next line turns into an
    // exception.
    const auto* user = std::any_cast<ShortUserListItemVo>(item);
    if (!user) throw std::invalid_argument("invalid data type");
    level_->setText(std::to_string(user->level));
    nickname_->setText(user->nickname);
    avatar_->setStyleName(chatAvatarStyle(user->hatSkinId, textures_));
}

} // namespace mrv
