/*
 * Builds a populated physics world in its constructor, runs it until it has settled, and then
 * offers step() to advance it by one fixed frame. The class registrations, the factory itself and
 * the two clocks must be known to the factory before it creates a model, and a body is registered
 * with the world before it enters the space. Templates come from the shipped JSON file, while the
 * ground tiles are made in code. The fighters share one walking direction between steps. The
 * destructor disposes the world while the factory and clocks still exist.
 */
#pragma once
// A busy round of the game world built from the shipped templates: six fighters walking to and fro
// (three driven here, three remote), six ragdolls lying about and twenty crates on tiled ground, all
// through the world model and its components. Shared by the world step's benchmark and its allocation
// test; it needs no test framework.

#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "game/enums/Team.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/ground/GroundBodyModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "game/models/world/container/PhysicsContainerDataVo.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Clock.hpp"

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace mrv::test {

class WorldBusyRound {
public:
    // One step is 0.025 s, the same span as the 25000 microseconds step() adds to the runtime
    // clock; change the two together or the clocks drift apart.
    static constexpr double frameTime = 1.0 / 40;

    // The default 240 steps give 240 * 0.025 = 6 seconds of simulated time before the constructor
    // returns. Passing 0 leaves the bodies exactly where they were placed.
    explicit WorldBusyRound(int settleSteps = 240) {
        registerWorldModelClasses(ClassRegistry::instance());
        // Mapped by reference, since a factory holding a shared pointer to itself would never be
        // freed.
        factory->mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref<IAppFactoryImmutable>(*factory),
                            "modelFactory");
        factory->mapToValue(typeKey<FrameClock>(), Value::ref(frameClock));
        factory->mapToValue(typeKey<Clock>(), Value::ref<Clock>(clock));
        world = factory
                    ->getInstance(classKey<WorldPhysicsModel>(), {Value::of(std::make_shared<const WorldPhysicsDataVo>(
                                                                     WorldPhysicsDataVo::withGravity(0, 980)))})
                    .get<WorldPhysicsModel>();

        std::ifstream in(MRV_SOURCE_DIR "/content/app/assets/interObjects/phys.json");
        const Json file = Json::parse(in);
        Json shapes = Json::array();
        // Thirty tiles of 100 units lie edge to edge from x = 0 to 3000 with their tops at y =
        // 400. Gravity is +980, so y grows downwards.
        for (int i = 0; i < 30; ++i)
            shapes.push_back(box("tile_" + std::to_string(i), i * 100.0, 400, i * 100.0 + 100, 460));
        auto ground =
            factory
                ->getInstance(classKey<GroundBodyModel>(),
                              {Value::of(std::make_shared<const BodyDataVo>(
                                   Json{{"id", "ground"}, {"type", "static"}, {"x", 0}, {"y", 0}, {"shapes", shapes}})),
                               Value()})
                .get<GroundBodyModel>();
        world->addGroundBodyObject(ground);
        world->addBodyObjectToSpace(*ground);

        // Teams alternate, so the players (0 to 2) and the remote fighters (3 to 5) both include
        // blue and red.
        for (int i = 0; i < 6; ++i) {
            const Team& team = i % 2 == 0 ? Team::BLUE : Team::RED;
            std::shared_ptr<UserBodyModel> f;
            if (i < 3) {
                auto p = make<PlayerBodyModel>(byId(file["bodies"], "char"));
                p->setUserId(i + 1);
                p->resetPositionToInitial();
                world->addPlayerBodyObject(p);
                f = p;
            } else {
                f = make<UserBodyModel>(byId(file["bodies"], "char"));
                f->setUserId(i + 1);
                f->resetPositionToInitial();
                world->addUserBodyObject(f);
            }
            // Starts run 200, 600 and so on to 2200, inside the turning points 100 and 2700 that
            // step() uses.
            f->setPositionXY(i * 400.0 + 200, 390);
            f->dying().setIsDead(false);
            f->setTeam(&team);
            world->addBodyObjectToSpace(*f);
            fighters.push_back(f);

            auto ragdoll =
                factory
                    ->getInstance(
                        classKey<RagdollCompound>(),
                        {Value::of(std::make_shared<const PhysicsContainerDataVo>(byId(file["compounds"], "ragdoll")))})
                    .get<RagdollCompound>();
            // Ids 100 to 105 stay clear of the fighters' 1 to 6.
            ragdoll->setUserId(100 + i);
            world->addRagDollCompoundObject(ragdoll);
            ragdoll->setPositionXY(i * 400.0 + 350, 380);
            world->addCompoundObjectToSpace(*ragdoll);
        }
        for (int i = 0; i < 20; ++i) {
            // A copy, so changing the id and place leaves the template as it was for the next
            // crate.
            Json record = byId(file["bodies"], "crate");
            record["id"] = "crate_" + std::to_string(i);
            record["x"] = i * 120.0 + 40;
            // Heights go 300, 275, 250 and round again, all above the ground at 400.
            record["y"] = 300.0 - (i % 3) * 25;
            auto crate = make<InteractiveBodyModel>(record);
            world->addInteractiveBodyObject(crate);
            world->addInteractiveBodyObjectToSpace(crate);
        }
        for (int i = 0; i < settleSteps; ++i)
            step();
    }
    ~WorldBusyRound() { world->disposeWithAllChildren(); }

    void step() {
        for (const auto& f : fighters) {
            // The direction belongs to the whole group and may change inside the loop: a fighter
            // at 2710 turns itself and those after it in the list at once, while those before it
            // follow on the next step. Turning at 2700 leaves 300 units of ground to spare.
            if (f->positionX() > 2700) direction_ = -1;
            if (f->positionX() < 100) direction_ = 1;
            if (direction_ > 0)
                f->moving().moveRight();
            else
                f->moving().moveLeft();
        }
        world->interact(frameTime);
        frameClock.advanceTime(frameTime);
        clock.advanceUs(25000);
    }

    // Members are destroyed in reverse order, so the clocks and factory outlast the world and
    // fighters built with them.
    FrameClock frameClock;
    ManualClock clock;
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<WorldPhysicsModel> world;
    std::vector<std::shared_ptr<UserBodyModel>> fighters;

private:
    template <typename Model>
    std::shared_ptr<Model> make(const Json& record) {
        return factory->getInstance(classKey<Model>(), {Value::of(std::make_shared<const BodyDataVo>(record))})
            .template get<Model>();
    }
    // Returns a reference into the given list, which must therefore outlive the result; an unknown
    // id throws instead of yielding an empty template.
    static const Json& byId(const Json& list, const std::string& id) {
        for (const Json& entry : list)
            if (entry.value("id", "") == id) return entry;
        throw std::runtime_error("no template " + id);
    }
    static Json box(const std::string& id, double x0, double y0, double x1, double y1) {
        return Json{
            {"id", id},
            {"x", 0},
            {"y", 0},
            {"vertices",
             Json::array(
                 {{{"x", x0}, {"y", y0}}, {{"x", x1}, {"y", y0}}, {{"x", x1}, {"y", y1}}, {{"x", x0}, {"y", y1}}})}};
    }

    int direction_ = 1;
};

} // namespace mrv::test
