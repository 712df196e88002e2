// Feeds arbitrary bytes to the timeline library as a level's or the interface's art bundle: the bundle is read
// (its images left undecoded), then every symbol is made and every movie played through a few frames. A damaged
// bundle must end in the library's own error, never in a crash or an endless loop.

#include "platform/runtime/Log.hpp"
#include "platform/timeline/TimelineData.hpp"
#include "platform/timeline/TimelineLibrary.hpp"
#include "platform/timeline/TimelineMovie.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (mrv::setLogSink([](std::string_view, std::string_view) {}), true);
    (void)quiet;
    try {
        auto library = mrv::TimelineLibrary::fromBytes(std::span<const std::uint8_t>(data, size), false);
        if (!library) return 0;
        for (int symbol = 0; symbol < int(library->data().symbols.size()) && symbol < 64; ++symbol)
            (void)library->createSymbol(symbol);
        for (const auto& [name, index] : library->data().symbolByName)
            if (library->hasMovie(name)) {
                auto movie = library->createMovie(name);
                for (int frame = 0; frame < 8; ++frame)
                    movie->advanceTime(1.0 / 30);
            }
    } catch (const mrv::TimelineError&) {
    }
    return 0;
}
