#pragma once
// A sound effect (WAV, MP3 or OGG), decoded to the mixer's format when it first plays and then played on
// any number of channels at once. SoundLibrary keeps sounds by name, the way the asset manager hands them out.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

class AssetManager;

class Sound {
public:
    /// The sound in `bytes`, or null (with `why`) when it cannot be decoded or no mixer is open.
    static std::shared_ptr<Sound> fromBytes(std::span<const std::uint8_t> bytes, std::string* why = nullptr);
    static std::shared_ptr<Sound> fromFile(const std::filesystem::path& file, std::string* why = nullptr);

    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    double lengthMs() const { return lengthMs_; }
    /// How many times the mixer has started this sound on a channel: what a round played, for its tests.
    int starts() const { return starts_; }

private:
    friend class AudioEngine;
    Sound(void* chunk, double lengthMs)
        : chunk_(chunk)
        , lengthMs_(lengthMs) {}
    Sound(std::vector<std::uint8_t> file, double lengthMs)
        : file_(std::move(file))
        , lengthMs_(lengthMs) {}
    /// The samples, decoded from the file the first time the sound plays; null if that fails.
    void* chunk() const;
    mutable void* chunk_ = nullptr; ///< Mix_Chunk
    /// The file of a sound not yet played: most sounds loaded with the lobby are not heard in a round, and
    /// decoded they take ten times their file's size.
    mutable std::vector<std::uint8_t> file_;
    double lengthMs_;
    mutable int starts_ = 0;
};

/// Sound::fromBytes in the form of the asset manager's decoders (it may run on a worker thread).
using SoundDecoder = std::function<std::shared_ptr<void>(std::vector<std::uint8_t>, std::string*)>;
SoundDecoder soundDecoder();
/// Lets `assets` decode .mp3, .wav and .ogg files into sounds (an open AudioEngine is needed).
void addSoundDecoders(AssetManager& assets);
/// The sound that `assets` decoded under `name` through addSoundDecoders, or null.
std::shared_ptr<Sound> soundAsset(const AssetManager& assets, std::string_view name);

class SoundLibrary {
public:
    void add(const std::string& name, std::shared_ptr<Sound> sound) { sounds_[name] = std::move(sound); }
    /// The sound, or null. A name may be registered with no sound: it then plays silence.
    std::shared_ptr<Sound> get(const std::string& name) const;
    bool has(const std::string& name) const { return sounds_.count(name) > 0; }
    void remove(const std::string& name) { sounds_.erase(name); }
    void clear() { sounds_.clear(); }
    std::size_t size() const { return sounds_.size(); }

private:
    std::map<std::string, std::shared_ptr<Sound>> sounds_;
};

} // namespace mrv
