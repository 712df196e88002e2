// Every level that a shipped map names, read by the game's own readers from where the asset build put it:
// the physics file builds, its points lie in the level and on its floors where a fighter gets to on foot, every
// point the map record asks for exists, and the art bundle covers the world from (0, 0).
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
#include <cmath>
#include <cstdint>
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

// Where a fighter gets to on foot, on a grid of 2 units: it stands wherever its 20 x 61 box fits on a floor,
// walks along floors and slopes, steps off edges, jumps (rising at most 121, through one-way platforms from
// below, then at most 140 sideways before it drops, meeting the sides of walls and of one-way platforms) and
// climbs ladders. Places are kept every 5 units along x. Crouching is left out: a hollow whose only way in is a
// crawl under a slot 44 high (a bridge's end over a lower floor) is no place a player looks for a pick-up.
class FootReach {
public:
    FootReach(const std::vector<const ShapeModel*>& shapes, double width, double height)
        : columns_(index(width) + 1)
        , rows_(index(height) + 1)
        , solid_((columns_ + 1) * (rows_ + 1))
        , oneWay_(solid_.size()) {
        std::vector<std::uint8_t> solidCells(columns_ * rows_), oneWayCells(solidCells.size());
        for (const ShapeModel* shape : shapes) {
            double left = std::numeric_limits<double>::infinity(), top = left, right = -left, bottom = -left;
            for (const auto& v : shape->data()->vertexDataList()) {
                left = std::min(left, v->x());
                top = std::min(top, v->y());
                right = std::max(right, v->x());
                bottom = std::max(bottom, v->y());
            }
            if (shape->isLadder()) {
                ladders_.push_back({left, top, right, bottom});
                continue;
            }
            auto& cells = shape->isOneWay() ? oneWayCells : solidCells;
            for (int r = std::max(0, index(top)); r < std::min(rows_, index(bottom) + 1); ++r) {
                for (int c = std::max(0, index(left)); c < std::min(columns_, index(right) + 1); ++c) {
                    if (shape->physicsShape()->containsPoint({(c + 0.5) * cell, (r + 0.5) * cell}))
                        cells[r * columns_ + c] = 1;
                }
            }
        }
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < columns_; ++c) {
                const std::size_t at = (r + 1) * (columns_ + 1) + c + 1, up = r * (columns_ + 1) + c + 1;
                solid_[at] = solidCells[r * columns_ + c] + solid_[at - 1] + solid_[up] - solid_[up - 1];
                oneWay_[at] = oneWayCells[r * columns_ + c] + oneWay_[at - 1] + oneWay_[up] - oneWay_[up - 1];
            }
        }
        for (double x = step; x < width; x += step) {
            const int c = index(x);
            for (int r = 1; r < rows_; ++r) {
                if (floorCell(c, r) && !floorCell(c, r - 1) && fits(x, r * cell)) {
                    places_.push_back({x, r * cell});
                }
            }
            firstOfColumn_.push_back(places_.size());
        }
    }

    /// The places reached from the floor under these feet.
    std::vector<bool> reachedFrom(double x, double y) {
        if (ways_.empty()) {
            for (std::size_t i = 0; i < places_.size(); ++i)
                ways_.push_back(waysOn(i));
        }
        std::vector<bool> reached(places_.size());
        std::vector<std::size_t> queue;
        if (auto start = landing(x, y - 1)) queue.push_back(*start);
        while (!queue.empty()) {
            const std::size_t at = queue.back();
            queue.pop_back();
            if (reached[at]) continue;
            reached[at] = true;
            for (std::size_t next : ways_[at]) {
                if (!reached[next]) queue.push_back(next);
            }
        }
        return reached;
    }

    /// Whether one of these places has its feet in this rectangle.
    bool among(const std::vector<bool>& reached, double left, double top, double right, double bottom) const {
        for (std::size_t i = 0; i < places_.size(); ++i) {
            if (reached[i] && places_[i].x >= left && places_[i].x <= right && places_[i].y >= top &&
                places_[i].y <= bottom)
                return true;
        }
        return false;
    }

    /// Whether solid ground takes up any of this rectangle.
    bool solidIn(double left, double top, double right, double bottom) const {
        return blocked(solid_, left, top, right, bottom);
    }

