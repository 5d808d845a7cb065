#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace tikkel {

class GameObject;
class Image;

// One slot of the HUD's goal strip: a key's dim silhouette on the key night, a mission's icon on the
// task night; it lights up when the key is delivered and takes a tick when the mission is done.
class SlotItemsIngame : public Component {
public:
    static constexpr const char* kLayout = "ui/rows/SlotItemsIngame.json";

    int idSlot = 0;  // the key's index, or the mission's MissionIngameName
    Ref<Image> icon;
    Vector2 sizeOriginal{75.0f, 75.0f};
    Ref<GameObject> checkDone;  // the tick over a finished mission

    // A slot built from its layout under `parent`, its parts bound by name ("icon", "checkDone").
    static SlotItemsIngame& Create(GameObject& parent);

    // In the match: the key picture `indexValue` of collection `indexCollection` on the key night, the
    // icon of mission `indexValue` on the task night. In the tutorial collection 1 means a mission icon
    // and collection 0 a key of the first collection.
    void InitData(int indexCollection, int indexValue);
    // The tutorial's own goal: picture `idCollect` of collection `indexCollection`, at its first size.
    void InitDataCollect(int indexCollection, int idCollect);
    // The key has been delivered: a bounce and full colour.
    void UpdateStateItemCollect();
    // The mission is done: dimmed with a tick.
    void UpdateStateMission();

private:
    void Show(const std::string& sprite, float alpha);
};

}  // namespace tikkel
