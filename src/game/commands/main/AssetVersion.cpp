/*
 * Reads, compares and writes the small texts that describe an asset bundle: the version in its
 * version file and the marker beside its unpacked files. Text from a version file passes the
 * strict check before it is handed on, while the comparison reads its two texts leniently and
 * never rejects one. The functions keep no state, so they can be called in any order.
 */
#include "game/commands/main/AssetVersion.hpp"

#include "platform/data/Json.hpp"

#include <cctype>

namespace mrv {

namespace {

std::vector<std::optional<long long>> components(std::string_view text) {
    std::vector<std::optional<long long>> out;
    size_t start = 0;
    // `<=` lets an empty part after a trailing dot count: "17." gives 17 and an empty value, and
    // an empty text gives one empty value.
    while (start <= text.size()) {
        size_t dot = text.find('.', start);
        std::string_view part =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        std::optional<long long> value;
        size_t i = 0;
        long long v = 0;
        // The bound stops the reading after ten digits at most, at 9,999,999,999, so `v` cannot
        // overflow; digits after that are ignored.
        while (i < part.size() && std::isdigit(static_cast<unsigned char>(part[i])) && v < 1'000'000'000) {
            v = v * 10 + (part[i] - '0');
            ++i;
        }
        if (i > 0) value = v;
        out.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return out;
}

} // namespace

bool isAssetVersion(std::string_view text) {
    if (text.empty() || text.size() > 32) return false;
    bool lastWasDigit = false;
    for (char c : text) {
        if (c == '.') {
            // A dot must follow a digit, which rules out a leading dot and "17..0"; the return at
            // the end rules out a trailing one. The number of components is not checked, so "17"
            // passes.
            if (!lastWasDigit) return false;
            lastWasDigit = false;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            lastWasDigit = true;
        } else {
            return false;
        }
    }
    return lastWasDigit;
}

bool assetVersionIsOlder(std::string_view stored, std::string_view latest) {
    auto a = components(stored);
    auto b = components(latest);
    for (size_t i = 0; i < 3; ++i) {
        std::optional<long long> x = i < a.size() ? a[i] : std::nullopt;
        std::optional<long long> y = i < b.size() ? b[i] : std::nullopt;
        // A higher component does not end the loop, so the later ones still count. 17.5 is not
        // older than 17.5.1, as it has no third component to compare.
        if (x && y && *x < *y) return true;
    }
    return false;
}

std::optional<std::string> versionOfFile(std::string_view fileText) {
    std::optional<Json> parsed = parseJson(fileText);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    std::string version = JsonReader(*parsed).str("version");
    if (!isAssetVersion(version)) return std::nullopt;
    return version;
}

std::vector<unsigned char> copySuccessMarker(long long nowMs) {
    std::string text = std::to_string(nowMs);
    // A 13-digit time gives 15 bytes: 0x00, 0x0D, then the digits.
    std::vector<unsigned char> out(text.size() + 2);
    out[0] = static_cast<unsigned char>((text.size() >> 8) & 0xFF);
    out[1] = static_cast<unsigned char>(text.size() & 0xFF);
    for (size_t i = 0; i < text.size(); ++i)
        out[i + 2] = static_cast<unsigned char>(text[i]);
    return out;
}

} // namespace mrv