private:
    static constexpr double cell = 2, step = 5, rise = 121, drift = 140;
    struct Place {
        double x, y;
    };
    struct Box {
        double left, top, right, bottom;
    };

    static int index(double v) { return static_cast<int>(std::floor(v / cell)); }
    bool floorCell(int c, int r) const { return any(solid_, c, r, c, r) || any(oneWay_, c, r, c, r); }
    bool any(const std::vector<int>& sums, int c0, int r0, int c1, int r1) const {
        c0 = std::clamp(c0, 0, columns_ - 1), c1 = std::clamp(c1, 0, columns_ - 1);
        r0 = std::clamp(r0, 0, rows_ - 1), r1 = std::clamp(r1, 0, rows_ - 1);
        const int w = columns_ + 1;
        return sums[(r1 + 1) * w + c1 + 1] - sums[r0 * w + c1 + 1] - sums[(r1 + 1) * w + c0] + sums[r0 * w + c0] > 0;
    }
    bool blocked(const std::vector<int>& sums, double left, double top, double right, double bottom) const {
        return any(sums, index(left), index(top), index(right), index(bottom));
    }
    /// The box clear of walls and one-way platforms, its foot circle clear of a slope it stands on.
    bool fits(double x, double feet) const {
        for (const auto* sums : {&solid_, &oneWay_}) {
            if (blocked(*sums, x - 9, feet - 61, x + 9, feet - 20) || blocked(*sums, x - 1, feet - 20, x + 1, feet - 1))
                return false;
        }
        return true;
    }
    /// The place whose floor a fighter dropping at x from these feet lands on.
    std::optional<std::size_t> landing(double x, double feet) const {
        const auto column = static_cast<std::size_t>(std::lround(x / step)) - 1;
        if (x < step / 2 || column >= firstOfColumn_.size()) return std::nullopt;
        const std::size_t begin = column == 0 ? 0 : firstOfColumn_[column - 1];
        for (std::size_t i = begin; i < firstOfColumn_[column]; ++i) {
            if (places_[i].y >= feet) {
                // Nothing catches the fighter on the way down above that floor.
                const int c = index(places_[i].x);
                if (any(solid_, c, index(feet) + 1, c, index(places_[i].y) - 1)) return std::nullopt;
                return i;
            }
        }
        return std::nullopt;
    }
    std::vector<std::size_t> waysOn(std::size_t at) const {
        const Place p = places_[at];
        std::vector<std::size_t> out;
        // Along a floor or a slope.
        for (double dx : {-step, step}) {
            if (auto next = landing(p.x + dx, p.y - 9); next && places_[*next].y <= p.y + 9) out.push_back(*next);
        }
        // Up as far as the head clears, then sideways and down.
        double top = p.y;
        while (top > p.y - rise && !blocked(solid_, p.x - 9, top - cell - 61, p.x + 9, top - cell - 61))
            top -= cell;
        for (double feet = top; feet <= p.y; feet += std::min(6.0, std::max(p.y - feet, 1.0))) {
            sideways(p.x, feet, out);
            if (feet == p.y) break;
        }
        // Ladders: all the way up and down, and off sideways at any height.
        for (const Box& l : ladders_) {
            if (p.x + 10 < l.left || p.x - 10 > l.right || p.y < l.top || p.y - 61 > l.bottom) continue;
            for (std::size_t i = 0; i < places_.size(); ++i) {
                const Place q = places_[i];
                if (q.x + 10 >= l.left && q.x - 10 <= l.right && q.y >= l.top && q.y - 61 <= l.bottom) out.push_back(i);
            }
            for (double feet = l.top; feet <= l.bottom; feet += 6)
                sideways(std::round((l.left + l.right) / 2 / step) * step, feet, out);
        }
        return out;
    }
    /// Through the air at this height as far as the drift goes, dropping anywhere on the way.
    void sideways(double from, double feet, std::vector<std::size_t>& out) const {
        for (double dx : {-step, step}) {
            for (double x = from + dx; std::abs(x - from) <= drift; x += dx) {
                if (blocked(solid_, x - 10, feet - 61, x + 10, feet - 1) ||
                    blocked(oneWay_, x - 10, feet - 61, x + 10, feet - 1))
                    break;
                if (auto next = landing(x, feet)) out.push_back(*next);
            }
        }
    }

    int columns_, rows_;
    std::vector<int> solid_, oneWay_;
    std::vector<Box> ladders_;
    std::vector<Place> places_;
    std::vector<std::size_t> firstOfColumn_;
    std::vector<std::vector<std::size_t>> ways_;
};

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

