#pragma once

#include <string>
#include <vector>

namespace tikkel {

// A named effect; each time it plays one of its clips is picked at random.
struct Sound {
    std::string name;
    std::vector<std::string> clips;  // paths under assets/audio/
};

}  // namespace tikkel
