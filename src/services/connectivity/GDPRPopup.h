#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tikkel {

class Button;

// The data-consent panel of the splash scene; the answer is saved and asked once.
class GDPRPopup : public Component {
public:
    Ref<Button> acceptButton;
    Ref<Button> declineButton;
    std::string policyLink;

    void ButtonGDPR(bool isAccept);
    void OpenLink(const std::string& link);

    void Awake() override;
};

}  // namespace tikkel
