#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace tikkel {

class Collider2D;
class SkeletonAnimation;
class WorldText;

// The straw decoy a tikkel drops: a look-alike in its skin and with its name, which a monster catches
// instead of the real one. Caught, it sags and is gone.
class CharacterStraw : public Component {
public:
    static constexpr std::string_view strawName = "straw";
    static constexpr std::string_view strawCaught = "straw_caught";

    Ref<SkeletonAnimation> ske_animation;
    Ref<WorldText> txtName;
    Ref<Collider2D> myBox;
    std::string path;  // the skin shown

    bool IsCaught() const { return caught_; }

    void InitData(int idSkin, const std::string& name, bool botHasSkin);
    void Caughted();
    void FallOff();

private:
    Routine SagAndGo();
    bool caught_ = false;
};

}  // namespace tikkel
