#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tikkel {

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultValue = 0.0f;  // bools and ints are held as floats
};

// One test of a transition. Triggers and bools use If / IfNot; numbers compare with the threshold.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    int parameter = 0;
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    int eventValue = -1;  // handed to the object's listeners when the state is entered
    float length = 1.0f;  // seconds of one pass, for normalized time and exit times
};

// A move between states; from = kAnyState tests it whatever the current state is.
struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the current state at which the transition may go
    bool canTransitionToSelf = false;
};

// The states, parameters and transitions an Animator runs, defined in code or read from JSON.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // tested in order; any-state ones first
    int defaultState = 0;

    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;

    // Building in code: each returns the new index.
    int AddParameter(std::string parameterName, AnimatorParameterType type, float defaultValue = 0.0f);
    int AddState(std::string stateName, int eventValue = -1, float length = 1.0f);
    // A transition on one trigger (added if missing); from may be kAnyState.
    AnimatorTransition& AddTriggerTransition(int from, int to, std::string_view trigger);

    // Reads a controller; null with every problem listed, each naming `source` and the item.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string_view source,
                                                        std::vector<std::string>& errors);
    // A controller from the assets folder ("animators/character.json"), read once and shared; null
    // when missing or broken, with the problems logged once.
    static std::shared_ptr<const AnimatorController> Load(std::string_view assetPath);
};

}  // namespace tikkel
