#include "battle/BoosMain.h"

#include "names/Messages.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"

namespace {

constexpr std::string_view kBannerClip = "BoosAnimation";
// The banner goes once its clip has nearly played.
constexpr float kHideAt = 0.9f;

}  // namespace

void BoosMain::OnEnable() {
    // An animator keeps its state while its object is hidden; each showing of the
    // banner plays its clip from the start.
    if (Animator* animator = Anima.get()) animator->Play(kBannerClip);
    Invoke(messages::boss_banner::Close, kLongestShow);
}

void BoosMain::Update() {
    Animator* animator = Anima.get();
    if (!animator || animator->currentClipName() != kBannerClip) return;
    if (animator->GetCurrentAnimatorStateInfo().normalizedTime > kHideAt) gameObject().SetActive(false);
}

void BoosMain::Close() { gameObject().SetActive(false); }
