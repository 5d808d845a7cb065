#pragma once

namespace tikkel {

// The object layers of the night match. A character on "Player" is seen by monsters; one on
// "Default" (caught, hidden, protected) is not.
namespace MatchLayers {
inline constexpr int kDefault = 0;
inline constexpr int kWall = 8;
inline constexpr int kCabinet = 9;
inline constexpr int kPlayer = 10;
inline constexpr int kBoss = 11;
inline constexpr int kGoal = 12;  // mission points, machines, keys, hole pipes, exits, checkpoints
inline constexpr int kDoor = 13;
inline constexpr unsigned kWallMask = 1u << kWall;
inline constexpr unsigned kCabinetMask = 1u << kCabinet;
inline constexpr unsigned kDoorMask = 1u << kDoor;
// What the path-finding grid walks round: walls, cabinets and shut doors.
inline constexpr unsigned kGridObstacleMask = kWallMask | kCabinetMask | kDoorMask;

// Names the layers; safe to call again.
void Define();
}  // namespace MatchLayers

}  // namespace tikkel
