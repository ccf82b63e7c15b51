#include "platform/animation/AnimatorController.h"

AnimatorController::AnimatorController(std::vector<AnimatorState> states, std::string_view defaultState)
    : states_(std::move(states)) {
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
