/*
 * Fills the class registry with recipes for the world's display objects. Each add call gives an
 * entry, and the code around it sets that entry's createWithArgs, which checks the untyped
 * constructor arguments and builds the object, and for some classes isBusy, which tells whether an
 * instance is in use. No display object is built here: the stored functions run later, when one is
 * asked for. A missing required argument ends in std::invalid_argument, while optional ones fall
 * back to a default or to null.
 */
#include "game/views/world/WorldUIClasses.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/views/mediators/map/MapInteractiveBodiesView.hpp"
#include "game/views/mediators/map/MapItemsView.hpp"
#include "game/views/world/body/PlayerBodyUI.hpp"
#include "game/views/world/body/RagdollUI.hpp"
#include "game/views/world/body/UserBodyUI.hpp"
#include "game/views/world/camera/Camera.hpp"
#include "game/views/world/effects/ClipEffects.hpp"
#include "game/views/world/effects/ParticleEffects.hpp"
#include "game/views/world/labels/FloatingLabels.hpp"
#include "game/views/world/labels/UserIDUI.hpp"
#include "platform/particles/Emitter.hpp"

#include <stdexcept>

namespace mrv {

namespace {

/// A component made from one argument of type Arg (a clip or an emitter).
template <typename T, typename Arg>
ClassEntry& addWith(ClassRegistry& registry, const std::string& qualifiedName) {
    ClassEntry& entry = registry.add<T>(qualifiedName);
    // The name is captured by value because this function stays in the entry after the call, and
    // the parameter it came from, have ended.
    entry.createWithArgs = [qualifiedName](const ConstructorArgs& args) -> std::shared_ptr<Injectable> {
        // An empty argument list is read as a null argument, so both cases end in the throw below
        // and T's constructor gets a non-null pointer.
        auto argument = args.empty() ? nullptr : args.front().get<Arg>();
        if (!argument) throw std::invalid_argument(qualifiedName + " is made with its clip or emitter");
        return std::make_shared<T>(std::move(argument));
    };
    return entry;
}

/// The busy getter of T, for its pool.
template <typename T>
void busyBy(ClassEntry& entry) {
    entry.isBusy = [](const Injectable& item) {
        const auto* object = dynamic_cast<const T*>(&item);
        // An item that is not a T makes the cast give null and counts as not busy.
        return object && object->isBusy();
    };
}

} // namespace

void registerWorldUIClasses(ClassRegistry& r) {
    // Joins the shared prefix and a short path such as "labels.IChatCloudUI". The camera lies
    // outside that prefix, so it spells its name in full.
    auto name = [](const char* path) { return std::string("com.tarvo.mrv.views.world.") + path; };
    r.add<ExplosiveUI>(name("effects.IExplosiveUI"));
    addWith<ImpactBloodEffectUI, Emitter>(r, name("effects.IImpactBloodEffectUI"));
    addWith<ExplosionSmokeEffectUI, Emitter>(r, name("effects.IExplosionSmokeEffectUI"));
    addWith<BulletUI, TimelineClip>(r, name("effects.IBulletUI"));
    addWith<ExplosionClipEffectUI, TimelineClip>(r, name("effects.IExplosionClipEffectUI"));
    addWith<MuzzleClipEffect, TimelineClip>(r, name("effects.IMuzzleClipEffect"));
    // A ragdoll view builds its seventeen part clips from the prop bundle at once.
    ClassEntry& ragdoll = r.add<RagdollUI>(name("body.IRagdollUI"));
    ragdoll.createWithArgs = [](const ConstructorArgs& args) -> std::shared_ptr<Injectable> {
        auto bundle = args.empty() ? nullptr : args.front().get<const TimelineClipBundle>();
        if (!bundle) throw std::invalid_argument("A ragdoll view is made with the prop bundle");
        // The constructor takes its clips from the bundle and keeps no reference to it, so the
        // bundle need only live through this call.
        return std::make_shared<RagdollUI>(*bundle);
    };
    busyBy<RagdollUI>(ragdoll);
    // A camera over a container: (the container, the transition time, the object whose bounds limit the
    // scrolling or nothing, whether the focus point is centred).
    r.add<Camera>("com.tarvo.mrv.camera.ICamera").createWithArgs = [](const ConstructorArgs& args) {
        auto target = args.empty() ? nullptr : args[0].get<DisplayObject>();
        if (!target) throw std::invalid_argument("A camera is made with the container it moves");
        // A missing or non-numeric second argument gives a transition time of 0.5.
        const double time = args.size() > 1 && args[1].isNumber() ? args[1].asNumber() : 0.5;
        auto bounds = args.size() > 2 ? args[2].get<DisplayObject>() : nullptr;
        // Centred unless the fourth argument is the boolean false: with three arguments, or a
        // number in fourth place, this is true.
        const bool centred = args.size() <= 3 || !args[3].isBool() || args[3].asBool();
        return std::make_shared<Camera>(std::move(target), time, std::move(bounds), centred);
    };
    // A pickup view and a flag view: (the clip, the room item or flag it shows).
    r.add<MapItemUI>(name("items.IMapItemUI")).createWithArgs = [](const ConstructorArgs& args) {
        auto clip = args.empty() ? nullptr : args[0].get<TimelineClip>();
        auto item = args.size() > 1 ? args[1].get<const RoomItemModel>() : nullptr;
        if (!clip) throw std::invalid_argument("A pickup view is made with its clip");
        // The view gets a plain pointer and no share in the item's ownership, so whoever passes
        // the item must keep it alive while the view uses it. A null item is let through; only the
        // clip is required.
        return std::make_shared<MapItemUI>(std::move(clip), item.get());
    };
    r.add<FlagItemUI>(name("items.IFlagItemUI")).createWithArgs = [](const ConstructorArgs& args) {
        auto clip = args.empty() ? nullptr : args[0].get<TimelineClip>();
        auto flag = args.size() > 1 ? args[1].get<const RoomFlagModel>() : nullptr;
        if (!clip) throw std::invalid_argument("A flag view is made with its clip");
        // As with pickups, the flag model is passed without ownership and may be null.
        return std::make_shared<FlagItemUI>(std::move(clip), flag.get());
    };
    r.add<InteractiveBodyUI>(name("body.IInteractiveBodyUI"));
    busyBy<UserIDUI>(r.add<UserIDUI>(name("labels.IUserIDUI")));
    r.add<JumpingTextUI>(name("labels.IJumpingTextUI"));
    r.add<FlyingLabelUI>(name("labels.IFlyingLabelUI"));
    r.add<ChatCloudUI>(name("labels.IChatCloudUI"));
    // addWith returns the entry it filled, so the busy getter can be set on it in the same
    // statement.
    busyBy<UserSkinMovieUI>(addWith<UserSkinMovieUI, TimelineClip>(r, name("body.IUserSkinMovieUI")));
    busyBy<UserBodyUI>(r.add<UserBodyUI>(name("body.IUserBodyUI")));
    // Its pool asks "isBusy2", which answers as "isBusy".
    busyBy<PlayerBodyUI>(r.add<PlayerBodyUI>(name("body.IPlayerBodyUI")));
}

} // namespace mrv
