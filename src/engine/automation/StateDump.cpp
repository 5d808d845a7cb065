/*
 * Collects the running game's state into one JSON object and writes it to a file. Scene, time,
 * objects and texts are read from the engine here, while the other sections come from callbacks
 * registered with Automation. Fixed keys come first and the remaining registered sections follow
 * by name, which keeps the layout steady between dumps.
 */
#include "engine/automation/StateDump.h"

#include <nlohmann/json.hpp>

#include "engine/automation/Automation.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/system/FileSystem.h"
#include "engine/ui/Text.h"

namespace tikkel {
namespace {

using Json = nlohmann::ordered_json;

// A section nobody registered still appears with its fallback, so readers can rely on the key and
// its shape: "ui" then holds four empty lists.
void Section(Json& dump, const char* name, Json fallback) {
    if (const DumpSection* section = Automation::FindDumpSection(name)) {
        // Starts as JSON null, which is what the dump shows if the callback writes nothing.
        Json value;
        (*section)(value);
        dump[name] = std::move(value);
    } else {
        dump[name] = std::move(fallback);
    }
}

Json Objects() {
    Json list = Json::array();
    Engine::Get().ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy() || o.IsDestroying()) return;
        const Vector2 p = o.transform().position();
        list.push_back(Json{{"path", o.Path()},
                            {"tag", o.tag()},
                            {"layer", Layers::LayerToName(o.layer())},
                            {"position", {p.x, p.y}}});
    });
    return list;
}

// Every text on screen as the player reads it (in the chosen language); "asWritten" marks one drawn as
// typed (a name), which no language changes.
Json Texts() {
    Json list = Json::array();
    Engine::Get().ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy() || o.IsDestroying()) return;
        const Text* text = o.GetComponent<Text>();
        // Disabled, empty and fully transparent texts are left out, since the player cannot see
        // them.
        if (!text || !text->enabled() || text->text.empty() || text->color().a <= 0.0f) return;
        Json entry{{"path", o.Path()}, {"text", text->Shown()}};
        if (!text->translated) entry["asWritten"] = true;
        list.push_back(std::move(entry));
    });
    return list;
}

}  // namespace

std::string StateDump::ToJson() {
    Json dump = Json::object();
    dump["scene"] = SceneManager::GetActiveScene().name;
    dump["time"] = Time::time();
    dump["timeScale"] = Time::timeScale();
    Section(dump, "ui",
            Json{{"Background", Json::array()},
                 {"Menu", Json::array()},
                 {"Popup", Json::array()},
                 {"AlwaysOnTop", Json::array()}});
    Section(dump, "save", Json::object());
    dump["objects"] = Objects();
    dump["texts"] = Texts();
    // Written before the loop, which skips names already present. A registered section therefore
    // cannot replace a fixed key such as "time".
    Section(dump, "events", Json::array());
    // Subsystems' own sections follow the fixed ones.
    for (const std::string& name : Automation::DumpSectionNames())
        if (!dump.contains(name)) Section(dump, name.c_str(), Json::object());
    return dump.dump(2);
}

bool StateDump::Write(const std::filesystem::path& path) {
    return FileSystem::WriteFileAtomic(path, ToJson() + "\n");
}

}  // namespace tikkel
