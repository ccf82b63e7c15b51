#include "scenes/looks/EnemyMotion.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "enemies/EnemyBase.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "scenes/looks/EnemyModel.h"

namespace {

using Posture = EnemyMotion::Posture;

struct Key {
    float t;
    Posture p;
};

float Smooth(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3.0f - 2.0f * u);
}

Posture Mix(const Posture& a, const Posture& b, float u) {
    auto m = [u](float x, float y) { return x + (y - x) * u; };
    return {m(a.arm, b.arm),   m(a.lift, b.lift), m(a.reach, b.reach), m(a.lunge, b.lunge),
            m(a.rise, b.rise), m(a.lean, b.lean), m(a.roll, b.roll),   m(a.glow, b.glow)};
}

// Eases from key to key; before the first and after the last the end keys hold.
Posture Keyed(std::span<const Key> keys, float t) {
    const Key* previous = keys.data();
    for (const Key& key : keys) {
        if (t <= key.t) {
            const float span = key.t - previous->t;
            return span > 0.0f ? Mix(previous->p, key.p, Smooth((t - previous->t) / span)) : key.p;
        }
        previous = &key;
    }
    return previous->p;
}

constexpr Posture kRest{};

// Two steps a clip: a bob on each, the arm swinging and the body rolling with them.
Posture Walking(float t) {
    const float phase = t * glm::two_pi<float>() * 2.0f;
    Posture p;
    p.rise = 0.07f * std::abs(std::sin(phase));
    p.lean = 6.0f;
    p.roll = 4.0f * std::sin(phase);
    p.arm = 15.0f + 14.0f * std::sin(phase);
    return p;
}

Posture Breathing(float seconds) {
    const float breath = std::sin(seconds * 2.5f);
    Posture p;
    p.rise = 0.02f * breath;
    p.arm = 15.0f + 3.0f * breath;
    return p;
}

// A blow: the weapon drawn back over the shoulder, then swung down in front with a
// step forward, landing about halfway through the clip, when the blow hurts.
Posture Swing(float t) {
    static constexpr Key kKeys[] = {{0.0f, kRest},
                                    {0.35f, {-70.0f, 0.25f, -0.1f, -0.08f, 0.0f, -8.0f, 0.0f, 0.0f}},
                                    {0.52f, {105.0f, 0.0f, 0.35f, 0.35f, 0.0f, 16.0f, 0.0f, 0.0f}},
                                    {0.65f, {105.0f, 0.0f, 0.3f, 0.35f, 0.0f, 16.0f, 0.0f, 0.0f}},
                                    {1.0f, kRest}};
    return Keyed(kKeys, t);
}

// A skill: the weapon raised high, glowing brighter until it is brought down.
Posture Cast(float t) {
    static constexpr Key kKeys[] = {{0.0f, kRest},
                                    {0.1f, {0.0f, 0.2f, 0.0f, 0.0f, 0.0f, -4.0f, 0.0f, 0.6f}},
                                    {0.45f, {-25.0f, 0.45f, 0.0f, -0.1f, 0.0f, -10.0f, 0.0f, 1.4f}},
                                    {0.6f, {100.0f, 0.0f, 0.3f, 0.3f, 0.0f, 14.0f, 0.0f, 1.0f}},
                                    {0.7f, {100.0f, 0.0f, 0.3f, 0.3f, 0.0f, 14.0f, 0.0f, 0.0f}},
                                    {1.0f, kRest}};
    return Keyed(kKeys, t);
}

// The heaviest blow: a leap with the weapon high and glowing, and a slam on landing.
Posture Slam(float t) {
    static constexpr Key kKeys[] = {{0.0f, kRest},
                                    {0.4f, {-80.0f, 0.5f, 0.0f, 0.0f, 0.5f, -15.0f, 0.0f, 1.5f}},
                                    {0.6f, {110.0f, 0.0f, 0.3f, 0.5f, 0.0f, 20.0f, 0.0f, 1.0f}},
                                    {0.7f, {110.0f, 0.0f, 0.3f, 0.5f, 0.0f, 20.0f, 0.0f, 0.0f}},
                                    {1.0f, kRest}};
    return Keyed(kKeys, t);
}

// A charge: head down, weapon levelled, running.
Posture Charge(float t) {
    const float phase = t * glm::two_pi<float>() * 6.0f;
    Posture p;
    p.arm = 80.0f;
    p.reach = 0.2f;
    p.lean = 24.0f;
    p.rise = 0.08f * std::abs(std::sin(phase));
    return p;
}

Posture Falling(float t) {
    static constexpr Key kKeys[] = {{0.0f, kRest},
                                    {0.45f, {60.0f, 0.0f, 0.0f, -0.2f, 0.0f, -88.0f, 0.0f, 0.0f}},
                                    {0.8f, {60.0f, 0.0f, 0.0f, -0.2f, -0.15f, -88.0f, 0.0f, 0.0f}}};
    return Keyed(kKeys, t);
}

constexpr int Hash(std::string_view clip) { return Animator::StringToHash(clip); }