// Every spawn, item point and prop of a level is where a fighter gets to on foot from the spawns, and every spawn
// leads to every other: none sits in a hollow that a bridge or a wall closes off, nor a prop inside a wall.
TEST_F(ShippedLevels, EveryPointAndPropIsReachedOnFootFromTheSpawns) {
    std::set<std::string> checked;
    for (const Json& map : maps) {
        const std::string level = map.value("resourceId", "");
        if (!checked.insert(level).second) continue;
        SCOPED_TRACE("level " + level);
        auto parsed = parseJson(readFile(assetFolder / "levels" / level / "phys.json"));
        ASSERT_TRUE(parsed);
        const WorldPhysicsDataVo world(*parsed);
        const auto& bodies = world.bodyDataList();
        auto groundIt = std::find_if(bodies.begin(), bodies.end(), [](const auto& b) { return b->id() == "ground"; });
        ASSERT_NE(groundIt, bodies.end());
        auto groundModel = factory->getInstance(typeKey<IGroundBodyModel>(), {Value::of(*groundIt), Value(Json())})
                               .get<IGroundBodyModel>();
        std::vector<const ShapeModel*> shapes;
        double width = 0, height = 0;
        for (const auto& shape : groundModel->shapeObjectListImmutable()) {
            shapes.push_back(shape.get());
            for (const auto& v : shape->data()->vertexDataList()) {
                width = std::max(width, v->x());
                height = std::max(height, v->y());
            }
        }
        FootReach reach(shapes, width, height);

        std::vector<std::pair<std::string, std::vector<bool>>> fromSpawns;
        std::vector<bool> all;
        for (const auto& p : world.pointDataList()) {
            if (!p->id().starts_with("user_")) continue;
            auto reached = reach.reachedFrom(p->x(), p->y());
            all.resize(reached.size());
            for (std::size_t i = 0; i < reached.size(); ++i)
                all[i] = all[i] || reached[i];
            fromSpawns.emplace_back(p->id(), std::move(reached));
        }
        ASSERT_FALSE(fromSpawns.empty());
        // A spawn stands 15 above its floor.
        for (const auto& p : world.pointDataList()) {
            if (p->id().starts_with("user_")) {
                for (const auto& [from, reached] : fromSpawns) {
                    EXPECT_TRUE(reach.among(reached, p->x() - 5, p->y(), p->x() + 5, p->y() + 20))
                        << p->id() << " is out of reach on foot from " << from;
                }
            } else if (p->id().starts_with("item_")) {
                EXPECT_TRUE(reach.among(all, p->x() - 10, p->y() - 6, p->x() + 10, p->y() + 6))
                    << p->id() << " is out of reach on foot";
            }
        }
        // Each prop stands clear of the ground, where a fighter can stand beside it.
        for (const auto& body : bodies) {
            if (body.get() == &**groundIt || body->skinId().empty()) continue;
            for (const auto& shape : body->shapeDataList()) {
                if (shape->sensor()) continue;
                double left = std::numeric_limits<double>::infinity(), top = left, right = -left, bottom = -left;
                for (const auto& v : shape->vertexDataList()) {
                    left = std::min(left, body->x() + v->x());
                    top = std::min(top, body->y() + v->y());
                    right = std::max(right, body->x() + v->x());
                    bottom = std::max(bottom, body->y() + v->y());
                }
                EXPECT_FALSE(reach.solidIn(left + 2, top + 2, right - 2, bottom - 2))
                    << body->id() << " stands in a wall";
                EXPECT_TRUE(reach.among(all, left - 20, top - 2, right + 20, bottom + 2))
                    << body->id() << " is out of reach on foot";
            }
        }
    }
}

} // namespace
} // namespace mrv
