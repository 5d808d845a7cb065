#pragma once

#include "minitasks/puzzles/LeverTaskPopup.h"

namespace tikkel {

// "MiniTask/ConveyorBeltTaskPopup": pull the lever down and the belt starts.
class ConveyorBeltPopup : public LeverTaskPopup {
public:
    static constexpr const char* kLayout = "ui/minitasks/ConveyorBeltTaskPopup.json";

    static void BuildTemplate(GameObject& root);
};

}  // namespace tikkel
