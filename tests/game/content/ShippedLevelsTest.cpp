// Every level that a shipped map names, read by the game's own readers from where the asset build put it:
// the physics file builds, its points lie in the level and on its floors, every point the map record asks
// for exists, and the art bundle covers the world from (0, 0).
#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "game/models/world/WorldModelClasses.hpp"
#include "game/models/world/WorldPhysicsDataVo.hpp"
#include "game/models/world/body/ground/GroundBodyModel.hpp"
#include "game/models/world/route/RoutePointDataVo.hpp"
#include "game/models/world/shape/ShapeModel.hpp"
#include "platform/archive/ZipArchive.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/physics/PhysicsShape.hpp"
#include "platform/physics/PhysicsSpace.hpp"
#include "platform/timeline/TimelineLibrary.hpp"
#include "platform/timeline/TimelineMovie.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace mrv {
namespace {

const std::filesystem::path assetFolder = std::filesystem::path{MRV_BINARY_DIR} / "assets";

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct PointNeed {
    std::string id;
    std::string why;
};

// Collects every "pointId" of a command list, nested lists (an "onDie" respawn) included: they are
// respawn points.
void commandPoints(const Json& commands, int mapId, std::vector<PointNeed>& out) {
    if (commands.is_array()) {
        for (const Json& c : commands) {
            commandPoints(c, mapId, out);
        }
    } else if (commands.is_object()) {
        for (const auto& [key, value] : commands.items()) {
            if (key == "pointId" && value.is_number_integer()) {
                out.push_back({"user_" + std::to_string(value.get<int>()), "script of map " + std::to_string(mapId)});
            } else {
                commandPoints(value, mapId, out);
            }
        }
    }
}

// The points a map record refers to: respawns and bot groups are fighter points, items, flags and
// placed props are item points.
std::vector<PointNeed> pointsNeeded(const Json& map) {
    const int id = map.value("id", -1);
    const std::string of = " of map " + std::to_string(id);
    std::vector<PointNeed> out;
    for (const Json& p : map.value("respawnPoints", Json::array())) {
        out.push_back({"user_" + std::to_string(p["pointId"].get<int>()), "respawn" + of});
    }
    for (const Json& p : map.value("flagPoints", Json::array())) {
        out.push_back({"item_" + std::to_string(p["pointId"].get<int>()), "flag" + of});
    }
    for (const char* list : {"mapItemsArena", "mapItemsSlayer", "mapItemsSingle"}) {
        for (const Json& p : map.value(list, Json::array())) {
            out.push_back({"item_" + std::to_string(p["pointId"].get<int>()), std::string(list) + of});
        }
    }
    for (const Json& p : map.value("interactiveObjects", Json::array())) {
        out.push_back({"item_" + std::to_string(p["pointId"].get<int>()), "interactive object" + of});
    }
    if (map.contains("bots") && map["bots"].is_array()) {
        for (const Json& group : map["bots"]) {
            for (const Json& n : group.value("respawnPoints", Json::array())) {
                out.push_back({"user_" + std::to_string(n.get<int>()), "bot group " + group.value("id", "") + of});
            }
        }
    }
    commandPoints(map.value("initialCommandList", Json::array()), id, out);
    return out;
}

class ShippedLevels : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(assetFolder / "maps.json")) {
            GTEST_SKIP() << "the asset build is off";
        }
        registerWorldModelClasses(ClassRegistry::instance());
        factory->mapToValue(typeKey<IAppFactoryImmutable>(), Value::ref<IAppFactoryImmutable>(*factory),
                            "modelFactory");
        for (const auto& [file, member] :
             {std::pair{"maps.json", "multiPlayerMaps"}, std::pair{"offline_maps.json", "singlePlayerMaps"}}) {
            auto parsed = parseJson(readFile(assetFolder / file));
            ASSERT_TRUE(parsed) << file;
            for (const Json& map : (*parsed)[member]) {
                maps.push_back(map);
            }
        }
        ASSERT_FALSE(maps.empty());
    }

    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::vector<Json> maps;
};

