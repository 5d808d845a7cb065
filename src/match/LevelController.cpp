/*
 * Turns a loaded level into a playable night. Init prepares the ground: it builds the pathfinding
 * graph, collects the free grid spots and deals out the mission tasks. LoadAllDataMap then spawns
 * the actors and the night's goals, such as keys on Night1 and machines on Night3, and fills the
 * HUD to match. Spawned actors are kept in listCharacter and listMonster, which GameController
 * reads to decide and stage the result. Keys and roaming targets are drawn from listPosGrid, so
 * Init has to run before LoadAllDataMap.
 */
#include "match/LevelController.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathfindingSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "framework/pooling/PoolingManager.h"
#include "match/GameController.h"
#include "match/MatchLayers.h"
#include "match/actors/AutoPilot.h"
#include "match/actors/BossManager.h"
#include "match/actors/CharacterAI.h"
#include "match/actors/CharacterControl.h"
#include "match/level/SpacedPositions.h"
#include "match/monsters/BossControl.h"
#include "match/monsters/MonsterPilot.h"
#include "match/ui/CameraController.h"
#include "match/ui/GamePlayMenu.h"
#include "match/world/HolepipeControl.h"
#include "match/world/KeyLevel.h"
#include "match/world/MachineController.h"
#include "match/world/MissionInGameController.h"
#include "match/world/TargetKeyLevel.h"
#include "match/world/TargetMoveEndLevel.h"
#include "match/world/TrainCar.h"

