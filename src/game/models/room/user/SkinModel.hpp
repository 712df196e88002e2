#pragma once
// What a room user wears in each of the five skin slots; the body and rag-doll views dress the character from it.

#include "game/models/AppObjectModel.hpp"

#include <memory>

namespace mrv {

class Random;
class Skin;

/// The skin part of a room-user record: one skin id per slot. A missing id reads as 0, which names no skin.
class SkinVo final : public AbstractVo {
public:
    /// Without JSON: the five default skins.
    SkinVo();
    explicit SkinVo(Json json);
    SkinVo(int hat, int head, int torso, int legs, int boots);

    int hatSkinId() const { return hatSkinId_; }
    int headSkinId() const { return headSkinId_; }
    int torsoSkinId() const { return torsoSkinId_; }
    int legsSkinId() const { return legsSkinId_; }
    int bootsSkinId() const { return bootsSkinId_; }
    bool premium() const { return premium_; }

private:
    int hatSkinId_, headSkinId_, torsoSkinId_, legsSkinId_, bootsSkinId_;
    bool premium_ = false;
};

struct SkinVoBuilder {
    int hatSkinId, headSkinId, torsoSkinId, legsSkinId, bootsSkinId;

    /// The default skin of every slot.
    SkinVoBuilder();
    std::shared_ptr<const SkinVo> build() const;
};

class SkinModel final : public AppObjectModel {
public:
    explicit SkinModel(std::shared_ptr<const SkinVo> data);

    // Each slot is none when its id names no skin.
    const Skin* hat() const { return hat_; }
    const Skin* head() const { return head_; }
    const Skin* torso() const { return torso_; }
    const Skin* legs() const { return legs_; }
    const Skin* boots() const { return boots_; }
    /// An empty slot is written as 0.
    Json json() const;

    /// Every slot takes a random non-premium skin of its kind; no message, views read the slots when they build.
    SkinModel& randomizeSkin();

    void init() override;

private:
    std::shared_ptr<const SkinVo> data_;
    const Skin *hat_ = nullptr, *head_ = nullptr, *torso_ = nullptr, *legs_ = nullptr, *boots_ = nullptr;
    /// The application's random source; a model made without one draws from the fallback.
    Autowired<Random> random_{this, orElse()};
};

using ISkinModel = SkinModel;
using ISkinModelImmutable = const SkinModel;

} // namespace mrv
