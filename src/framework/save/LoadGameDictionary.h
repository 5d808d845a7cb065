#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tikkel {

// The text stored in a save file: keys and, for each, the JSON text of that provider's data, as
// {"_keys":[...],"_values":[...]} with no white space.
class LoadGameDictionary {
public:
    using Entry = std::pair<std::string, std::optional<std::string>>;

    std::vector<Entry> entries;

    std::string ToJson() const;
    // Nothing when the text is not such a dictionary, or a stored value is not one JSON object:
    // the file was damaged, cut short or scrambled with another device's key.
    static std::optional<LoadGameDictionary> Parse(std::string_view text);
    // The value of the first entry with that key, if it has one.
    const std::string* Find(const std::string& key) const;
};

}  // namespace tikkel
