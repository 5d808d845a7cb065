#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tikkel {

namespace detail {
struct FormatArg {
    bool isNumber = false;
    bool isInteger = false;
    double number = 0.0;
    std::string text;
};

template <class T>
FormatArg MakeFormatArg(const T& value) {
    FormatArg arg;
    if constexpr (std::is_same_v<T, bool>) {
        arg.text = value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<T>) {
        arg.isNumber = true;
        arg.isInteger = std::is_integral_v<T>;
        arg.number = static_cast<double>(value);
        std::ostringstream out;
        out << value;
        arg.text = out.str();
    } else if constexpr (std::is_enum_v<T>) {
        arg.isNumber = arg.isInteger = true;
        arg.number = static_cast<double>(static_cast<long long>(value));
        arg.text = std::to_string(static_cast<long long>(value));
    } else {
        std::ostringstream out;
        out << value;
        arg.text = out.str();
    }
    return arg;
}

std::string FormatWithArgs(std::string_view pattern, const std::vector<FormatArg>& args);
}  // namespace detail

// Positional formatting as the game's texts are written: "{0} of {1}", "{0:00}" (pad to two digits),
// "{0:0.0}" (one decimal). A missing argument leaves the placeholder as it was.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return detail::FormatWithArgs(pattern, {detail::MakeFormatArg(args)...});
}

}  // namespace tikkel
