#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace tikkel {

// A parameter as the analytics back-ends take it: text, integer or floating.
struct SdkParameter {
    using Value = std::variant<std::string, int64_t, double>;
    std::string name;
    Value value;
};

}  // namespace tikkel
