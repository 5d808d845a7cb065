/*
 * Resolves a skin id by comparing stored ids rather than indexing with it, so an unknown id yields
 * null.
 */
#include "data/catalogues/SkinResourceData.h"

#include "data/catalogues/FindFirst.h"

namespace tikkel {

const SkinResourceInfo* SkinResourceData::GetSkinResourceInfo(int32_t id) const {
    return FindFirst(listSkinResource, &SkinResourceInfo::id, id);
}

}  // namespace tikkel