Posture Defending(float) { return {-20.0f, 0.3f, 0.1f, 0.0f, 0.0f, -6.0f, 0.0f, 0.0f}; }

// The clips with a motion of their own; any other clip breathes.
struct ClipMotion {
    std::string_view name;
    int hash;
    Posture (*posture)(float t);
};
constexpr ClipMotion kClipMotions[] = {
    {"Walk", Hash("Walk"), Walking},       {"Attack1", Hash("Attack1"), Swing}, {"Skill1", Hash("Skill1"), Cast},
    {"Skill3", Hash("Skill3"), Slam},      {"Skill2", Hash("Skill2"), Charge},  {"Die", Hash("Die"), Falling},
    {"Defend", Hash("Defend"), Defending},
};

// A turn about x then z (degrees), the same quaternion as from the Euler angles (x, 0, z)
// with half the sines and cosines: the body leans and rolls but never turns.
glm::quat LeanAndRoll(float x, float z) {
    const float hx = glm::radians(x) * 0.5f;
    const float hz = glm::radians(z) * 0.5f;
    const float cx = std::cos(hx), sx = std::sin(hx);
    const float cz = std::cos(hz), sz = std::sin(hz);
    return {cx * cz, sx * cz, sx * sz, cx * sz};
}

// A turn about x alone (degrees): the arm's swing.
glm::quat ArmTurn(float x) {
    const float hx = glm::radians(x) * 0.5f;
    return {std::cos(hx), std::sin(hx), 0.0f, 0.0f};
}

// Bit for bit, as the transforms compare what they are given.
bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

