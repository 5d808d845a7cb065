#pragma once

#include "data/types/MissionIngameName.h"

namespace tikkel {

// The mini-tasks whose puzzles are built: their popups' templates, registered before the stand-in
// takes every identifier still free.
namespace MiniTaskPuzzles {

void RegisterTemplates();
bool IsBuilt(MissionIngameName kind);

}  // namespace MiniTaskPuzzles
}  // namespace tikkel
