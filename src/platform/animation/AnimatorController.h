// Controller data of an Animator, shared by every animator that plays it: states named
// like the clips they play, each with the clip's length and loop flag, and the default
// state. Each state has one bool parameter of its own name. A controller holds at most
// kMostStates states, and no two of its states with different names share a name
// hash.
#pragma once
#include <cstdint>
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
    // An animator keeps the bools of all states in one word.
    static constexpr size_t kMostStates = 64;

    // An empty or unknown default state falls back to the first state. Throws
    // std::invalid_argument for more than kMostStates states or two with one hash.
    AnimatorController(std::vector<AnimatorState> states, std::string_view defaultState);
    static std::shared_ptr<const AnimatorController> Make(std::vector<AnimatorState> states,
                                                          std::string_view defaultState);

    // A number for a state name (FNV-1a), so that a caller can tell the playing state
    // by an integer known at compile time instead of comparing names every frame.
    static constexpr int NameHash(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return static_cast<int>(hash);
    }

    const std::vector<AnimatorState>& states() const { return states_; }
    int defaultState() const { return defaultState_; }
    // Index of the named state, -1 when there is none.
    int Find(std::string_view name) const;
    int HashOf(int state) const { return hashes_[static_cast<size_t>(state)]; }

private:
    std::vector<AnimatorState> states_;
    std::vector<int> hashes_;  // NameHash of each state's name
    int defaultState_ = 0;
};
