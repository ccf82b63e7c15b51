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
// With thousands of animators a frame, everything the evaluation and the state queries
// read sits in the animator itself, together: the bools are one word, and the playing
// state's hash and the default state are kept beside the current state.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/animation/AnimatorController.h"

class AnimationSystem;

// The current state of the base layer.
struct AnimatorStateInfo {
    std::string_view name;        // "" without a controller
    float normalizedTime = 0.0f;
    float length = 0.0f;          // clip seconds
    bool loop = false;
    int shortNameHash = 0;        // Animator::StringToHash of the name; 0 without a controller
    bool IsName(std::string_view state) const { return name == state; }
};

class Animator : public Component {
public:
    // The number the playing state is told by (AnimatorStateInfo::shortNameHash).
    static constexpr int StringToHash(std::string_view name) { return AnimatorController::NameHash(name); }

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

    bool Bool(int state) const { return (bools_ >> state) & 1u; }

    // What the evaluation and the state queries read every frame comes first, together.
    int16_t current_ = -1;
    int16_t requested_ = -1;  // latest state whose bool was set to true since the last evaluation
    int16_t default_ = -1;    // the controller's default state
    bool playing_ = false;    // active and enabled, as the enable and disable hooks tell
    float stateTime_ = 0.0f;  // seconds of clip time in the current state
    float speed_ = 1.0f;
    int currentHash_ = 0;     // of the current state's name
    uint32_t place_ = 0;      // in the animation system's list
    uint64_t bools_ = 0;      // bit i: the bool of state i
    std::shared_ptr<const AnimatorController> controller_;
    AnimationSystem* system_ = nullptr;
};
