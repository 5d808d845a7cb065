/*
 * Converts between ordered key and text entries and the JSON of a save file, where two parallel
 * arrays are matched by index. Each value is itself JSON text held in a string, so parsing checks
 * the outer arrays first and then each non-null value on its own. One bad element rejects the
 * whole text; a partial dictionary is never returned.
 */
#include "framework/save/LoadGameDictionary.h"

#include <nlohmann/json.hpp>

#include "engine/system/JsonText.h"

namespace tikkel {
namespace {

using Json = nlohmann::ordered_json;

bool IsJsonObject(const std::string& text) {
    Json value;
    std::string error;
    return ParseJsonText(text, value, error) && value.is_object();
}

}  // namespace

std::string LoadGameDictionary::ToJson() const {
    Json keys = Json::array();
    Json values = Json::array();
    for (const auto& [key, value] : entries) {
        keys.push_back(key);
        // An entry without text becomes null, which keeps both arrays the same length, as Parse
        // requires.
        values.push_back(value ? Json(*value) : Json(nullptr));
    }
    Json out = Json::object();
    out["_keys"] = std::move(keys);
    out["_values"] = std::move(values);
    // Invalid UTF-8 is written as the replacement character; the library's default handler would
    // throw instead.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<LoadGameDictionary> LoadGameDictionary::Parse(std::string_view text) {
    Json root;
    std::string error;
    if (!ParseJsonText(text, root, error) || !root.is_object()) return std::nullopt;
    // A missing array counts as empty: "{}" parses to no entries, while one key without "_values"
    // fails the size check.
    static const Json kEmpty = Json::array();
    const Json& keys = root.contains("_keys") ? root["_keys"] : kEmpty;
    const Json& values = root.contains("_values") ? root["_values"] : kEmpty;
    if (!keys.is_array() || !values.is_array() || keys.size() != values.size()) return std::nullopt;
    LoadGameDictionary dictionary;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i].is_string()) return std::nullopt;
        Entry entry{keys[i].get<std::string>(), std::nullopt};
        if (values[i].is_string()) {
            entry.second = values[i].get<std::string>();
            if (!IsJsonObject(*entry.second)) return std::nullopt;
        } else if (!values[i].is_null()) {
            return std::nullopt;
        }
        dictionary.entries.push_back(std::move(entry));
    }
    return dictionary;
}

const std::string* LoadGameDictionary::Find(const std::string& key) const {
    // A null result means either an unknown key or an entry stored without text.
    for (const auto& [entryKey, value] : entries)
        if (entryKey == key) return value ? &*value : nullptr;
    return nullptr;
}

}  // namespace tikkel
