/*
 * Splits a JSON object into one text per key, touching the caller's map only once the whole body
 * has proved usable.
 */
#include "services/remoteconfig/RemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/system/JsonText.h"

namespace tikkel {

bool ParseRemoteValues(const std::string& body, RemoteValues& values, std::string& error) {
    nlohmann::json j;
    if (std::string why; !ParseJsonText(body, j, why)) {
        error = "the answer is refused: " + why;
        return false;
    }
    if (!j.is_object()) {
        error = "the answer is not a JSON object";
        return false;
    }
    values.clear();
    // {"A": "[1]", "B": [1]} gives the text [1] for both keys.
    for (const auto& [key, value] : j.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

}  // namespace tikkel
