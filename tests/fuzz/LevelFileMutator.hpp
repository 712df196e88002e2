#pragma once
// The mutator of the level file targets. A byte changed at random often leaves a level file JSON no more, and the
// game refuses it before any of its world is built: of a file that is a JSON object, seven mutations in eight
// change the parsed level instead (one of its numbers, texts or truth values, or an entry of one of its lists or
// objects) and write it back, so that about half of the inputs reach the readers and the world building behind
// the parser; the eighth and every file that is not an object have their bytes changed.
//
// The level it changed is kept with the text it wrote, and that level is the very value the text reads back as
// (each number of the kind the reader gives it, a number the text cannot hold written as the null the text holds),
// so that a target handed that text can take the level rather than read it again.
//
// It defines the fuzzer's mutator: one source of each target includes it.

#include "platform/data/Json.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace mrv::fuzz {

inline void valuesOf(Json& value, std::vector<Json*>& out) {
    out.push_back(&value);
    if (value.is_structured())
        for (Json& child : value)
            valuesOf(child, out);
}

/// One change to one value of a parsed level; false when the value offers none.
inline bool changeValue(Json& value, const std::vector<Json*>& all, std::mt19937& random) {
    auto pick = [&](std::size_t n) { return std::size_t(random() % n); };
    if (value.is_number()) {
        const double x = value.get<double>();
        const double changed[] = {-x, x * 2, x / 2, x + 1, x - 1, 0, 1e9, -1e9, 1e-9, x + 0.5, double(random())};
        const double to = changed[pick(std::size(changed))];
        // As the text reads back: a whole number as the reader's integer (unsigned unless negative), a number
        // beyond a double as the null that the text writes for it.
        if (!std::isfinite(to))
            value = nullptr;
        else if (value.is_number_integer() && std::abs(to) < 9e15 && to == std::trunc(to))
            value = to < 0 ? Json(std::int64_t(to)) : Json(std::uint64_t(to));
        else
            value = to;
        return true;
    }
    if (value.is_boolean()) {
        value = !value.get<bool>();
        return true;
    }
    if (value.is_string()) {
        // Another text of the level (an id of another record), or this one cut or changed by a character.
        std::string text = value.get<std::string>();
        if (const Json& other = *all[pick(all.size())]; other.is_string() && pick(2) == 0)
            text = other.get<std::string>();
        else if (!text.empty() && pick(2) == 0)
            text.resize(pick(text.size()));
        else if (!text.empty())
            text[pick(text.size())] = char(' ' + pick(95));
        else
            text = "0";
        value = text;
        return true;
    }
    if (value.is_array() && !value.empty()) {
        const std::size_t at = pick(value.size());
        switch (pick(3)) {
        case 0:
            value.erase(at);
            break;
        case 1:
            value.insert(value.begin() + std::ptrdiff_t(pick(value.size() + 1)), Json(value[at]));
            break;
        default:
            value[at] = Json();
            break;
        }
        return true;
    }
    if (value.is_object() && !value.empty()) {
        auto it = value.begin();
        std::advance(it, std::ptrdiff_t(pick(value.size())));
        value.erase(it);
        return true;
    }
    return false;
}

/// The text the mutator wrote last and the level it is the text of.
struct WrittenLevel {
    std::string text;
    Json level;
};

inline WrittenLevel& lastWritten() {
    static WrittenLevel last;
    return last;
}

/// The level that the text reads as, when it is the text the mutator wrote last; null for any other text.
inline const Json* writtenLevel(std::string_view text) {
    const WrittenLevel& last = lastWritten();
    return !last.text.empty() && text == last.text ? &last.level : nullptr;
}

} // namespace mrv::fuzz

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    // The fuzzer changes an input a few times in a row, each change made to the last one's result: the level that
    // the last change wrote is kept parsed, and taken again rather than parsed from its text.
    mrv::fuzz::WrittenLevel& last = mrv::fuzz::lastWritten();
    std::mt19937 random(seed);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (random() % 8 == 0) {
        last.text.clear();
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    if (text != last.text) {
        last.text.clear();
        std::optional<mrv::Json> read = mrv::parseJson(text);
        if (!read || !read->is_object()) return LLVMFuzzerMutate(data, size, maxSize);
        last.level = std::move(*read);
    }
    last.text.clear();
    bool changed = false;
    for (unsigned i = 0, n = 1 + random() % 3; i < n; ++i) {
        // Gathered again after each change, which may have moved or dropped the values inside a list or object.
        std::vector<mrv::Json*> values;
        mrv::fuzz::valuesOf(last.level, values);
        changed = mrv::fuzz::changeValue(*values[random() % values.size()], values, random) || changed;
    }
    std::string written;
    try {
        written = last.level.dump();
    } catch (const mrv::Json::type_error&) {
        // A text cut inside a character is no UTF-8, which the writer refuses.
        changed = false;
    }
    if (!changed || written.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    last.text = std::move(written);
    std::memcpy(data, last.text.data(), last.text.size());
    return last.text.size();
}
