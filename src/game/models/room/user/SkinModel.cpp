/*
 * Resolves five stored skin ids to Skin entries, can swap them for random ones, and writes the
 * current ones back as ids. init() does the lookup once; after that the model works on its own
 * slot pointers and the record stays as it was given. Before init() the slots are null, which
 * json() writes as 0.
 */
#include "game/models/room/user/SkinModel.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/enums/Skin.hpp"
#include "platform/runtime/Random.hpp"

namespace mrv {

SkinVo::SkinVo()
    : hatSkinId_(Skin::HAT_DEFAULT().id())
    , headSkinId_(Skin::HEAD_DEFAULT().id())
    , torsoSkinId_(Skin::TORSO_DEFAULT().id())
    , legsSkinId_(Skin::LEGS_DEFAULT().id())
    , bootsSkinId_(Skin::BOOTS_DEFAULT().id()) {}

SkinVo::SkinVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    // The five id fields have no initialisers in the class, so this constructor has to assign each
    // of them.
    hatSkinId_ = r.int32("hatSkinId");
    headSkinId_ = r.int32("headSkinId");
    torsoSkinId_ = r.int32("torsoSkinId");
    legsSkinId_ = r.int32("legsSkinId");
    bootsSkinId_ = r.int32("bootsSkinId");
    premium_ = r.boolean("premium");
}

SkinVo::SkinVo(int hat, int head, int torso, int legs, int boots)
    : hatSkinId_(hat)
    , headSkinId_(head)
    , torsoSkinId_(torso)
    , legsSkinId_(legs)
    , bootsSkinId_(boots) {}

// Starting from the defaults lets a caller set just the slots that differ; build() passes on
// whatever the fields then hold.
SkinVoBuilder::SkinVoBuilder()
    : hatSkinId(Skin::HAT_DEFAULT().id())
    , headSkinId(Skin::HEAD_DEFAULT().id())
    , torsoSkinId(Skin::TORSO_DEFAULT().id())
    , legsSkinId(Skin::LEGS_DEFAULT().id())
    , bootsSkinId(Skin::BOOTS_DEFAULT().id()) {}

std::shared_ptr<const SkinVo> SkinVoBuilder::build() const {
    return std::make_shared<const SkinVo>(hatSkinId, headSkinId, torsoSkinId, legsSkinId, bootsSkinId);
}

// A null record is replaced by the default one, so init() can read data_ without a check.
SkinModel::SkinModel(std::shared_ptr<const SkinVo> data)
    : data_(data ? std::move(data) : std::make_shared<const SkinVo>()) {}

void SkinModel::init() {
    AppObjectModel::init();
    hat_ = Skin::fromId(data_->hatSkinId());
    head_ = Skin::fromId(data_->headSkinId());
    torso_ = Skin::fromId(data_->torsoSkinId());
    legs_ = Skin::fromId(data_->legsSkinId());
    boots_ = Skin::fromId(data_->bootsSkinId());
}

Json SkinModel::json() const {
    auto id = [](const Skin* s) { return s ? s->id() : 0; };
    return Json{{"hatSkinId", id(hat_)},
                {"headSkinId", id(head_)},
                {"torsoSkinId", id(torso_)},
                {"legsSkinId", id(legs_)},
                {"bootsSkinId", id(boots_)}};
}

SkinModel& SkinModel::randomizeSkin() {
    // A slot without any non-premium skin keeps what it wears rather than going bare.
    Random& draw = random_ ? *random_ : fallbackRandom();
    // The slot pointer is taken by reference, so a successful draw changes the member itself,
    // while a null result leaves it alone.
    auto roll = [&draw](const SkinType& slot, const Skin*& into) {
        if (const Skin* s = Skin::getRandom(slot, draw)) into = s;
    };
    // The slots draw in turn from one source, so reordering these calls can change the outfit that
    // a given generator state yields.
    roll(SkinType::HAT, hat_);
    roll(SkinType::HEAD, head_);
    roll(SkinType::TORSO, torso_);
    roll(SkinType::LEGS, legs_);
    roll(SkinType::BOOTS, boots_);
    return *this;
}

} // namespace mrv
