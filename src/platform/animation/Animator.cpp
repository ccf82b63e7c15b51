#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationSystem.h"

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    bool hasStates = controller_ && !controller_->states().empty();
    bools_.assign(hasStates ? controller_->states().size() : 0, false);
    requested_ = -1;
    current_ = -1;
    if (hasStates) EnterState(controller_->defaultState());
}

int Animator::ParameterIndex(std::string_view parameter, const char* operation) const {
    int index = current_ >= 0 ? controller_->Find(parameter) : -1;
    if (index < 0)
        Debug::LogWarning("Animator on '" + gameObject().name() + "' has no parameter \"" + std::string(parameter) +
                          "\"; " + operation + " ignored");
    return index;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    int index = ParameterIndex(parameter, "SetBool");
    if (index < 0) return;
    bools_[index] = value;
    if (value) requested_ = index;
}

bool Animator::GetBool(std::string_view parameter) const {
    int index = ParameterIndex(parameter, "GetBool");
    return index >= 0 && bools_[index];
}

void Animator::Play(std::string_view state) {
    int index = ParameterIndex(state, "Play");
    if (index >= 0) EnterState(index);
}

std::string_view Animator::currentClipName() const {
    return current_ >= 0 ? std::string_view(controller_->states()[current_].name) : std::string_view();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    if (current_ < 0) return {};
    const AnimatorState& state = controller_->states()[current_];
    float normalized = state.length > 0.0f ? stateTime_ / state.length : 1.0f;
    if (!state.loop) normalized = std::min(normalized, 1.0f);
    return {state.name, normalized, state.length, state.loop};
}

void Animator::Evaluate(float scaledDt) {
    if (current_ < 0) return;
    stateTime_ = std::max(0.0f, stateTime_ + scaledDt * speed_);
    if (requested_ >= 0 && bools_[requested_]) {
        if (requested_ != current_) EnterState(requested_);
    } else if (current_ != controller_->defaultState() && !bools_[current_]) {
        EnterState(controller_->defaultState());
    }
    requested_ = -1;
}

void Animator::EnterState(int state) {
    current_ = state;
    stateTime_ = 0.0f;
}

void Animator::Awake() {
    system_ = &Engine::Current().System<AnimationSystem>();
    system_->Add(*this);
}

void Animator::OnEnable() { playing_ = true; }
void Animator::OnDisable() { playing_ = false; }

void Animator::OnDestroy() {
    if (system_) system_->Remove(*this);
}
