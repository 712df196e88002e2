#pragma once
// Test equipment: what the mixer's capture wrote (MRV_AUDIO_CAPTURE), read back as the 16-bit stereo samples of
// its WAV file, and the measures a listening test takes of a stretch of it: its level, and how loud a sound is where
// it meets silence.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace mrv::test {

/// The samples of a capture file (interleaved left and right); none when it holds no sound.
inline std::vector<std::int16_t> readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::int16_t> samples;
    if (bytes.size() <= 44) return samples;
    samples.resize((bytes.size() - 44) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
}

/// The root mean square of the samples in [from, to), in full-scale units (0 is silence, 1 a full square wave).
inline double rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    to = std::min(to, samples.size());
    if (from >= to) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(samples[i]) * double(samples[i]);
    return std::sqrt(sum / double(to - from)) / 32768.0;
}

/// Where sound meets silence in [from, to): the loudest of the `width` samples on the sound's side of its first
/// start after silence (`start`) or of its last end before silence, in full-scale units. A sound that fades in or out
/// meets the silence near 0; one cut off or started at full level meets it near its full level. None when no silence
/// of at least `run` zero samples comes before the start (`start`), or the stretch does not end with one.
inline std::optional<double> edgeLevel(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to,
                                       bool start, std::size_t width = 8, std::size_t run = 64) {
    to = std::min(to, samples.size());
    if (from + run >= to) return std::nullopt;
    const auto silent = [&](std::size_t a, std::size_t b) {
        return std::all_of(samples.begin() + std::ptrdiff_t(a), samples.begin() + std::ptrdiff_t(b),
                           [](std::int16_t v) { return v == 0; });
    };
    std::size_t a = 0, b = 0;
    if (start) {
        // The track before may still be fading out where the window opens: the music comes in after the first
        // silence.
        while (from + run < to && !silent(from, from + run))
            ++from;
        if (from + run >= to) return std::nullopt;
        a = from + run;
        while (a < to && samples[a] == 0)
            ++a;
        if (a == to) return std::nullopt;
        b = std::min(to, a + width);
    } else {
        if (!silent(to - run, to)) return std::nullopt;
        b = to - run;
        while (b > from && samples[b - 1] == 0)
            --b;
        if (b == from) return std::nullopt;
        a = b > from + width ? b - width : from;
    }
    int loudest = 0;
    for (std::size_t i = a; i < b; ++i)
        loudest = std::max(loudest, std::abs(int(samples[i])));
    return loudest / 32768.0;
}

} // namespace mrv::test