TEST_F(ShippedLevels, EveryMapsLevelBuildsAndHoldsItsPoints) {
    std::set<std::string> checked;
    for (const Json& map : maps) {
        const std::string level = map.value("resourceId", "");
        SCOPED_TRACE("level " + level + " of map " + std::to_string(map.value("id", -1)));
        const std::filesystem::path folder = assetFolder / "levels" / level;
        auto parsed = parseJson(readFile(folder / "phys.json"));
        if (!parsed) {
            ADD_FAILURE() << "no readable " << folder / "phys.json";
            continue;
        }
        const WorldPhysicsDataVo world(*parsed);

        const auto& bodies = world.bodyDataList();
        auto groundIt = std::find_if(bodies.begin(), bodies.end(), [](const auto& b) { return b->id() == "ground"; });
        ASSERT_NE(groundIt, bodies.end());
        const BodyDataVo& ground = **groundIt;
        EXPECT_TRUE(ground.isStatic());
        EXPECT_EQ(ground.x(), 0);
        EXPECT_EQ(ground.y(), 0);
        EXPECT_EQ(ground.angle(), 0);

        // The game's own ground builder, with the shapes this map switches off.
        std::optional<std::vector<std::string>> disabled;
        if (map.contains("disableGroundShapes") && map["disableGroundShapes"].is_array()) {
            disabled = map["disableGroundShapes"].get<std::vector<std::string>>();
        }
        auto groundModel = factory
                               ->getInstance(typeKey<IGroundBodyModel>(),
                                             {Value::of(*groundIt), Value(disabled ? Json(*disabled) : Json())})
                               .get<IGroundBodyModel>();
        std::size_t expectedShapes = 0;
        double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
        for (const auto& shape : ground.shapeDataList()) {
            if (disabled && std::count(disabled->begin(), disabled->end(), shape->id())) {
                continue;
            }
            ++expectedShapes;
            for (const auto& v : shape->vertexDataList()) {
                minX = std::min(minX, v->x());
                minY = std::min(minY, v->y());
                maxX = std::max(maxX, v->x());
                maxY = std::max(maxY, v->y());
            }
        }
        EXPECT_EQ(groundModel->shapeObjectListImmutable().size(), expectedShapes) << "every outline builds a shape";
        EXPECT_EQ(minX, 0) << "the terrain starts at x 0";
        EXPECT_EQ(minY, 0) << "the terrain starts at y 0";
        // The border walls stand just outside the terrain.
        EXPECT_NEAR(groundModel->borderWalls()[2].x, maxX + 50, 1);
        EXPECT_NEAR(groundModel->borderWalls()[3].y, maxY + 50, 1);

        std::vector<const ShapeModel*> solids, floors;
        for (const auto& shape : groundModel->shapeObjectListImmutable()) {
            ASSERT_NE(shape->physicsShape(), nullptr) << "shape " << shape->id();
            if (!shape->isLadder()) {
                floors.push_back(shape.get());
                if (!shape->isOneWay()) {
                    solids.push_back(shape.get());
                }
            }
        }
        auto inside = [](const std::vector<const ShapeModel*>& shapes, double x, double y) {
            return std::any_of(shapes.begin(), shapes.end(), [&](const ShapeModel* s) {
                return s->physicsShape()->containsPoint({x, y});
            });
        };
        PhysicsSpace space;
        space.add(groundModel->body());
        // A fighter's shot across the level from a spawn meets the terrain, never the border walls: the
        // level closes itself.
        auto closedSideways = [&](double x, double y) {
            for (double direction : {-1.0, 1.0}) {
                auto hit = space.rayCast({x, y}, {direction, 0}, maxX + 200, {64, -7930});
                if (!hit || BodyModel::modelOf(hit->shape) == nullptr) {
                    return false;
                }
            }
            return true;
        };

        std::map<std::string, const VertexDataVo*> points;
        for (const auto& p : world.pointDataList()) {
            EXPECT_TRUE(points.emplace(p->id(), p.get()).second) << "point " << p->id() << " twice";
            EXPECT_GT(p->x(), 0) << p->id();
            EXPECT_LT(p->x(), maxX) << p->id();
            EXPECT_GT(p->y(), 0) << p->id();
            EXPECT_LT(p->y(), maxY) << p->id();
            if (p->id().starts_with("user_")) {
                EXPECT_FALSE(inside(solids, p->x(), p->y())) << p->id() << ": the fighter would start in a wall";
                EXPECT_TRUE(inside(floors, p->x(), p->y() + 25)) << p->id() << ": no floor under the fighter";
                EXPECT_TRUE(closedSideways(p->x(), p->y() - 20)) << p->id() << ": the level is open to a side";
            } else if (p->id().starts_with("item_")) {
                EXPECT_FALSE(inside(solids, p->x(), p->y() - 3)) << p->id() << " is buried";
                EXPECT_TRUE(inside(floors, p->x(), p->y() + 3)) << p->id() << " floats";
            }
        }
        for (const PointNeed& need : pointsNeeded(map)) {
            EXPECT_TRUE(points.count(need.id)) << need.id << " for the " << need.why;
        }

        if (!checked.insert(level).second) {
            continue;
        }
        for (const Json& route : parsed->value("routes", Json::array())) {
            const auto& list = route["points"];
            EXPECT_GE(list.size(), 2u) << "route " << route.value("id", "");
            for (const Json& p : list) {
                const RoutePointDataVo point(p);
                EXPECT_FALSE(inside(solids, point.x(), point.y()))
                    << "route " << route.value("id", "") << " at " << point.toString();
            }
        }
        // A one-way platform holds a fighter who meets its side, so wherever its end does not rest on a wall, a
        // fighter standing on the floor under that end fits below it: one whose head met the end would be
        // stopped there.
        constexpr double fighterHeight = 61;
        for (const auto& shape : ground.shapeDataList()) {
            if (!shape->isOneWay() || (disabled && std::count(disabled->begin(), disabled->end(), shape->id()))) {
                continue;
            }
            double left = std::numeric_limits<double>::infinity(), right = -left, underside = -left;
            for (const auto& v : shape->vertexDataList()) {
                left = std::min(left, v->x());
                right = std::max(right, v->x());
                underside = std::max(underside, v->y());
            }
            for (double x : {left + 1, right - 1}) {
                if (inside(solids, x, underside + 1)) {
                    continue;
                }
                double floor = underside + 1;
                while (floor < maxY && !inside(floors, x, floor)) {
                    floor += 1;
                }
                EXPECT_GE(floor - underside, fighterHeight)
                    << shape->id() << ": a fighter on the floor under its end at x " << x << " would meet its side";
            }
        }

        EXPECT_TRUE(std::filesystem::exists(folder / "bg.jpg"));
        auto archive = ZipArchive::fromFile(folder / "hd" / "fla.zip");
        ASSERT_TRUE(archive);
        std::vector<std::uint8_t> bytes(std::filesystem::file_size(folder / "hd" / "fla.zip"));
        std::ifstream(folder / "hd" / "fla.zip", std::ios::binary)
            .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        auto library = TimelineLibrary::fromBytes(bytes, false);
        for (const char* layer : {"mapback", "mapfront"}) {
            ASSERT_TRUE(library->hasMovie(layer)) << layer;
            auto movie = library->createMovie(layer);
            const Rect box = movie->bounds(movie.get());
            EXPECT_NEAR(box.x, 0, 1) << layer << " starts at (0, 0)";
            EXPECT_NEAR(box.y, 0, 1) << layer << " starts at (0, 0)";
            EXPECT_NEAR(box.right(), maxX, 2) << layer << " covers the world";
            EXPECT_NEAR(box.bottom(), maxY, 2) << layer << " covers the world";
        }
        if (library->hasMovie("mapparallax")) {
            auto parallax = library->createMovie("mapparallax");
            ASSERT_GT(parallax->numChildren(), 0);
            for (int i = 0; i < parallax->numChildren(); ++i) {
                const Rect box = parallax->childAt(i)->bounds(parallax->childAt(i));
                EXPECT_NEAR(box.x, 0, 1) << "parallax layer " << i;
                EXPECT_NEAR(box.y, 0, 1) << "parallax layer " << i;
            }
        }
        for (const auto& body : bodies) {
            if (body.get() != &ground && !body->skinId().empty()) {
                EXPECT_TRUE(library->hasSymbol(body->skinId())) << body->id() << " wears " << body->skinId();
            }
        }
    }
}

} // namespace
} // namespace mrv
