#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/pooling/NamePrefabPool.h"
#include "framework/singletons/SingletonComponent.h"
#include "match/BossType.h"

namespace tikkel {

class BossManager;
class CharacterManager;
class GameController;
class HolepipeControl;
class KeyLevel;
class MachineController;
class MissionInGameController;
class RoomControl;
class TargetKeyLevel;
class TargetMoveEndLevel;
class TrainCar;
struct Prefab;

// Sits on the level object: prepares the map when the level starts (path-finding grid, free cells,
// random mini-tasks), spawns the night's actors and goals when the countdown starts, and then serves
// the actors: who is in the match, where to roam, the nearest hole pipe, target markers.
class LevelController : public SingletonComponent<LevelController> {
public:
    static constexpr int kBotsOrdinary = 5;
    static constexpr int kBotsRace = 14;
    static constexpr const char* kStartMatSprite = "art/level/start_mat.svg";

    // Scene-set.
    Ref<GameObject> key_point;
    Ref<GameObject> character_point;
    Ref<GameObject> targetchar_point;
    Ref<GameObject> boss_point;
    Ref<GameObject> pointMachine;
    std::vector<Ref<HolepipeControl>> holepipelist;
    std::vector<Ref<MissionInGameController>> listMissionIngame;
    std::vector<Ref<RoomControl>> listRoomcontrol;
    std::vector<Ref<TrainCar>> listTrainAnimator;
    std::vector<Ref<GameObject>> posInstanceBossPlushor;
    std::vector<Ref<GameObject>> posInstanceMachine;
    Ref<TargetKeyLevel> startPoint;
    Ref<GameObject> waystartpoint;  // the pointer to the start point shown while a key is carried
    Ref<TargetMoveEndLevel> targetMoveEnd;
    const Prefab* template_TargetCharAI = nullptr;
    const Prefab* machine_template = nullptr;
    int cellSize = 2;
    float viewRadius = 1.0f;
    int gridWidth = 0;  // nodes of the path-finding grid
    int gridDepth = 0;

    // Run-time.
    Ref<GameController> gameControl;
    std::vector<Ref<CharacterManager>> listCharacter;
    std::vector<Ref<BossManager>> listMonster;
    std::vector<Ref<KeyLevel>> lstKey;
    std::vector<Ref<KeyLevel>> lstCurrentKeyAIMove;
    std::vector<Ref<MachineController>> listMachineIngame;
    std::vector<Vector2> listPosGrid;
    std::vector<Vector2> lstPosKey;
    int numberHoleNear = 0;
    float minDistanhole = 0.0f;
    Vector2 posTargetMinhole;
    int skinCharRandom = 0;
    int maxAIaccelation = 0;
    int maxAIDummy = 0;
    Ref<GameObject> char_AI;
    std::string nameRandom;
    int numberTabmachine = 0;
    int countKey = 0;

    void Start() override { Init(); }

    void Init();
    void LoadAllDataMap();
    void RandomMission();
    void CompleteMissionFollowLoseCount();
    void LoadKeyLevel(int numberKey);
    void Instance_Machine();
    void Instance_CharacterControl();
    void Instance_CharAI(int numberCharAI);
    void Instance_BossPlushor();
    void Instance_BossSpindla();
    void Instance_BossCratto();
    void EnableKeyFollowCountLose();
    Vector2 GetPosRoamingGrid() const;
    GameObject* SetTargetAI();
    Vector2 SetDistanceHolepipe(float x, float y);
    void SetStateHolepipe();
    void ShakeTrain();
    Vector2 GetWorldPos(int x, int y) const;
    bool GetRadiusPos(Vector2 position) const;
    // False when the free cells cannot give the ten key positions (the reason is logged).
    bool GetPosInstanceKey();
    bool IsCheckPosInstanceKey(Vector2 position) const;

    // A door opened or shut there: the path-finding grid looks at that box again, and walkers re-plan.
    void RefreshGrid(Vector2 centre, Vector2 size);
    // Samples the free cells through the physics world into listPosGrid.
    void GridCheck();
    Vector2 StartPosition() const;

private:
    // The race night puts each monster kind on its own spawn point; other nights draw one.
    void SpawnMonster(NamePrefabPool kind, BossType type, int raceSpawnPoint);
    bool SpawnReady() const;
};

}  // namespace tikkel
