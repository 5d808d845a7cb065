#pragma once

#include <optional>
#include <string_view>

namespace tikkel {

// The mini-task a mission point offers.
enum class MissionIngameName {
    None = 0,
    Wiring = 1,
    MonitorTree = 2,
    RebootWifi = 3,
    ChangeTemperature = 4,
    EmptyGarbage = 5,
    ReplaceWaterJug = 6,
    WashingMachine = 7,
    UploadFile = 8,
    ConveyorBelt = 9,
    Beverage = 10,
    Camera = 11,
    MemoryButton = 12,
    Memory2Button = 13,
    PianoMemory = 14,
    CameraTivi = 15,
    CharcoalDisc = 16,
    FindBear = 17,
    PutBox = 18,
    CloseBox = 19,
};

// The name as levels write it ("Wiring"), or nothing for an unknown one.
std::optional<MissionIngameName> ParseMissionIngameName(std::string_view name);
std::string_view ToString(MissionIngameName name);
// The mini-task popup's identifier ("MiniTask/WiringTask"); empty for None and unknown values.
std::string_view MissionPopupIdentifier(MissionIngameName name);

}  // namespace tikkel
