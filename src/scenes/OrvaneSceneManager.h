#pragma once

#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

// Marks the scene-level framework object; it has no behaviour of its own.
class OrvaneSceneManager : public SingletonComponent<OrvaneSceneManager> {};

}  // namespace tikkel
