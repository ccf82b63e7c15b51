/*
 * Builds the state list with a parallel list of name hashes, rejecting unusable input up front so
 * that lookups by index or hash need no further checks.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

AnimatorController::AnimatorController(std::vector<AnimatorState> states, std::string_view defaultState)
    : states_(std::move(states)) {
    if (states_.size() > kMostStates) throw std::invalid_argument("an animator controller holds at most 64 states");
    for (const AnimatorState& state : states_) {
        const int hash = NameHash(state.name);
        // hashes_ holds only the earlier states here, so each pair is compared once. Equal names
        // pass, and Find then returns the first of them.
        for (size_t i = 0; i < hashes_.size(); ++i)
            if (hashes_[i] == hash && states_[i].name != state.name)
                throw std::invalid_argument("animator states \"" + states_[i].name + "\" and \"" + state.name +
                                            "\" have one name hash");
        hashes_.push_back(hash);
    }
    // Find gives -1 for an unknown name, which becomes 0. An empty list also ends at 0, so callers
    // must check states() before using the index.
    defaultState_ = std::max(0, Find(defaultState));
}

std::shared_ptr<const AnimatorController> AnimatorController::Make(std::vector<AnimatorState> states,
                                                                   std::string_view defaultState) {
    return std::make_shared<const AnimatorController>(std::move(states), defaultState);
}

int AnimatorController::Find(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}
