/*
 * Maps a mini-task kind to its name and its popup path, and a name back to its kind. Both tables
 * are indexed by the enum's number, so a forward lookup is a bounds check and an array access,
 * while parsing walks the names and casts the matching position to the enum. A new kind therefore
 * needs its entry at the same position in both tables.
 */
#include "data/types/MissionIngameName.h"

#include <array>
#include <utility>

namespace tikkel {

namespace {

// "Wiring" at position 1 parses to the enum value 1, whose popup is the entry at position 1 below.
constexpr std::array<std::string_view, 20> kNames = {
    "None",         "Wiring",          "MonitorTree",    "RebootWifi",    "ChangeTemperature",
    "EmptyGarbage", "ReplaceWaterJug", "WashingMachine", "UploadFile",    "ConveyorBelt",
    "Beverage",     "Camera",          "MemoryButton",   "Memory2Button", "PianoMemory",
    "CameraTivi",   "CharcoalDisc",    "FindBear",       "PutBox",        "CloseBox"};

// The paths cannot be built from the names, as their endings vary and some words differ:
// Memory2Button at 13 has MemoButtonPopup2.
constexpr std::array<std::string_view, 20> kPopups = {"",
                                                      "MiniTask/WiringTask",
                                                      "MiniTask/MonitorTreePopup",
                                                      "MiniTask/RebootWifiPopup",
                                                      "MiniTask/ChangeTemperaturePopup",
                                                      "MiniTask/EmptyGarbageTaskPopup",
                                                      "MiniTask/ReplaceWaterJug",
                                                      "MiniTask/WashingMachinePopup",
                                                      "MiniTask/UploadFilePopup",
                                                      "MiniTask/ConveyorBeltTaskPopup",
                                                      "MiniTask/BeverageTaskPopup",
                                                      "MiniTask/CameraTaskPopup",
                                                      "MiniTask/MemoButtonPopup",
                                                      "MiniTask/MemoButtonPopup2",
                                                      "MiniTask/PianoMemory",
                                                      "MiniTask/CameraTivi",
                                                      "MiniTask/CharcoalDisc",
                                                      "MiniTask/FindBear",
                                                      "MiniTask/PutBox",
                                                      "MiniTask/CloseBox"};

}  // namespace

std::optional<MissionIngameName> ParseMissionIngameName(std::string_view name) {
    // The match is exact, including case. "None" is a valid name that gives value 0, so an empty
    // result means an unknown name.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<MissionIngameName>(i);
    return std::nullopt;
}

std::string_view ToString(MissionIngameName name) {
    // The cast turns a negative number into a huge one, so a single comparison rejects values on
    // both sides of the table.
    const auto index = static_cast<size_t>(name);
    return index < kNames.size() ? kNames[index] : "?";
}

std::string_view MissionPopupIdentifier(MissionIngameName name) {
    const auto index = static_cast<size_t>(name);
    return index < kPopups.size() ? kPopups[index] : "";
}

}  // namespace tikkel
