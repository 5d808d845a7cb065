/*
 * Turns the text of a catalogue file into typed records and gathers problems in an error list
 * instead of stopping at the first. Each public Read method parses the text and gives a named list
 * to ReadList, which calls a small reader function for every object in it. That function fills its
 * record through an Entry, which notes each problem and remembers that one occurred. ReadList then
 * keeps only the records whose Entry stayed ok, so a bad entry costs only itself, while text that
 * is not JSON gives empty data.
 */
#include "data/catalogues/CatalogueReader.h"

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/system/FileSystem.h"

namespace tikkel {
namespace {

using Json = nlohmann::json;

// Collects the problems of one entry, each prefixed with the file and the entry's place.
class Entry {
public:
    Entry(const std::string& file, std::string where, const Json& json, std::vector<std::string>& errors)
        : prefix_(file + ": " + std::move(where) + ": "), json_(json), errors_(errors) {}

    bool ok() const { return ok_; }
    // Does not stop the reader, so one pass can report several problems of the same entry. Once
    // cleared, ok_ is not set again.
    void Fail(const std::string& message) {
        errors_.push_back(prefix_ + message);
        ok_ = false;
    }

    // Looks the key up and lets the type T pick the matching Read overload. An absent optional key
    // quietly gives the fallback, but a key that is present with the wrong type, null included,
    // fails the entry even when optional: without "levelMax" a skill gets 1, while "levelMax": "3"
    // is an error.
    template <class T>
    T Get(const char* key, T fallback, bool required) {
        const auto it = json_.find(key);
        if (it == json_.end()) {
            if (required) Fail(std::string("\"") + key + "\" is missing");
            return fallback;
        }
        T value = fallback;
        if (!Read(*it, value)) Fail(std::string("\"") + key + "\" has the wrong type");
        return value;
    }

