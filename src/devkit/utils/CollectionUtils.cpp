/*
 * Linear searches, conversions of lists to JSON arrays, and a merge that copies its inputs into a
 * new object.
 */
#include "devkit/utils/CollectionUtils.hpp"

namespace mrv {

bool VectorListUtils::containsInt(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool VectorListUtils::containsString(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

Json VectorListUtils::vectorToJSONArray(const std::vector<std::string>& list) {
    // Made an array up front, so an empty list gives [] and not null.
    Json array = Json::array();
    for (const std::string& text : list)
        array.push_back(text);
    return array;
}

Json VectorListUtils::intVectorToJSONArray(const std::vector<std::int32_t>& list) {
    Json array = Json::array();
    for (std::int32_t value : list)
        array.push_back(value);
    return array;
}

// The pointers must not be null. Merging is shallow: {"a":{"x":1}} followed by {"a":{"y":2}} gives
// {"a":{"y":2}}, as the later value replaces the whole member.
Json ObjectUtils::mergeAll(std::span<const Json* const> objects) {
    Json merged = Json::object();
    for (const Json* object : objects) {
        if (!object->is_object()) continue;
        for (auto it = object->begin(); it != object->end(); ++it)
            merged[it.key()] = it.value();
    }
    return merged;
}

void ObjectUtils::clear(Json& object) {
    if (object.is_object()) object.clear();
}

} // namespace mrv
