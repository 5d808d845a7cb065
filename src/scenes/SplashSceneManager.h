#pragma once

#include "engine/core/Ref.h"
#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

class GameObject;

// The first scene: shows the logo, loads the game data, checks the network and the consent, then hands
// over to the home scene (or, on the retry path, a brand-new player straight to the night match).
class SplashSceneManager : public SingletonComponent<SplashSceneManager> {
public:
    static constexpr double kFirstWait = 3.0;   // game seconds before the network check
    static constexpr double kSecondWait = 2.0;  // game seconds before the consent check
    static constexpr double kRetryWait = 0.1;

    Ref<GameObject> logo;
    Ref<GameObject> gdpr;  // the consent panel, inactive at start
    double startTime = 0.0;
    bool isTimingStopped = false;
    // Read and cleared by the home scene; nothing sets it.
    static inline bool canShowProfile = false;

    void CheckRetry();
    void LoadLevelStart();
    void LoadScence();
    // The first call reports how long the splash took.
    void StopTiming();
    double loadingTime() const { return loadingTime_; }

    void Start() override;

private:
    Routine SplashRoutine();
    Routine RetryRoutine();

    double loadingTime_ = 0.0;
};

}  // namespace tikkel
