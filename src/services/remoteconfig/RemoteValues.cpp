#include "services/remoteconfig/RemoteValues.h"

#include <nlohmann/json.hpp>

namespace tikkel {

bool ParseRemoteValues(const std::string& body, RemoteValues& values, std::string& error) {
    const auto j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_object()) {
        error = j.is_discarded() ? "the answer is not valid JSON" : "the answer is not a JSON object";
        return false;
    }
    values.clear();
    for (const auto& [key, value] : j.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

}  // namespace tikkel
