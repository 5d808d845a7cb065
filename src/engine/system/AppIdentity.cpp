/*
 * Keeps one process-wide identity, whose prefix each environment lookup reads, so Set has to run
 * before anything asks for a folder name or a variable.
 */
#include "engine/system/AppIdentity.h"

#include <cstdlib>

namespace tikkel {
namespace {

AppIdentity& Current() {
    static AppIdentity identity{"Game", "game", ""};
    return identity;
}

}  // namespace

void AppIdentity::Set(AppIdentity identity) {
    Current() = std::move(identity);
}

const AppIdentity& AppIdentity::Get() {
    return Current();
}

const char* AppIdentity::Environment(std::string_view name) {
    const std::string& prefix = Current().environmentPrefix;
    if (prefix.empty()) return nullptr;
    const char* value = std::getenv((prefix + "_" + std::string(name)).c_str());
    // A variable set to an empty string counts as unset.
    return value && *value ? value : nullptr;
}

}  // namespace tikkel
