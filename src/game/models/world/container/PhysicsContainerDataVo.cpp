#include "game/models/world/container/PhysicsContainerDataVo.hpp"

namespace mrv {

namespace {

template <typename T>
void readList(const JsonReader& r, const char* key, std::vector<std::shared_ptr<const T>>& out) {
    const Json& list = r.at(key);
    if (!list.is_array()) return;
    for (const Json& item : list)
        out.push_back(std::make_shared<const T>(item));
}

} // namespace

PhysicsContainerDataVo::PhysicsContainerDataVo(Json json)
    : UnitDataVo(std::move(json)) {
    const JsonReader r = reader();
    readList(r, "bodies", bodies_);
    readList(r, "joints", joints_);
    readList(r, "points", points_);
    readList(r, "compounds", compounds_);
}

} // namespace mrv
