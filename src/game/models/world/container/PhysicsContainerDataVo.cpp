#include "game/models/world/container/PhysicsContainerDataVo.hpp"

namespace mrv {

namespace {

/// The records of the list `key` of the container's object, each read from its entry as `share` hands it out.
template <typename T, typename Share>
void readList(const JsonReader& r, const char* key, std::vector<std::shared_ptr<const T>>& out, Share share) {
    const Json& list = r.at(key);
    if (!list.is_array()) return;
    for (const Json& item : list)
        out.push_back(std::make_shared<const T>(share(item)));
}

} // namespace

PhysicsContainerDataVo::PhysicsContainerDataVo(Json json)
    : PhysicsContainerDataVo(std::make_shared<const Json>(std::move(json))) {}

PhysicsContainerDataVo::PhysicsContainerDataVo(std::shared_ptr<const Json> json)
    : UnitDataVo(std::move(json)) {
    const JsonReader r = reader();
    auto shared = [this](const Json& item) { return part(item); };
    readList(r, "bodies", bodies_, shared);
    readList(r, "joints", joints_, shared);
    readList(r, "points", points_, shared);
    readList(r, "compounds", compounds_, shared);
}

} // namespace mrv
