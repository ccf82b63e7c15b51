// Plays an AnimatorController on its object. Rules of evaluation (once a frame, in the
// animation phase after LateUpdate, advanced by scaled frame time × speed):
//   - the current state's time advances first; then
//   - if a bool was set to true since the last evaluation, the latest one set (still
//     true) becomes the current state, starting at time 0 (the current state itself
//     just keeps playing);
//   - else, if the current state's bool is false, the default state takes over.
// Normalised time is 0 at a state's start and 1 after one clip length; it grows past 1
// for looping clips and stays at 1 for the others. With the time scale at 0 nothing
// advances. An unknown parameter is a logged warning and changes nothing.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/animation/AnimatorController.h"

class AnimationSystem;

// The current state of the base layer.
struct AnimatorStateInfo {
    std::string_view name;        // "" without a controller
    float normalizedTime = 0.0f;
    float length = 0.0f;          // clip seconds
    bool loop = false;
    bool IsName(std::string_view state) const { return name == state; }
};

class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetBool(std::string_view parameter, bool value);
    // False (and a warning) for an unknown parameter.
    bool GetBool(std::string_view parameter) const;
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Switches to the named state now, at time 0; unknown: logged warning.
    void Play(std::string_view state);

    // Name of the clip playing on the base layer; "" without a controller.
    std::string_view currentClipName() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

    // One evaluation; the animation system calls it every frame.
    void Evaluate(float scaledDt);

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class AnimationSystem;
    int ParameterIndex(std::string_view parameter, const char* operation) const;
    void EnterState(int state);

    // What the evaluation and the state queries read every frame comes first, together.
    int current_ = -1;
    int requested_ = -1;  // latest state whose bool was set to true since the last evaluation
    float stateTime_ = 0.0f;  // seconds of clip time in the current state
    float speed_ = 1.0f;
    bool playing_ = false;  // active and enabled, as the enable and disable hooks tell
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<bool> bools_;
    size_t place_ = 0;  // in the animation system's list
    AnimationSystem* system_ = nullptr;
};
