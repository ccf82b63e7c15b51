/*
 * Plays one state of a shared controller at a time and advances its clip time. SetBool only
 * records a bit and a request; Evaluate later turns these into a state change, while Play and
 * SetController switch at once through EnterState. A state's index also serves as its parameter's
 * bit number, and current_ at -1 means there is nothing to play.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationSystem.h"

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    bools_ = 0;
    requested_ = -1;
    current_ = -1;
    default_ = -1;
    currentHash_ = 0;
    if (controller_ && !controller_->states().empty()) {
        default_ = static_cast<int16_t>(controller_->defaultState());
        EnterState(default_);
    }
}

int Animator::ParameterIndex(std::string_view parameter, const char* operation) const {
    // Testing current_ first keeps a missing controller from being dereferenced.
    int index = current_ >= 0 ? controller_->Find(parameter) : -1;
    if (index < 0)
        Debug::LogWarning("Animator on '" + gameObject().name() + "' has no parameter \"" + std::string(parameter) +
                          "\"; " + operation + " ignored");
    return index;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    int index = ParameterIndex(parameter, "SetBool");
    if (index < 0) return;
    // The one must be 64 bits wide, since indices run up to 63.
    const uint64_t bit = uint64_t{1} << index;
    bools_ = value ? bools_ | bit : bools_ & ~bit;
    if (value) requested_ = static_cast<int16_t>(index);
}

bool Animator::GetBool(std::string_view parameter) const {
    int index = ParameterIndex(parameter, "GetBool");
    return index >= 0 && Bool(index);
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
    // With a 2 s clip at 3 s this gives 1.5, kept when looping and cut to 1 otherwise; a zero
    // length counts as finished.
    float normalized = state.length > 0.0f ? stateTime_ / state.length : 1.0f;
    if (!state.loop) normalized = std::min(normalized, 1.0f);
    return {state.name, normalized, state.length, state.loop, currentHash_};
}

void Animator::Evaluate(float scaledDt) {
    if (current_ < 0) return;
    // Time moves before any switch, so a state entered below starts at exactly 0. The clamp stops
    // a negative speed at the clip's start.
    stateTime_ = std::max(0.0f, stateTime_ + scaledDt * speed_);
    if (requested_ >= 0 && Bool(requested_)) {
        if (requested_ != current_) EnterState(requested_);
    } else if (current_ != default_ && !Bool(current_)) {
        EnterState(default_);
    }
    // Requests last for one evaluation, even one whose bool was cleared again.
    requested_ = -1;
}

void Animator::EnterState(int state) {
    current_ = static_cast<int16_t>(state);
    currentHash_ = controller_->HashOf(state);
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
