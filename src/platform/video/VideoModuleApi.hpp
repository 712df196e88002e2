#pragma once
// The C interface between the game and its video decoder module, a shared library loaded at the
// first video so that the decoding libraries cost nothing at start-up. Both sides include this
// file; the version guards against a module from another build.

#include <cstdint>

namespace mrv {

inline constexpr int kVideoModuleApiVersion = 1;
inline constexpr const char* kVideoModuleEntry = "mrv_video_module_api";

struct VideoModuleApi {
    int version;
    /// A decoder for the file, or null with a message in `error`.
    void* (*open)(const char* path, char* error, int errorSize);
    void (*close)(void* decoder);
    int (*width)(void* decoder);
    int (*height)(void* decoder);
    /// Seconds; 0 when unknown.
    double (*duration)(void* decoder);
    /// Decodes the next frame. With `rgba` set it is written there (width * height * 4 bytes),
    /// otherwise the frame is dropped unconverted. Returns 1 for a frame, 0 at the end, -1 on error.
    int (*nextFrame)(void* decoder, std::uint8_t* rgba, double* seconds, char* error, int errorSize);
};

using VideoModuleEntry = const VideoModuleApi* (*)();

} // namespace mrv
