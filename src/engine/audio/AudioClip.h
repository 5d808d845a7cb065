#pragma once

#include <string>

struct Mix_Chunk;

namespace tikkel {

// A decoded sound effect (WAV or OGG), owned.
class AudioClip {
public:
    AudioClip(std::string path, Mix_Chunk* chunk) : path_(std::move(path)), chunk_(chunk) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    Mix_Chunk* chunk() const { return chunk_; }
    // Length in seconds at the mixer's output format.
    double lengthSeconds() const;

private:
    std::string path_;
    Mix_Chunk* chunk_;
};

}  // namespace tikkel
