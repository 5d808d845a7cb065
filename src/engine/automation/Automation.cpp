/*
 * Holds step kinds, dump sections and wait conditions in one registry shared by the whole process.
 * Registering a name again replaces the earlier entry, and a lookup gives a pointer into the
 * registry, or null for an unknown name. Step kinds and their conditions must be registered before
 * a script that uses them is parsed.
 */
#include "engine/automation/Automation.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace tikkel {
namespace {

struct StepKind {
    ScriptStepFactory factory;
    std::vector<std::string> options;
};

struct Registry {
    std::map<std::string, StepKind> steps;
    std::map<std::string, DumpSection> sections;
    std::map<std::string, UntilCondition> conditions;
};

Registry& GetRegistry() {
    // Built on first use, so registering also works from the static initialisers of other source
    // files.
    static Registry registry;
    return registry;
}

template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, const std::string& key) {
    auto it = map.find(key);
    // Map nodes do not move, so the pointer outlives later insertions of other keys.
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void Automation::RegisterStep(std::string kind, ScriptStepFactory factory, std::vector<std::string> options) {
    GetRegistry().steps[std::move(kind)] = {std::move(factory), std::move(options)};
}
const ScriptStepFactory* Automation::FindStep(const std::string& kind) {
    const StepKind* found = FindIn(GetRegistry().steps, kind);
    return found ? &found->factory : nullptr;
}
bool Automation::StepTakes(const std::string& kind, const std::string& member) {
    const StepKind* found = FindIn(GetRegistry().steps, kind);
    // The kind's own name counts as a member: with the option "timeout", "until" takes "until" and
    // "timeout" but not "quit".
    return found && (member == kind ||
                     std::find(found->options.begin(), found->options.end(), member) != found->options.end());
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
