#pragma once

#include <string>

#include "framework/singletons/SingletonComponent.h"

namespace tikkel {

// A full-screen cover: fades away when enabled, and covers the screen before a direct scene load.
// The normal path between scenes is the scene-load service with its transition; this is the plain one.
class SceneFader : public SingletonComponent<SceneFader> {
public:
    float fadeSeconds = 1.0f;

    void OnEnable() override;
    void LoadScene(std::string sceneName);

    // Opacity of the cover, 1 hides the scene; the cover's image follows it.
    float alpha() const { return alpha_; }

private:
    Routine FadeIn();
    Routine FadeOutAndLoad(std::string sceneName);

    float alpha_ = 1.0f;
};

}  // namespace tikkel