    // The key must be present, but an empty path is accepted and skips the file check, which lets
    // an entry say it has no picture.
    std::string Picture(const char* key) {
        const auto path = Get<std::string>(key, "", true);
        CheckPicture(key, path);
        return path;
    }
    void CheckPicture(const std::string& key, const std::string& path) {
        if (path.empty()) return;
        // Passing an error code keeps the check from throwing; a file system error then counts as
        // a missing file.
        std::error_code error;
        if (!std::filesystem::is_regular_file(FileSystem::AssetsDirectory() / path, error))
            Fail(key + " \"" + path + "\" does not exist");
    }

private:
    static bool Read(const Json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    static bool Read(const Json& j, int32_t& out) {
        // Stricter than the float overload: 3.0 is refused here, while a float field takes both 3
        // and 3.0.
        if (!j.is_number_integer()) return false;
        out = j.get<int32_t>();
        return true;
    }
    static bool Read(const Json& j, float& out) {
        if (!j.is_number()) return false;
        out = j.get<float>();
        return true;
    }
    static bool Read(const Json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }

    std::string prefix_;
    const Json& json_;
    std::vector<std::string>& errors_;
    bool ok_ = true;
};

// Parses the file's object and hands each entry of `list` to `read`; reports what cannot be read.
template <class Record>
std::vector<Record> ReadList(const std::string& file, const Json& root, const char* list,
                             std::vector<std::string>& errors,
                             const std::function<std::optional<Record>(Entry&, const Json&)>& read) {
    std::vector<Record> records;
    const auto it = root.is_object() ? root.find(list) : root.end();
    // The order matters: the iterator is dereferenced only once the root is known to be an object
    // that has the key. An empty list passes and gives no records, without an error.
    if (!root.is_object() || it == root.end() || !it->is_array()) {
        errors.push_back(file + ": expected an object with the list \"" + list + "\"");
        return records;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& json = (*it)[i];
        // The index is the place in the file, counted from 0, with dropped entries included. If
        // [1] is refused, the next one is still reported as [2] although it becomes the second
        // record.
        Entry entry(file, std::string(list) + "[" + std::to_string(i) + "]", json, errors);
        // Readers look keys up by name, so anything but an object is turned away before they run.
        if (!json.is_object()) {
            entry.Fail("expected an object");
            continue;
        }
        // The readers return a record even after a failure, so it is entry.ok() that keeps
        // half-filled ones out.
        if (auto record = read(entry, json); record && entry.ok()) records.push_back(std::move(*record));
    }
    return records;
}

Json Parse(std::string_view text, const std::string& file, std::vector<std::string>& errors) {
    // The null is for no callback and the false turns exceptions off: broken text comes back as a
    // discarded value. Callers test for it and return early, so the same text is not reported
    // again as a missing list.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) errors.push_back(file + ": not valid JSON");
    return root;
}

// Shared by both skin lists. The unused second parameter is there to fit the signature ReadList
// expects.
std::optional<SkinResourceInfo> ReadSkin(Entry& entry, const Json&) {
    SkinResourceInfo info;
    info.id = entry.Get<int32_t>("id", 0, true);
    info.icon = entry.Picture("icon");
    return info;
}

}  // namespace

SkinResourceData CatalogueReader::ReadSkins(std::string_view text) {
    const Json root = Parse(text, file_, errors_);
    SkinResourceData data;
    if (root.is_discarded()) return data;
    // The two lists are read independently: if one is missing, that is reported and the other is
    // still filled.
    data.listSkinResource = ReadList<SkinResourceInfo>(file_, root, "listSkinResource", errors_, ReadSkin);
    data.listSkinBot = ReadList<SkinResourceInfo>(file_, root, "listSkinBot", errors_, ReadSkin);
    return data;
}

SkillInfoData CatalogueReader::ReadSkills(std::string_view text) {
    const Json root = Parse(text, file_, errors_);
    SkillInfoData data;
    if (root.is_discarded()) return data;
    data.listSkillInfo =
        ReadList<SkillInfo>(file_, root, "listSkillInfo", errors_, [](Entry& entry, const Json& json) {
            SkillInfo info;
            info.id = entry.Get<int32_t>("id", 0, true);
            const auto name = entry.Get<std::string>("skillName", "", true);
            // An unknown name leaves the field at its default, which does no harm because Fail
            // makes ReadList drop the entry.
            if (const auto kind = ParseSkillNameType(name))
                info.skillName = *kind;
            else
                entry.Fail("unknown skillName \"" + name + "\"");
            info.skillNameString = entry.Get<std::string>("skillNameString", "", false);
            info.icon = entry.Picture("icon");
            info.iconOff = entry.Picture("iconOff");
            info.detail = entry.Get<std::string>("detail", "", false);
            info.skillInfoText = entry.Get<std::string>("skillInfoText", "", false);
            info.levelMax = entry.Get<int32_t>("levelMax", 1, false);
            // The list is optional: without it the skill simply has no stats.
            if (const auto stats = json.find("stats"); stats != json.end()) {
                if (!stats->is_array()) entry.Fail("\"stats\" should be a list");
                // After a wrong type the loop runs over an empty array, so it adds no further
                // messages.
                for (const Json& stat : stats->is_array() ? *stats : Json::array()) {
                    // Tested in this order because a const lookup with [] needs an object that
                    // really has the key.
                    if (stat.is_object() && stat.contains("statsModifier") &&
                        stat["statsModifier"].is_number())
                        info.stats.push_back({stat["statsModifier"].get<float>()});
                    else
                        entry.Fail("a stats entry needs a number \"statsModifier\"");
                }
            }
            return std::optional(info);
        });
    return data;
}

MissionIngameData CatalogueReader::ReadMissions(std::string_view text) {
    const Json root = Parse(text, file_, errors_);
    MissionIngameData data;
    if (root.is_discarded()) return data;
    data.missionIngameInfo =
        ReadList<MissionIngameInfo>(file_, root, "missionIngameInfo", errors_, [](Entry& entry, const Json&) {
            MissionIngameInfo info;
            info.name = entry.Get<std::string>("name", "", true);
            const auto kind = entry.Get<std::string>("missionIngameName", "", true);
            // The kind must be one the parser knows, whereas "name" is free text and only has to
            // be a string.
            if (const auto parsed = ParseMissionIngameName(kind))
                info.missionIngameName = *parsed;
            else
                entry.Fail("unknown missionIngameName \"" + kind + "\"");
            info.normalSprite = entry.Picture("normalSprite");
            info.completedSprite = entry.Picture("completedSprite");
            info.description = entry.Get<std::string>("description", "", false);
            return std::optional(info);
        });
    return data;
}

ItemResourceData CatalogueReader::ReadItemResources(std::string_view text) {
    const Json root = Parse(text, file_, errors_);
    ItemResourceData data;
    if (root.is_discarded()) return data;
    data.listItemResource =
        ReadList<ItemResourceInfo>(file_, root, "listItemResource", errors_, [](Entry& entry, const Json&) {
            ItemResourceInfo info;
            const auto kind = entry.Get<std::string>("type", "", true);
            // Same pattern as the other kinds: a missing "type" is read as "", so it can be
            // reported both as missing and as unknown.
            if (const auto parsed = ParseItemResourceType(kind))
                info.type = *parsed;
            else
                entry.Fail("unknown type \"" + kind + "\"");
            info.icon = entry.Picture("icon");
            return std::optional(info);
        });
    return data;
}

ItemsIngameData CatalogueReader::ReadItems(std::string_view text) {
    const Json root = Parse(text, file_, errors_);
    ItemsIngameData data;
    if (root.is_discarded()) return data;
    data.listItemIngame =
        ReadList<ItemsIngame>(file_, root, "listItemIngame", errors_, [](Entry& entry, const Json& json) {
            ItemsIngame set;
            // One pass per list, with the same checks for both. A list that is missing or not an
            // array fails the entry, but the loop goes on to the other so its problems show up in
            // the same run.
            for (const char* key : {"items", "itemsWhite"}) {
                // Compared as a string_view so that the text is compared, not the pointers.
                std::vector<std::string>& pictures =
                    std::string_view(key) == "items" ? set.items : set.itemsWhite;
                const auto list = json.find(key);
                if (list == json.end() || !list->is_array()) {
                    entry.Fail(std::string("\"") + key + "\" should be a list of pictures");
                    continue;
                }
                for (size_t i = 0; i < list->size(); ++i) {
                    const std::string name = std::string(key) + "[" + std::to_string(i) + "]";
                    if (!(*list)[i].is_string()) {
                        entry.Fail(name + " should be a picture path");
                        continue;
                    }
                    // Stored before the check; if the file is missing, the whole set is dropped
                    // later, so the bad path does not get out. The message names the place, such
                    // as "itemsWhite[3]".
                    pictures.push_back((*list)[i].get<std::string>());
                    entry.CheckPicture(name, pictures.back());
                }
            }
            set.iconWin = entry.Picture("iconWin");
            return std::optional(set);
        });
    return data;
}

MapModeResourceData CatalogueReader::ReadMapModes(std::string_view text) {
    const Json root = Parse(text, file_, errors_);
    MapModeResourceData data;
    if (root.is_discarded()) return data;
    data.ListInfoMap = ReadList<InfoMap>(file_, root, "ListInfoMap", errors_, [](Entry& entry, const Json&) {
        InfoMap map;
        const auto night = entry.Get<int32_t>("modeGameType", 0, true);
        // The range is checked on the plain number before the cast: -1 is refused. A missing key
        // gives 0, which passes here, but Get has already failed the entry.
        if (night < 0 || night > static_cast<int32_t>(ModeGameType::Night10))
            entry.Fail("modeGameType " + std::to_string(night) + " is not a night (0 to 9)");
        // The cast also runs for a refused number, but that record is not kept.
        map.modeGameType = static_cast<ModeGameType>(night);
        map.ModeIMG = entry.Picture("ModeIMG");
        map.ModeText = entry.Get<std::string>("ModeText", "", false);
        // These flags are optional and false when absent, so a map entry lists only those that are
        // on.
        map.isUnlockFree = entry.Get<bool>("isUnlockFree", false, false);
        map.isMostPlayer = entry.Get<bool>("isMostPlayer", false, false);
        map.isCommingSoon = entry.Get<bool>("isCommingSoon", false, false);
        map.isSkipCheckUnlockFirst = entry.Get<bool>("isSkipCheckUnlockFirst", false, false);
        return std::optional(map);
    });
    return data;
}

}  // namespace tikkel
