#pragma once
// Helpers for maps, lists and JSON objects that the models use when they copy, merge and
// write their records.

#include "platform/data/Json.hpp"

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

/// Map helpers; any map with `clear` and pair iteration will do.
class DictionaryUtils {
public:
    template <typename Map>
    static void clear(Map& map) {
        map.clear();
    }

    /// Every value of the map, in the map's iteration order.
    template <typename Map>
    static std::vector<typename Map::mapped_type> arrayFromDictionary(const Map& map) {
        std::vector<typename Map::mapped_type> values;
        values.reserve(map.size());
        for (const auto& entry : map)
            values.push_back(entry.second);
        return values;
    }
};

/// List helpers of the lobby and the bots.
class VectorListUtils {
public:
    /// Shuffles the texts in place; every call draws a new order from `random`.
    template <std::uniform_random_bit_generator Random>
    static void randomSortString(std::vector<std::string>& list, Random& random) {
        std::shuffle(list.begin(), list.end(), random);
    }

    static bool containsInt(const std::vector<std::int32_t>& list, std::int32_t value);
    static bool containsString(const std::vector<std::string>& list, std::string_view value);

    /// The same elements in the same order, as a JSON array for writing into a record.
    static Json vectorToJSONArray(const std::vector<std::string>& list);
    static Json intVectorToJSONArray(const std::vector<std::int32_t>& list);
};

/// JSON object helpers.
class ObjectUtils {
public:
    /// A new object with every member of every argument in argument order; a later argument's
    /// value replaces an earlier one under the same key. Arguments that are not objects add
    /// nothing, and no argument is changed.
    template <typename... Objects>
    static Json merge(const Objects&... objects) {
        const Json* list[] = {&static_cast<const Json&>(objects)...};
        return mergeAll(list);
    }
    static Json mergeAll(std::span<const Json* const> objects);
    /// Removes every member; a value that is not an object is left as it is.
    static void clear(Json& object);
};

} // namespace mrv
