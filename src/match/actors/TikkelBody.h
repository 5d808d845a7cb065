#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace tikkel {

class GameObject;
class WorldText;

// The parts every tikkel is made of, as its template holds them: a dynamic body that feels no
// gravity (so it meets walls), a round collider, the rig with its animator and animation helper, a
// shadow and a name label. The caller adds the character component that drives them.
void BuildTikkelBody(GameObject& root, int layer);
// The name over a tikkel's head (its straw look-alike's too), as "nameDisplay".
WorldText& AddNameLabel(GameObject& root);
GameObject* MakeTikkelBody(std::string name, Vector2 at, int layer, GameObject* parent = nullptr);

}  // namespace tikkel
