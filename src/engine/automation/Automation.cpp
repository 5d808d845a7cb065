#include "engine/automation/Automation.h"

#include <map>
#include <nlohmann/json.hpp>

namespace tikkel {
namespace {

struct Registry {
    std::map<std::string, ScriptStepFactory> steps;
    std::map<std::string, DumpSection> sections;
    std::map<std::string, UntilCondition> conditions;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void Automation::RegisterStep(std::string kind, ScriptStepFactory factory) {
    GetRegistry().steps[std::move(kind)] = std::move(factory);
}
const ScriptStepFactory* Automation::FindStep(const std::string& kind) {
    return FindIn(GetRegistry().steps, kind);
}

void Automation::RegisterDumpSection(std::string name, DumpSection section) {
    GetRegistry().sections[std::move(name)] = std::move(section);
}
std::vector<std::string> Automation::DumpSectionNames() {
    std::vector<std::string> names;
    for (const auto& entry : GetRegistry().sections) names.push_back(entry.first);
    return names;
}

const DumpSection* Automation::FindDumpSection(const std::string& name) {
    return FindIn(GetRegistry().sections, name);
}

void Automation::RegisterCondition(std::string key, UntilCondition condition) {
    GetRegistry().conditions[std::move(key)] = std::move(condition);
}
const UntilCondition* Automation::FindCondition(const std::string& key) {
    return FindIn(GetRegistry().conditions, key);
}

}  // namespace tikkel
