/*
 * Finds a night's tile by scanning the list; of two entries for one night, the earlier wins.
 */
#include "data/catalogues/MapModeResourceData.h"

#include "data/catalogues/FindFirst.h"

namespace tikkel {

const InfoMap* MapModeResourceData::GetInfoMap(ModeGameType modeGameType) const {
    return FindFirst(ListInfoMap, &InfoMap::modeGameType, modeGameType);
}

}  // namespace tikkel