GameObject* Child(GameObject* parent, const char* name) {
    if (!parent) return nullptr;
    Transform* child = parent->transform().Find(name);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

Posture EnemyMotion::ClipPosture(std::string_view clip, float t, float seconds) {
    return PostureOf({.name = clip, .shortNameHash = Animator::StringToHash(clip)}, t, seconds);
}

// Told apart by the clip's hash first (two clips with one hash would only cost a
// comparison of names), as this runs for every enemy every frame.
Posture EnemyMotion::PostureOf(const AnimatorStateInfo& clip, float t, float seconds) {
    for (const ClipMotion& motion : kClipMotions)
        if (motion.hash == clip.shortNameHash && motion.name == clip.name) return motion.posture(t);
    return Breathing(seconds);
}

Posture EnemyMotion::ThrowPosture(float seconds) {
    static constexpr Key kKeys[] = {{0.0f, kRest},
                                    {0.3f, {-60.0f, 0.3f, -0.1f, 0.0f, 0.0f, -6.0f, 0.0f, 1.0f}},
                                    {0.55f, {95.0f, 0.0f, 0.3f, 0.15f, 0.0f, 10.0f, 0.0f, 0.6f}},
                                    {0.65f, {95.0f, 0.0f, 0.3f, 0.15f, 0.0f, 10.0f, 0.0f, 0.0f}},
                                    {1.0f, kRest}};
    return Keyed(kKeys, seconds / kThrowSeconds);
}

void EnemyMotion::Start() {
    animator_ = GetComponent<Animator>();
    enemy_ = GetComponent<EnemyBase>();
    if (EnemyBase* enemy = enemy_.get()) {
        lastHp_ = enemy->hp;
        lastTimer_ = enemy->timer;
    }
    if (const EnemyBase* enemy = enemy_.get()) {
        ahead_.hp = &enemy->hp;
        ahead_.attack = &enemy->useLaser;
    }
    ahead_.animator = animator_.get();
    FindRigs();
    LeaveSpawnEffect();
}

// The engine asked for this component's first two lines; the rest of what the update
// reads is asked for here.
void EnemyMotion::PrefetchUpdate() {
    enemy_.Prefetch();
    animator_.Prefetch();
    shownRig_.pose.Prefetch();
    shownRig_.arm.Prefetch();
    for (const void* at : {ahead_.hp, ahead_.attack, ahead_.animator, ahead_.pose, ahead_.arm}) __builtin_prefetch(at);
    __builtin_prefetch(reinterpret_cast<const char*>(this) + 128);
    __builtin_prefetch(reinterpret_cast<const char*>(this) + 192);
}

// The look's moving parts as the updates will find them; what they show is not known
// (a look shown again kept what it showed when hidden), so the next dress sets it all.
void EnemyMotion::NoteShown(int look) {
    const Rig& rig = rigs_[static_cast<size_t>(look)];
    shownRig_ = rig;
    wornValid_ = false;
    const GameObject* pose = rig.pose.get();
    const GameObject* arm = rig.arm.get();
    ahead_.pose = pose ? &pose->transform() : nullptr;
    ahead_.arm = arm ? &arm->transform() : nullptr;
}

// The looks are the enemy's children 1 to 3.
void EnemyMotion::FindRigs() {
    for (int look = 0; look < 3 && look + 1 < transform().childCount(); ++look) {
        GameObject* root = &transform().GetChild(look + 1).gameObject();
        GameObject* pose = Child(root, enemy_model::kPose);
        GameObject* arm = Child(pose, enemy_model::kArm);
        GameObject* glow = Child(arm, enemy_model::kGlow);
        Rig& rig = rigs_[look];
        rig.pose = pose;
        rig.arm = arm;
        rig.glow = glow;
        rig.flash = Child(pose, enemy_model::kFlash);
        rig.armHome = arm ? arm->transform().localPosition() : glm::vec3(0.0f);
        rig.glowSize = glow ? glow->transform().localScale().x : 0.0f;
        if (root->activeSelf()) NoteShown(look);
    }
}

void EnemyMotion::LeaveSpawnEffect() {
    if (spawnEffect) Instantiate(spawnEffect, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void EnemyMotion::Update() {
    const float dt = Time::deltaTime();
    seconds_ += dt;
    WatchTheEnemy(dt);
    dress_ = CurrentDress();
    dressed_ = true;
    Wear(dress_);
}

void EnemyMotion::LookShown(int look) {
    if (look < 0 || look >= 3) return;
    NoteShown(look);
    if (dressed_) Wear(dress_);
}

// A fall in hit points is a hit; the attack timer starting again is an attack.
void EnemyMotion::WatchTheEnemy(float dt) {
    flashLeft_ = std::max(0.0f, flashLeft_ - dt);
    sinceShot_ += dt;
    EnemyBase* enemy = enemy_.get();
    if (!enemy) return;
    if (enemy->hp < lastHp_) flashLeft_ = kFlashSeconds;
    if (enemy->useLaser && enemy->timer < lastTimer_) sinceShot_ = 0.0f;
    lastHp_ = enemy->hp;
    lastTimer_ = enemy->timer;
}

Posture EnemyMotion::CurrentPosture() const {
    Posture p;
    if (Animator* animator = animator_.get()) {
        const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
        const float t = state.loop ? state.normalizedTime : std::min(state.normalizedTime, 1.0f);
        p = PostureOf(state, t, seconds_);
        // A shot leaves without a clip of its own: the enemy throws from where it stands.
        if (sinceShot_ < kThrowSeconds && state.shortNameHash == Hash("Idle") && state.name == "Idle")
            p = ThrowPosture(sinceShot_);
    }
    const float flinch = flashLeft_ / kFlashSeconds;
    p.lunge -= 0.15f * flinch;
    p.lean -= 8.0f * flinch;
    p.rise -= 2.4f * (1.0f - Smooth(seconds_ / kRiseSeconds));
    return p;
}

EnemyMotion::Dress EnemyMotion::CurrentDress() const {
    Dress d;
    d.posture = CurrentPosture();
    if (d.posture.glow > 0.05f) d.flicker = 1.0f + 0.15f * std::sin(seconds_ * 30.0f);
    d.flash = flashLeft_ > 0.0f;
    return d;
}

// A dress equal to the one worn would change nothing.
bool EnemyMotion::Dress::operator==(const Dress& other) const {
    return std::memcmp(&posture, &other.posture, sizeof(Posture)) == 0 && Same(flicker, other.flicker) &&
           flash == other.flash;
}

// Each part is set only where its values changed (an idle body does not lean, an idle
// arm keeps its place): what it was given last time is what it holds.
void EnemyMotion::Wear(const Dress& d) {
    if (wornValid_ && worn_ == d) return;
    const Rig& rig = shownRig_;
    const Posture& posture = d.posture;
    const Posture& was = worn_.posture;
    const bool all = !wornValid_;
    const bool bodyMoved = all || !Same(posture.rise, was.rise) || !Same(posture.lunge, was.lunge);
    const bool bodyTurned = all || !Same(posture.lean, was.lean) || !Same(posture.roll, was.roll);
    if (bodyMoved || bodyTurned)
        if (GameObject* pose = rig.pose.get()) {
            if (bodyMoved) pose->transform().SetLocalPosition({0.0f, posture.rise, posture.lunge});
            if (bodyTurned) pose->transform().SetLocalRotation(LeanAndRoll(posture.lean, posture.roll));
        }
    const bool armMoved = all || !Same(posture.lift, was.lift) || !Same(posture.reach, was.reach);
    const bool armTurned = all || !Same(posture.arm, was.arm);
    if (armMoved || armTurned)
        if (GameObject* arm = rig.arm.get()) {
            if (armMoved) arm->transform().SetLocalPosition(rig.armHome + glm::vec3(0.0f, posture.lift, posture.reach));
            if (armTurned) arm->transform().SetLocalRotation(ArmTurn(posture.arm));
        }
    // The glow and the flash are visited only while they show or change.
    const bool glowShown = d.flicker != 0.0f;
    if (all || glowShown || worn_.flicker != 0.0f)
        if (GameObject* glow = rig.glow.get()) {
            if (glow->activeSelf() != glowShown) glow->SetActive(glowShown);
            if (glowShown) glow->transform().SetLocalScale(glm::vec3(rig.glowSize * posture.glow * d.flicker * 0.7f));
        }
    if (all || d.flash != worn_.flash)
        if (GameObject* flash = rig.flash.get())
            if (flash->activeSelf() != d.flash) flash->SetActive(d.flash);
    worn_ = d;
    wornValid_ = true;
}
