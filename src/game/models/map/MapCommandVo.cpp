/*
 * Turns one JSON object into a command record. The constructor resolves the command class and the
 * guards through the class registry and gathers the remaining keys as parameters, while listFrom
 * applies it to each object of a list. Derived records can then fill gaps with setDefaultParam.
 */
#include "game/models/map/MapCommandVo.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

MapCommandVo::MapCommandVo(Json json)
    : AbstractVo(std::move(json)) {
    const Json& source = this->json();
    // The early return leaves the defaults: no class, so runnable() is false, and an empty
    // parameter object.
    if (!source.is_object()) {
        log("MapCommandVo", "A map command must be an object: {}", source.dump());
        return;
    }
    if (auto it = source.find("alias"); it != source.end() && it->is_string()) alias_ = it->get<std::string>();
    clazz_ = alias_.empty() ? nullptr : ClassRegistry::instance().findByAlias(alias_);
    if (!clazz_) logd("MapCommandVo", "Class for alias not found: {}", alias_);

    if (auto it = source.find("delay"); it != source.end() && it->is_number()) delaySec_ = it->get<double>();

    // A guardList that is not an array still yields a present, empty list.
    if (auto it = source.find("guardList"); it != source.end()) {
        guardClassList_.emplace();
        if (it->is_array()) {
            for (const Json& entry : *it) {
                if (!entry.is_object()) continue;
                for (const auto& [key, value] : entry.items()) {
                    if (key != "alias") {
                        params_[key] = value;
                        continue;
                    }
                    // An unknown guard fails the reading, and with it the level or the list that holds it.
                    guardClassList_->push_back(
                        ClassRegistry::instance().byAlias(value.is_string() ? value.get<std::string>() : value.dump()));
                }
            }
        }
    }
    // Runs after the guards so that the record's own keys win: with "min" 3 in a guard entry and
    // "min" 5 in the record, params holds 5. "delay" and "guardList" are copied too.
    for (const auto& [key, value] : source.items()) {
        if (key != "alias") params_[key] = value;
    }
}

void MapCommandVo::setDefaultParam(const std::string& key, Json value) {
    auto it = params_.find(key);
    // A null counts as missing, but 0, false and an empty string are kept.
    if (it == params_.end() || it->is_null()) params_[key] = std::move(value);
}

std::vector<std::shared_ptr<const MapCommandVo>> MapCommandVo::listFrom(const Json& list) {
    std::vector<std::shared_ptr<const MapCommandVo>> out;
    if (!list.is_array()) return out;
    out.reserve(list.size());
    for (const Json& entry : list) {
        if (!entry.is_object()) {
            log("MapCommandVo", "Skipping a map command that is not an object: {}", entry.dump());
            continue;
        }
        out.push_back(std::make_shared<const MapCommandVo>(entry));
    }
    return out;
}

} // namespace mrv
