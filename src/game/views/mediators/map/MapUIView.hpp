#pragma once
// The world labels layer: puts the labels that float over fighters into the map objects layer, so that they
// move with the camera like the fighters: a name tag for every fighter body, damage and heal numbers, reward
// and pick-up notices, and chat clouds. It decides for each world, condition, weapon and locale message whether
// a label shows, which one, where and with what value. Every label comes from its pool in the UI factory.

#include "game/views/mediators/map/AbstractMapView.hpp"
#include "platform/display/Geometry.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class Random;

class ChatCloudUI;
class ConditionModel;
class FlyingLabelUI;
class FlyingLabelUIType;
class JumpingTextUI;
class LocaleModel;
class UserBodyModel;
class UserIDUI;
class UserModel;

class MapUIView : public AbstractMapView {
public:
    MapUIView();
    ~MapUIView() override;

    void init() override;
    void dispose() override;

    const std::vector<UserIDUI*>& userIDList() const { return tagList_; }
    const std::vector<JumpingTextUI*>& jumpingTextList() const { return numberList_; }
    const std::vector<FlyingLabelUI*>& flyingLabelList() const { return flyingLabelList_; }
    const std::vector<ChatCloudUI*>& chatCloudList() const { return cloudList_; }

protected:
    void clear() override;

private:
    void readTexts();
    void onFighterAdded();
    void onFighterRemoved();
    void onDamaged(IMessage& message);
    void onConditionChange(IMessage& message);
    void onUpgradePoints(IMessage& message);
    void onChat(IMessage& message);
    void onCollectRefused(IMessage& message);
    void onUpdateWorld();
    void onReload(IMessage& message);
    void onWeaponChanged(IMessage& message);

    /// The local user's fighter that sent a component message, or null.
    const UserBodyModel* localFighterOf(IMessage& message) const;
    UserIDUI* tagOf(std::int32_t userId) const;
    void showUserFlyingLabel(const FlyingLabelUIType& type, const UserBodyModel& body, int value,
                             const std::optional<std::string>& text = std::nullopt, double offsetX = 0,
                             double offsetY = 0);
    void showDiffLabel(int value, const ConditionModel& condition);

    Autowired<const UserModel> userModel_{this, orElse()};
    Autowired<const LocaleModel> localeModel_{this, orElse()};
    /// The round's random source: pooled labels draw their motion from it while this layer shows them.
    Autowired<Random> random_{this, orElse()};

    std::string fullText_;
    std::string powerUpText_;
    std::vector<UserIDUI*> tagList_;
    std::vector<JumpingTextUI*> numberList_;
    std::vector<FlyingLabelUI*> flyingLabelList_;
    std::vector<ChatCloudUI*> cloudList_;
    Point stagePoint_, layerPoint_;
    bool listensToLocale_ = false;
};

using IMapUIView = MapUIView;

} // namespace mrv
