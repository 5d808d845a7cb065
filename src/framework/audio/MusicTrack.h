#pragma once

#include <string>

namespace tikkel {

// A named music clip.
struct MusicTrack {
    std::string name;
    std::string track;  // path under assets/audio/
};

}  // namespace tikkel
