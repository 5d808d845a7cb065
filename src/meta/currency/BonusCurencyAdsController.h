#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class GameObject;
class Text;

// The small "+N" diamond label on a rewarded-ad button: the bonus every watched video adds (the remote
// BonusDiamondRewardAds, live record else built-in). Hidden when there is no bonus; read each time it shows.
class BonusCurencyAdsController : public Component {
public:
    Ref<Text> valueBonusText;
    Ref<GameObject> parrentObj;  // the label group

    // The label pinned to the top-right corner of `button`.
    static BonusCurencyAdsController& Attach(GameObject& button);

    void OnEnable() override;
};

}  // namespace tikkel
