#pragma once

#include <string>

namespace tikkel {

// Random player names, separated by ";" (remote key "DataConfig").
struct DataConfig {
    std::string ListNamePlayer;
};

}  // namespace tikkel