namespace tikkel {
namespace {

// A random integer in [low, high], both included.
int RandomInclusive(int low, int high) {
    // The engine's integer range leaves out its upper end, hence the added one.
    return Random::Range(low, high + 1);
}

Transform* TransformOf(const Ref<GameObject>& object) {
    return object ? &object->transform() : nullptr;
}

}  // namespace

void LevelController::Init() {
    if (GameController::Exists()) gameControl = &GameController::Instance();
    if (PathfindingSystem* paths = PathfindingSystem::Instance()) {
        GridGraph graph(gridWidth, gridDepth, 1.0f, {});
        // The scan records the obstacles as they stand now; a shape that changes later needs
        // RefreshGrid around it.
        graph.Scan(MatchLayers::kGridObstacleMask);
        paths->SetGraph(std::move(graph));
    }
    GridCheck();
    RandomMission();
    // The train cars stay disabled until ShakeTrain, which GameController calls when the Night3
    // goal is reached.
    for (const Ref<TrainCar>& car : listTrainAnimator)
        if (car) car->SetEnabled(false);
}

// Shifts cell indices so that the grid is centred on the origin. With a cellSize of 2 and a
// gridWidth of 40, x = 0 gives -20 and x = 19, the last one GridCheck asks for, gives 18.
Vector2 LevelController::GetWorldPos(int x, int y) const {
    return {static_cast<float>(x * cellSize - gridWidth / 2),
            static_cast<float>(y * cellSize - gridDepth / 2)};
}

void LevelController::RefreshGrid(Vector2 centre, Vector2 size) {
    PathfindingSystem* paths = PathfindingSystem::Instance();
    if (!paths || !paths->hasGraph()) return;
    // A node's probe reaches half a node past the shape, so the nodes just outside it are looked at too.
    const Vector2 margin = Vector2{1.0f, 1.0f} * paths->graph().nodeSize();
    // A 2 by 2 shape with a node size of 1 gets half extents of 1 + 1 = 2, so a 4 by 4 area is
    // scanned again.
    const Vector2 half = size * 0.5f + margin;
    paths->graph().Rescan(centre - half, centre + half, MatchLayers::kGridObstacleMask);
}

// True means the spot is blocked: a wall or cabinet lies within viewRadius. GridCheck keeps the
// spots for which this is false.
bool LevelController::GetRadiusPos(Vector2 position) const {
    // Solid shapes only: a cabinet's hiding area is no obstacle.
    for (Collider2D* collider :
         Physics2D::OverlapCircleAll(position, viewRadius, Physics2D::kAllLayers, QueryTriggers::Ignore)) {
        const GameObject& object = collider->gameObject();
        if (object.CompareTag("Wall") || object.CompareTag("Cabinet")) return true;
    }
    return false;
}

void LevelController::GridCheck() {
    listPosGrid.clear();
    // Guards the divisions below against zero. The list has been cleared by then, so a bad cell
    // size leaves no spots rather than old ones.
    if (cellSize <= 0) return;
    for (int i = 0; i < gridWidth / cellSize; ++i)
        for (int j = 0; j < gridDepth / cellSize; ++j)
            if (const Vector2 candidate = GetWorldPos(i, j); !GetRadiusPos(candidate))
                listPosGrid.push_back(candidate);
}

void LevelController::RandomMission() {
    if (listMissionIngame.empty()) return;
    auto& shuffled = GameData::MissionRandom;
    // Shuffles the list in GameData itself, then hands out entries by index, so no entry goes to
    // two points of the level.
    Shuffle(shuffled);
    // A level holds at most as many mission points as there are random tasks; extra points keep
    // their own task rather than read past the list.
    const size_t count = std::min(listMissionIngame.size(), shuffled.size());
    for (size_t i = 0; i < count; ++i) {
        MissionInGameController* mission = listMissionIngame[i].Get();
        // A point with a fixed task still uses up its index; the shuffled entry at that place is
        // passed over, not given to the next point.
        if (!mission || !mission->randomMission) continue;
        mission->missionIngameName = static_cast<MissionIngameName>(shuffled[i]);
        mission->SetupStart();
    }
}

// Finishes the first CountLoseMode points for the player, so a count of 2 completes points 0 and
// 1. A shorter list ends the loop early, and an empty entry still uses up its place.
void LevelController::CompleteMissionFollowLoseCount() {
    for (size_t a = 0; a < listMissionIngame.size() && static_cast<int32_t>(a) < GameData::CountLoseMode; ++a)
        if (MissionInGameController* mission = listMissionIngame[a].Get())
            mission->CompleteMission(mission->missionIngameName);
}

void LevelController::LoadAllDataMap() {
    // Has to come first: it can switch the player to Tikkel on Night4, which monsterPlayer below
    // depends on, and it fills listCharacter, whose size sets the number of HUD rows.
    Instance_CharacterControl();
    GamePlayMenu* hud = GamePlayMenu::Exists() ? &GamePlayMenu::Instance() : nullptr;
    const bool monsterPlayer =
        GameController::Exists() && IsMonsterSide(GameController::Instance().typeCharacter);
    // A monster player counts its catches: one row for every tikkel on the map.
    if (hud && monsterPlayer) hud->LoadTaskCharMonster(static_cast<int>(listCharacter.size()));
    // Only the key night delivers to the start; elsewhere the mat carries no key.
    if (GameController::Night() != ModeGameType::Night1 && startPoint)
        if (auto* mat = startPoint->GetComponent<SpriteRenderer>()) mat->sprite = kStartMatSprite;
    switch (GameController::Night()) {
        case ModeGameType::Night1:
            if (hud) hud->LoadItemsCollectIngame(GameData::NightTargetObjects[0]);
            LoadKeyLevel(GameData::NightTargetObjects[0]);
            // The pointer is created only if there is none yet, so loading the map data again does
            // not add a second one.
            if (hud && startPoint && !waystartpoint)
                waystartpoint =
                    hud->PointAtPlace(startPoint->gameObject(), "StartPointer", "art/level/start.svg");
            break;
        case ModeGameType::Night2:
            // The rows first: the points finished for the player after a lost night tick them too.
            if (hud && !monsterPlayer) hud->LoadTaskMiniGames(static_cast<int>(listMissionIngame.size()));
            if (hud) hud->LoadItemsCollectIngame(static_cast<int>(listMissionIngame.size()));
            break;
        case ModeGameType::Night3:
            if (hud && !monsterPlayer) hud->LoadTaskMachine(GameData::NightTargetObjects[2]);
            if (hud) hud->SetItemDisplayIngame(0, GameData::NightTargetObjects[2]);
            // The machines are placed for a monster player too; only the task rows and the exit
            // arrow are left out for that side.
            Instance_Machine();
            if (hud && !monsterPlayer && targetMoveEnd && !targetMoveEnd->wayarrow)
                targetMoveEnd->wayarrow =
                    hud->PointAtPlace(targetMoveEnd->gameObject(), "wayarrow", "art/level/exit.svg");
            break;
        default:
            break;
    }
}

// Instance_CharacterControl uses these singletons without testing them again, so one more used
// there has to be added here.
bool LevelController::SpawnReady() const {
    return GameController::Exists() && GameData::I() && CameraController::Exists() &&
           GamePlayMenu::Exists() && PoolingManager::Exists();
}

Vector2 LevelController::StartPosition() const {
    return startPoint ? startPoint->transform().position() : Vector2{};
}

void LevelController::Instance_CharacterControl() {
    if (!SpawnReady()) return;
    GameController& rules = GameController::Instance();
    GameData& data = *GameData::I();
    GamePlayMenu& hud = GamePlayMenu::Instance();
    const ModeGameType night = data.CurrentNight();
    // The race is run as Tikkel whatever was chosen. This is settled before the branch below and
    // before GetCharacterControl, since both go by typeCharacter.
    if (night == ModeGameType::Night4) rules.typeCharacter = TypeCharacter::Tikkel;

    if (rules.typeCharacter == TypeCharacter::Tikkel) {
        listCharacter.clear();
        GameObject* player = PoolingManager::Instance().GetObject(NamePrefabPool::Character_Control,
                                                                  StartPosition() + Vector2{0.0f, -3.0f},
                                                                  TransformOf(character_point));
        if (!player) return;
        auto* control = player->GetComponent<CharacterControl>();
        if (!control) return;
        // The player takes index 0 here and in the alive panel; the bots follow from 1 in
        // Instance_CharAI.
        control->SetDataInit(0, data.SkinSelectedID(), data.ShownPlayerName(), true);
        rules.GetCharacterControl(player);
        AutoPilot::Attach(*control);
        CameraController::Instance().SetFollow(player);
        hud.LoadAlivePanel(0, data.SkinSelectedID(), false);
        listCharacter.emplace_back(control);
        // The race brings in all three monster kinds at once; other nights get a single one,
        // chosen by the night.
        if (night == ModeGameType::Night4) {
            Instance_CharAI(kBotsRace);
            Instance_BossPlushor();
            Instance_BossSpindla();
            Instance_BossCratto();
            hud.LoadDataRanking();
        } else {
            Instance_CharAI(kBotsOrdinary);
            if (night == ModeGameType::Night1)
                Instance_BossPlushor();
            else if (night == ModeGameType::Night2)
                Instance_BossSpindla();
            else
                Instance_BossCratto();
        }
        return;
    }

    if (!IsMonsterSide(rules.typeCharacter)) return;
    listMonster.clear();
    // The last kind is the fallback: a monster side that is neither Plushor nor Spindla plays as
    // Cratto.
    const NamePrefabPool kind =
        rules.typeCharacter == TypeCharacter::PlushorMonster   ? NamePrefabPool::BossPlushor_Control
        : rules.typeCharacter == TypeCharacter::SpindlaMonster ? NamePrefabPool::BossSpindla_Control
                                                               : NamePrefabPool::BossCratto_Control;
    const Ref<GameObject> spawn = GetRandom(posInstanceBossPlushor);
    const Vector2 at = spawn ? spawn->transform().position() : StartPosition();
    GameObject* monster = PoolingManager::Instance().GetObject(kind, at, TransformOf(character_point));
    if (!monster) return;
    rules.GetCharacterControl(monster);
    CameraController::Instance().SetFollow(monster);
    Instance_CharAI(kBotsOrdinary);
    if (auto* boss = monster->GetComponent<BossManager>()) {
        // The reset runs before the flag is set, so it cannot undo it.
        boss->ResetState();
        boss->playerControlled = true;
        listMonster.emplace_back(boss);
    }
    if (auto* control = monster->GetComponent<BossControl>()) MonsterPilot::Attach(*control);
}

// Spawns the bots and appends them to listCharacter, so the caller decides when the list is
// cleared. The two maxAI fields are quotas for this crowd, drawn once and counted down as bots
// receive the trait.
void LevelController::Instance_CharAI(int numberCharAI) {
    const GameController* rules = GameController::Exists() ? &GameController::Instance() : nullptr;
    const bool monsterPlayer = rules && IsMonsterSide(rules->typeCharacter);
    if (monsterPlayer) {
        maxAIaccelation = 1;
        maxAIDummy = 2;
    } else if (GameController::Night() == ModeGameType::Night4) {
        maxAIaccelation = RandomInclusive(2, 4);
        maxAIDummy = RandomInclusive(2, 5);
    } else {
        maxAIaccelation = RandomInclusive(1, 2);
        maxAIDummy = RandomInclusive(1, 2);
    }
    GamePlayMenu* hud = GamePlayMenu::Exists() ? &GamePlayMenu::Instance() : nullptr;
    for (int i = 0; i < numberCharAI; ++i) {
        // A random sideways offset of up to 1.5 spreads the bots out, so they do not all start on
        // the same spot.
        const Vector2 at = StartPosition() + Vector2{Random::Range(-1.5f, 1.5f), -2.5f};
        GameObject* bot = PoolingManager::Instance().GetObject(NamePrefabPool::Character_AI, at,
                                                               TransformOf(character_point));
        auto* ai = bot ? bot->GetComponent<CharacterAI>() : nullptr;
        // A bot the pool cannot deliver is skipped and its index stays unused; the later ones keep
        // their own numbers.
        if (!ai) continue;
        char_AI = bot;
        // The HUD's name list may be shorter than the crowd; bots past it go unnamed.
        nameRandom = hud && static_cast<size_t>(i) < hud->listNamePlayer.size() ? hud->listNamePlayer[i] : "";
        // Integer division puts the odd bot in the second half: of 5 bots, 0 and 1 draw skins 0 to
        // 8 and pass false, while 2 to 4 draw from 0 to 26 and pass true.
        const bool firstHalf = i < numberCharAI / 2;
        skinCharRandom = firstHalf ? RandomInclusive(0, 8) : RandomInclusive(0, 26);
        ai->SetDataInit(i + 1, skinCharRandom, nameRandom, !firstHalf);
        if (hud) hud->LoadAlivePanel(i + 1, skinCharRandom, !firstHalf);
        // Each bot has a 25% chance while the quota lasts. A quota of 2 therefore means at most
        // two such bots, and possibly none.
        if (Random::Value() < 0.25f && maxAIaccelation > 0) {
            --maxAIaccelation;
            ai->Accelation_Skill();
        }
        // A separate roll from the one above, so one bot can get both traits.
        if (Random::Value() < 0.8f && maxAIDummy > 0) {
            --maxAIDummy;
            ai->botUseStraw = true;
        }
        // The first six bots, 0 to 5, get the larger radius.
        ai->radiusAttack = i <= 5 ? Vector2{10.0f, 9.0f} : Vector2{8.0f, 7.0f};
        listCharacter.emplace_back(ai);
    }
}

void LevelController::SpawnMonster(NamePrefabPool kind, BossType type, int raceSpawnPoint) {
    if (!PoolingManager::Exists()) return;
    Ref<GameObject> spawn;
    // On the race night each monster has its own fixed spawn point; on other nights any point may
    // be drawn. If the level has no such point, the monster starts at the origin.
    if (GameController::Night() == ModeGameType::Night4) {
        if (static_cast<size_t>(raceSpawnPoint) < posInstanceBossPlushor.size())
            spawn = posInstanceBossPlushor[static_cast<size_t>(raceSpawnPoint)];
    } else {
        spawn = GetRandom(posInstanceBossPlushor);
    }
    const Vector2 at = spawn ? spawn->transform().position() : Vector2{};
    GameObject* monster = PoolingManager::Instance().GetObject(kind, at, TransformOf(boss_point));
    auto* boss = monster ? monster->GetComponent<BossManager>() : nullptr;
    if (!boss) return;
    // Pooled monsters may have been used before, so the reset comes first and the type and control
    // flag are written over its result.
    boss->ResetState();
    boss->bossType = type;
    boss->playerControlled = false;
    listMonster.emplace_back(boss);
}

// This and the two methods below pass the indices 0, 1 and 2, so the three race monsters use
// different entries of the spawn list.
void LevelController::Instance_BossPlushor() {
    SpawnMonster(NamePrefabPool::BossPlushorAI, BossType::Plushor, 0);
}
void LevelController::Instance_BossSpindla() {
    SpawnMonster(NamePrefabPool::BossSpindlaAI, BossType::SpindlaLimb, 1);
}
void LevelController::Instance_BossCratto() {
    SpawnMonster(NamePrefabPool::BossCrattoAI, BossType::CrattoWisp, 2);
}

// Draws all key positions in one go from the free spots, so GridCheck must have filled
// listPosGrid. On failure the error is logged, lstPosKey is left empty and countKey stays at
// kKeyCount; on success countKey returns to 0.
bool LevelController::GetPosInstanceKey() {
    countKey = SpacedPositions::kKeyCount;
    std::string error;
    const auto positions = SpacedPositions::DrawKeys(listPosGrid, StartPosition(), error);
    if (!positions) {
        Log::Error(gameObject().name() + ": " + error);
        lstPosKey.clear();
        return false;
    }
    lstPosKey = *positions;
    countKey = 0;
    return true;
}

// Tests a single spot against the start distance and the positions already in lstPosKey. The start
// distance must be exceeded; a spot exactly at the minimum is refused.
bool LevelController::IsCheckPosInstanceKey(Vector2 position) const {
    return Vector2::Distance(position, StartPosition()) > SpacedPositions::kMinStartDistance &&
           SpacedPositions::IsSpaced(lstPosKey, position);
}

void LevelController::LoadKeyLevel(int numberKey) {
    if (!GetPosInstanceKey() || !PoolingManager::Exists()) return;
    // Only as many keys as positions were drawn.
    const int count = std::min(numberKey, static_cast<int>(lstPosKey.size()));
    for (int id = 0; id < count; ++id) {
        GameObject* object =
            PoolingManager::Instance().GetObject(NamePrefabPool::KeyLevel, TransformOf(key_point));
        auto* key = object ? object->GetComponent<KeyLevel>() : nullptr;
        if (!key) continue;
        lstKey.emplace_back(key);
        key->Init(id, 1);
        object->transform().SetPosition(lstPosKey[static_cast<size_t>(id)]);
    }
    EnableKeyFollowCountLose();
}

// Hides the first CountLoseMode keys and lists the rest in lstCurrentKeyAIMove. With 10 keys and a
// count of 2, keys 0 and 1 go inactive and 8 are listed. The list is rebuilt on each call, so it
// can be run again after the count changes.
void LevelController::EnableKeyFollowCountLose() {
    lstCurrentKeyAIMove.clear();
    for (size_t i = 0; i < lstKey.size(); ++i) {
        KeyLevel* key = lstKey[i].Get();
        if (!key) continue;
        const bool hidden = static_cast<int32_t>(i) < GameData::CountLoseMode;
        key->gameObject().SetActive(!hidden);
        if (!hidden) lstCurrentKeyAIMove.emplace_back(key);
    }
}

void LevelController::Instance_Machine() {
    listMachineIngame.clear();
    // The list is cleared before this check, so a level without a template ends up with no
    // machines listed.
    if (!machine_template) return;
    // A third of the night's target goes to each machine: a target of 9 gives 3, which three
    // machines add up to again.
    numberTabmachine = GameController::NightTarget(GameController::Night()) / 3;
    for (const Ref<GameObject>& position : posInstanceMachine) {
        if (!position) continue;
        GameObject* object =
            Instantiate(*machine_template, position->transform().position(), pointMachine.Get());
        auto* machine = object->GetComponent<MachineController>();
        if (!machine) continue;
        machine->InitData(numberTabmachine);
        listMachineIngame.emplace_back(machine);
    }
}

// Draws from the spots GridCheck found free, so that has to have run. RefreshGrid updates only the
// pathfinding graph and leaves this list as it was.
Vector2 LevelController::GetPosRoamingGrid() const {
    return GetRandom(listPosGrid);
}

GameObject* LevelController::SetTargetAI() {
    if (!template_TargetCharAI) return nullptr;
    return Instantiate(*template_TargetCharAI, targetchar_point.Get());
}

// Returns the position of the hole nearest to the given point and remembers its index and distance
// in the fields. Entry 0 is the starting candidate, so if it is missing the point itself comes
// back unchanged and the fields keep their old values.
Vector2 LevelController::SetDistanceHolepipe(float x, float y) {
    if (holepipelist.empty() || !holepipelist[0]) return {x, y};
    const Vector2 from{x, y};
    numberHoleNear = 0;
    minDistanhole = Vector2::Distance(from, holepipelist[0]->transform().position());
    for (size_t i = 1; i < holepipelist.size(); ++i) {
        if (!holepipelist[i]) continue;
        const float distance = Vector2::Distance(from, holepipelist[i]->transform().position());
        // The strict comparison lets the lower index win a tie: distances of 4, 2.5 and 2.5 choose
        // entry 1.
        if (distance < minDistanhole) {
            minDistanhole = distance;
            numberHoleNear = static_cast<int>(i);
        }
    }
    HolepipeControl& nearest = *holepipelist[static_cast<size_t>(numberHoleNear)];
    posTargetMinhole = nearest.transform().position();
    // Only a monster player gets the marker on the nearest hole. It is not hidden here when
    // another hole becomes the nearest; SetStateHolepipe clears them all.
    if (GameController::Exists() && IsMonsterSide(GameController::Instance().typeCharacter))
        nearest.ShowWayPoint(true);
    return posTargetMinhole;
}

void LevelController::SetStateHolepipe() {
    for (const Ref<HolepipeControl>& hole : holepipelist)
        if (hole) hole->ShowWayPoint(false);
}

// Undoes the disabling done in Init and starts every car in the list together.
void LevelController::ShakeTrain() {
    for (const Ref<TrainCar>& car : listTrainAnimator)
        if (car) car->SetEnabled(true);
}

}  // namespace tikkel
