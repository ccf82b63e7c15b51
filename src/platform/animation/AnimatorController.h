// Controller data of an Animator, shared by every animator that plays it: states named
// like the clips they play, each with the clip's length and loop flag, and the default
// state. Each state has one bool parameter of its own name.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct AnimatorState {
    std::string name;     // the state, its clip and its bool parameter
    float length = 1.0f;  // seconds of one play of the clip
    bool loop = false;
};

class AnimatorController {
public:
    // An empty or unknown default state falls back to the first state.
    AnimatorController(std::vector<AnimatorState> states, std::string_view defaultState);
    static std::shared_ptr<const AnimatorController> Make(std::vector<AnimatorState> states,
                                                          std::string_view defaultState);

    const std::vector<AnimatorState>& states() const { return states_; }
    int defaultState() const { return defaultState_; }
    // Index of the named state, -1 when there is none.
    int Find(std::string_view name) const;

private:
    std::vector<AnimatorState> states_;
    int defaultState_ = 0;
};
