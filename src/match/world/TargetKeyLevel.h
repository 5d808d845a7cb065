#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace tikkel {

class CharacterManager;
class GameObject;
class ParticleBurst;
class SpriteRenderer;

// The start point, where the night begins and the key night's keys are brought: each key delivered
// puts its piece into the night's picture, lights its slot on the HUD's strip and counts one goal.
class TargetKeyLevel : public Component {
public:
    static constexpr float kLostPiecesDelay = 0.5f;  // real time after the strip is built
    static constexpr float kWinIconHold = 1.7f;
    static constexpr float kWinIconShrinkTime = 0.6f;
    static constexpr float kWinIconEndScale = 0.2f;

    Ref<GameObject> target;                    // the delivery picture, shown on the key night only
    std::vector<Ref<GameObject>> listPartPar;  // a picture per key set, its pieces named "piece_<i>"
    int currCollect = 0;                       // the picture in use: the set the HUD drew
    Ref<ParticleBurst> collect;                // the burst of every delivery
    Ref<GameObject> vfx_winstartpoint;
    Ref<SpriteRenderer> spr_iconwin;
    bool winVfxPlayed = false;
    int delivered = 0;  // keys brought here this night, those counted after lost nights included

    static GameObject* Piece(GameObject& picture, int index);
    bool PieceShown(int index) const;

    void Start() override { SetupStart(); }
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void SetupStart();
    // The victory burst over the start point, with the finished set's icon.
    void WinVFXStartPoint();
    // `who` arrived here: on the key night its key is delivered.
    void Deliver(CharacterManager& who);

private:
    void OnItemStripReady(Component* sender, const std::any& param);
    void ShowPiece(int index);
    Routine ShowPiecesOfLostNights();
    Routine ShrinkWinIcon();

    bool listening_ = false;
};

}  // namespace tikkel
