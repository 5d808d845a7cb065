/*
 * Converts mission values to names and back through one table indexed by the enum's number.
 */
#include "match/MissionIngameName.h"

#include <array>
#include <utility>

namespace tikkel {

namespace {

// The order must follow the enum's numbering: "Camera" stands at index 11, so it parses to value
// 11.
constexpr std::array<std::string_view, 20> kNames = {
    "None",         "Wiring",          "MonitorTree",    "RebootWifi",    "ChangeTemperature",
    "EmptyGarbage", "ReplaceWaterJug", "WashingMachine", "UploadFile",    "ConveyorBelt",
    "Beverage",     "Camera",          "MemoryButton",   "Memory2Button", "PianoMemory",
    "CameraTivi",   "CharcoalDisc",    "FindBear",       "PutBox",        "CloseBox"};

}  // namespace

std::optional<MissionIngameName> ParseMissionIngameName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<MissionIngameName>(i);
    return std::nullopt;
}

std::string_view ToString(MissionIngameName name) {
    // A negative value would become a huge index and give "?" too.
    const auto index = static_cast<size_t>(name);
    return index < kNames.size() ? kNames[index] : "?";
}

}  // namespace tikkel
