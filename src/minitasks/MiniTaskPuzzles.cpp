/*
 * Holds the table that pairs each built puzzle with the function that builds its popup.
 * RegisterTemplates walks it to publish the builders as resources, and IsBuilt searches the same
 * rows, so the two cannot disagree. A new puzzle needs its header and one row here.
 */
#include "minitasks/MiniTaskPuzzles.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "minitasks/puzzles/BeverageTaskPopup.h"
#include "minitasks/puzzles/CameraTaskPopup.h"
#include "minitasks/puzzles/CameraTiviManager.h"
#include "minitasks/puzzles/CharcoalDiscManager.h"
#include "minitasks/puzzles/CloseBoxManager.h"
#include "minitasks/puzzles/ConveyorBeltPopup.h"
#include "minitasks/puzzles/EmptyGarbageTaskPopup.h"
#include "minitasks/puzzles/FindBearManager.h"
#include "minitasks/puzzles/MemoButtonManager.h"
#include "minitasks/puzzles/Memory2ButtonManager.h"
#include "minitasks/puzzles/MonitorTreeManager.h"
#include "minitasks/puzzles/PianoMemoryManager.h"
#include "minitasks/puzzles/PutBoxManager.h"
#include "minitasks/puzzles/ReplaceWaterJug.h"
#include "minitasks/puzzles/TemperatureManager.h"
#include "minitasks/puzzles/UploadManager.h"
#include "minitasks/puzzles/WashingMachineManager.h"
#include "minitasks/puzzles/WifiManager.h"
#include "minitasks/puzzles/WireManager.h"

namespace tikkel {
namespace {

// One row of the table. The builder is a plain function pointer, which keeps the table constexpr;
// a static member function fits, a lambda with captures does not.
struct Puzzle {
    MissionIngameName kind;
    void (*build)(GameObject& root);
};

// Each kind has one row, and the order of rows does not affect lookups. A second row for a kind
// would register the same resource path twice.
constexpr Puzzle kPuzzles[] = {
    {MissionIngameName::Wiring, &WireManager::BuildTemplate},
    {MissionIngameName::EmptyGarbage, &EmptyGarbageTaskPopup::BuildTemplate},
    {MissionIngameName::WashingMachine, &WashingMachineManager::BuildTemplate},
    {MissionIngameName::ConveyorBelt, &ConveyorBeltPopup::BuildTemplate},
    {MissionIngameName::Beverage, &BeverageTaskPopup::BuildTemplate},
    {MissionIngameName::PutBox, &PutBoxManager::BuildTemplate},
    {MissionIngameName::CloseBox, &CloseBoxManager::BuildTemplate},
    // The hold, timer and dial tasks.
    {MissionIngameName::MonitorTree, &MonitorTreeManager::BuildTemplate},
    {MissionIngameName::RebootWifi, &WifiManager::BuildTemplate},
    {MissionIngameName::ChangeTemperature, &TemperatureManager::BuildTemplate},
    {MissionIngameName::ReplaceWaterJug, &ReplaceWaterJug::BuildTemplate},
    {MissionIngameName::UploadFile, &UploadManager::BuildTemplate},
    {MissionIngameName::CharcoalDisc, &CharcoalDiscManager::BuildTemplate},
    // Memory, sequence and search.
    {MissionIngameName::Camera, &CameraTaskPopup::BuildTemplate},
    {MissionIngameName::MemoryButton, &MemoButtonManager::BuildTemplate},
    {MissionIngameName::Memory2Button, &Memory2ButtonManager::BuildTemplate},
    {MissionIngameName::PianoMemory, &PianoMemoryManager::BuildTemplate},
    {MissionIngameName::CameraTivi, &CameraTiviManager::BuildTemplate},
    {MissionIngameName::FindBear, &FindBearManager::BuildTemplate},
};

}  // namespace

void MiniTaskPuzzles::RegisterTemplates() {
    for (const Puzzle& puzzle : kPuzzles)
        Resources::Register("Prefabs/UI/" + std::string(MissionPopupIdentifier(puzzle.kind)), puzzle.build);
}

bool MiniTaskPuzzles::IsBuilt(MissionIngameName kind) {
    for (const Puzzle& puzzle : kPuzzles)
        if (puzzle.kind == kind) return true;
    return false;
}

}  // namespace tikkel
