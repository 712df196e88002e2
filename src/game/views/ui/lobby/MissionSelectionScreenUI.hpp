#pragma once
// The mission selection screen: under a sub-header, a vertically scrolling column of chapter blocks (the ship,
// the cinema, the lighthouse), each a picture with the chapter's name and its mission cards. A card shows the
// mission's number in the whole list, the kind of mission, the stars won so far and, while the mission before it
// has won nothing, a lock. Tapping any card, locked or not, reports the mission chosen.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <any>
#include <array>
#include <vector>

namespace mrv {

class DelayedCall;
class ImageLoader;
class MissionRewardType;
class MissionType;
class ScrollContainer;

struct MissionSelectionScreenUIMessage {
    static constexpr MessageType MISSION_SELECTED{"MISSION_SELECTED"};
};

/// What one mission card shows; made by the screen when it builds its lists.
class MissionItemVo {
public:
    MissionItemVo(int index, int id, int chapterId, const MissionType* type, const MissionRewardType& rewardReceived,
                  bool isLocked)
        : index_(index)
        , id_(id)
        , chapterId_(chapterId)
        , type_(type)
        , rewardReceived_(&rewardReceived)
        , isLocked_(isLocked) {}

    /// The 1-based position in the profile's whole mission list.
    int index() const { return index_; }
    int id() const { return id_; }
    int chapterId() const { return chapterId_; }
    const MissionType* type() const { return type_; }
    const MissionRewardType& rewardReceived() const { return *rewardReceived_; }
    bool isLocked() const { return isLocked_; }

private:
    int index_, id_, chapterId_;
    const MissionType* type_;
    const MissionRewardType* rewardReceived_;
    bool isLocked_;
};

/// A mission card: the chapter's picture (open or closed), the kind's icon with the number over it, three stars
/// and the lock, under a transparent button that is its touch area. A tap sends a bubbling "triggered" event.
class MissionItem final : public LayoutGroup {
public:
    MissionItem();
    /// Shows a record; an empty value leaves the card as it is, any other type throws "invalid data type".
    void setData(const std::any& data);
    const std::any& data() const { return data_; }
    const MissionItemVo* record() const { return std::any_cast<MissionItemVo>(&data_); }
    Button& button() const { return *button_; }
    bool starFilled(int star) const;
    bool lockShown() const;

private:
    std::any data_;
    std::shared_ptr<LayoutGroup> typeIcon_;
    std::shared_ptr<Label> index_;
    std::shared_ptr<LayoutGroup> stars_;
    std::array<std::shared_ptr<LayoutGroup>, 3> star_;
    std::shared_ptr<LayoutGroup> lock_;
    std::shared_ptr<Button> button_;
    std::vector<Listener> listeners_;
};

class MissionSelectionScreenUI final : public AbstractLobbyScreenUIComponent {
public:
    static constexpr int CHAPTER_COUNT = 3;

    MissionSelectionScreenUI();
    ~MissionSelectionScreenUI() override;
    void init() override;
    void dispose() override;
    AbstractLobbyScreenUIComponent& update() override;

    /// The record of the card tapped last; null before the first tap.
    const MissionItemVo* selectedMissionData() const { return selected_ ? &*selected_ : nullptr; }
    /// The cards of a chapter (1 to 3), in list order.
    const std::vector<std::shared_ptr<MissionItem>>& chapterItems(int chapter) const;
    bool chapterShown(int chapter) const;
    ScrollContainer& container() const { return *container_; }
    /// Where the container scrolls once laid out: the top of the first chapter with a locked mission, else the
    /// last chapter.
    double scrollTargetPosition();

protected:
    void localize() override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }

private:
    struct Chapter {
        std::shared_ptr<LayoutGroup> block;
        std::shared_ptr<ImageLoader> background;
        std::shared_ptr<Label> label;
        std::shared_ptr<LayoutGroup> cards;
        std::vector<std::shared_ptr<MissionItem>> items;
    };
    void buildChapter(Chapter& chapter, const std::string& backgroundFile);
    void fillChapter(Chapter& chapter, std::vector<MissionItemVo> records);
    void scrollToTarget();

    Autowired<std::string> baseAssetsPath{this, "baseAssetsPath", orElse(std::string("./assets/"))};

    std::shared_ptr<Label> subHeader_;
    std::shared_ptr<ScrollContainer> container_;
    std::array<Chapter, CHAPTER_COUNT> chapters_;
    int scrollTarget_ = -1;
    std::optional<MissionItemVo> selected_;
    std::unique_ptr<DelayedCall> scrollCall_;
    std::vector<Listener> listeners_;
};

using IMissionSelectionScreenUI = MissionSelectionScreenUI;

} // namespace mrv
