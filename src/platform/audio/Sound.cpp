#include "platform/audio/Sound.hpp"

#include "platform/audio/MixerLock.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/runtime/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <string>

namespace mrv {

namespace {
double chunkLengthMs(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0.0;
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return 1000.0 * chunk->alen / (static_cast<double>(frequency) * channels * bytesPerSample);
}
Mix_Chunk* decodeChunk(std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(mixerLock());
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}
} // namespace

std::shared_ptr<Sound> Sound::fromBytes(std::span<const std::uint8_t> bytes, std::string* why) {
    if (!Mix_QuerySpec(nullptr, nullptr, nullptr)) {
        if (why) *why = "no audio device is open";
        return nullptr;
    }
    // Opened here as a stream for its length and its faults, which reads its header but decodes next to nothing
    // (decoding, which the mixer does one sound at a time, is most of a sound pack's load), then kept as its file
    // until it first plays.
    double lengthMs = -1;
    {
        std::lock_guard lock(mixerLock());
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Music* stream = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!stream) {
            // The size tells a file read short or empty from data the decoders refused.
            if (why) *why = std::string(Mix_GetError()) + " (" + std::to_string(bytes.size()) + " bytes)";
            return nullptr;
        }
        const double seconds = Mix_MusicDuration(stream);
        Mix_FreeMusic(stream);
        if (seconds >= 0) lengthMs = 1000.0 * seconds;
    }
    if (lengthMs < 0) {
        // A format that tells no length: decoded once to measure it.
        Mix_Chunk* chunk = decodeChunk(bytes);
        if (!chunk) {
            if (why) *why = std::string(Mix_GetError()) + " (" + std::to_string(bytes.size()) + " bytes)";
            return nullptr;
        }
        lengthMs = chunkLengthMs(chunk);
        std::lock_guard lock(mixerLock());
        Mix_FreeChunk(chunk);
    }
    return std::shared_ptr<Sound>(new Sound(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), lengthMs));
}

void* Sound::chunk() const {
    if (!chunk_ && !file_.empty()) {
        chunk_ = decodeChunk(file_);
        if (!chunk_) log("Sound", "a sound no longer decodes: {}", Mix_GetError());
        file_ = {};
    }
    return chunk_;
}

std::shared_ptr<Sound> Sound::fromFile(const std::filesystem::path& file, std::string* why) {
    if (!Mix_QuerySpec(nullptr, nullptr, nullptr)) {
        if (why) *why = "no audio device is open";
        return nullptr;
    }
    std::lock_guard lock(mixerLock());
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        if (why) *why = file.string() + ": " + Mix_GetError();
        return nullptr;
    }
    return std::shared_ptr<Sound>(new Sound(chunk, chunkLengthMs(chunk)));
}

Sound::~Sound() {
    // The mixer stops every channel that still plays the chunk before freeing it.
    if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
}

SoundDecoder soundDecoder() {
    return [](std::vector<std::uint8_t> bytes, std::string* why) -> std::shared_ptr<void> {
        return Sound::fromBytes(bytes, why);
    };
}

void addSoundDecoders(AssetManager& assets) {
    for (const char* extension : {"mp3", "wav", "ogg"})
        assets.setDecoder(extension, soundDecoder());
}

std::shared_ptr<Sound> soundAsset(const AssetManager& assets, std::string_view name) {
    // Only the sound decoders are registered for the sound extensions, so what they made is a Sound.
    return std::static_pointer_cast<Sound>(assets.decoded(name));
}

std::shared_ptr<Sound> SoundLibrary::get(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

} // namespace mrv
