#pragma once

namespace tikkel {

class GameObject;

// The "Fail" of a memory task: its fail panel jolts side to side, on real time like the task's timers.
void PlayFailShake(GameObject& failPanel);

}  // namespace tikkel
