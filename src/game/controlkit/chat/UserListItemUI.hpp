#pragma once
// A row of the lobby chat's user list: the player's hat as avatar with the level over its edge, and the
// nickname. The whole row is the touch area; the list toggles its selection.

#include "platform/controls/List.hpp"

#include <string>

namespace mrv {

class Label;
class TexturesNames;

/// One listed user, copied from the chat model.
struct ShortUserListItemVo {
    int id = 0;
    std::string nickname;
    int level = 0;
    int hatSkinId = 0;
};

/// The avatar picture of a hat skin id: the hat's chat avatar, or the default one.
std::string chatAvatarStyle(int hatSkinId, const TexturesNames* textures);

class UserListItemUI final : public LayoutGroupListItemRenderer {
public:
    static constexpr double HEIGHT = 40;

    explicit UserListItemUI(const TexturesNames* textures);
    /// A class of its own for the theme, which gives the row its size and its plain and selected backgrounds.
    std::span<const std::string_view> styleClasses() const override;
    const ShortUserListItemVo* record() const { return std::any_cast<ShortUserListItemVo>(data()); }

protected:
    void itemChanged() override;

private:
    const TexturesNames* textures_;
    std::shared_ptr<LayoutGroup> avatar_;
    std::shared_ptr<Label> level_, nickname_;
};

} // namespace mrv
