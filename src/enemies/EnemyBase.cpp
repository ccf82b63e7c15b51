/*
 * Runs an enemy's life from walking up to the castle to its death. Each update moves it, polls the
 * playing clip, then advances the attack and slow timers. An attack only starts a clip and sets a
 * pending flag; the clip handlers land the blow or fire the shot once the clip has played far
 * enough, and clear the flag. Derived enemies override the clip handlers, Attack and the small
 * hooks. Death is carried by the dying tag and the "Die" clip, whose handler finally destroys the
 * object.
 */
#include "enemies/EnemyBase.h"

#include "battle/BattleStats.h"

#include <algorithm>

#include "battle/CastleDamage.h"
#include "battle/EnemyManager.h"
#include "battle/GameManager.h"
#include "enemies/BattleLinks.h"
#include "enemies/DamageNumber.h"
#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "sound/Audioman.h"

namespace {
constexpr float kDeathEffectShiftX = 0.5f;

// The clips with a row of their own, told apart by their name hashes.
constexpr int kAttack1Clip = Animator::StringToHash("Attack1");
constexpr int kSkill1Clip = Animator::StringToHash("Skill1");
constexpr int kSkill2Clip = Animator::StringToHash("Skill2");
constexpr int kSkill3Clip = Animator::StringToHash("Skill3");
constexpr int kDefendClip = Animator::StringToHash("Defend");
constexpr int kDieClip = Animator::StringToHash("Die");
}  // namespace

void EnemyBase::Start() {
    totalHp = hp;
    hpSlider = gameObject().GetComponentInChildren<Slider>(true);
    target = GameObject::Find("My");
    Anima = GetComponent<Animator>();
    animatorAhead_ = reinterpret_cast<const char*>(Anima.get());
    // The timer starts full, so the first attack comes in the same update that reaches the castle
    // instead of one full interval later.
    timer = attackRateTime;
    if (GameObject* canvas = GameObject::Find("Canvasui")) canvasTransform = canvas;
    // Children 1 to 3 are the looks; child 0 is the one FaceCamera turns. Missing children leave
    // their look empty.
    for (int look = 0; look < 3; ++look)
        if (look + 1 < transform().childCount()) looks_[look] = &transform().GetChild(look + 1).gameObject();
    SetColor(kLookNormal);
}

// The state of the animator lies past its first line, which the enemy's motion asks for.
void EnemyBase::PrefetchUpdate() {
    Anima.Prefetch();
    if (animatorAhead_) __builtin_prefetch(animatorAhead_ + 64);
}

void EnemyBase::Update() {
    Move();
    if (Input::GetKeyDown(KeyCode::A)) TestKey();
    RunAttackTimer();
    RunSlowTimer();
    AfterSlowTimer();
    // Asks for "Die" again on every update while the tag lasts, so a state set earlier in this
    // update does not have the last word.
    if (gameObject().tag().find(tags::enemy::kDying) != std::string::npos) PlayAnim("Die", 1.0f);
}

void EnemyBase::RunAttackTimer() {
    if (!useLaser) return;
    timer += Time::deltaTime();
    if (timer < attackRateTime) return;
    // Reset before Attack, because an attack that finds no castle refills the timer to try again
    // on the next update; a reset afterwards would undo that.
    timer = 0.0f;
    Attack();
}

void EnemyBase::RunSlowTimer() {
    if (!SpeedtimerBool) return;
    Speedtimer += Time::deltaTime();
    if (Speedtimer < SpeedattackRateTime) {
        WhileSlowed();
        return;
    }
    // Gives back exactly what SpeedAlter took off, and Setspeed lets the next slow take effect.
    speed += sd;
    SetColor(kLookNormal);
    Speedtimer = 0.0f;
    Setspeed = true;
    SpeedtimerBool = false;
}

void EnemyBase::Move() {
    if (move && Castle()) {
        FaceCamera();
        const glm::vec3 castle = Castle()->transform().position();
        // The heading aims YHight above the castle's position, while the distance below is
        // measured to the position itself.
        heading_.TurnToward(transform(), castle + glm::vec3(0.0f, YHight, 0.0f));
        const float distance = glm::distance(transform().position(), castle);
        ChooseWalkState(distance);
        // The step also runs in the frame of arrival, never past the castle.
        transform().Translate(glm::vec3(0.0f, 0.0f, std::min(speed * Time::deltaTime(), distance)), Space::Self);
        heading_.Stepped(transform());
    }
    // Outside the condition, because attack and death clips play after `move` has been cleared.
    UpdateAnim();
}

void EnemyBase::FaceCamera() {
    Camera* camera = Camera::main();
    if (!camera || transform().childCount() == 0) return;
    transform().GetChild(0).SetRotation(camera->transform().rotation());
}

void EnemyBase::ChooseWalkState(float distance) {
    PlayAnim("Walk", 1.0f);
    if (distance < StopDistance()) ReachDestination();
}

void EnemyBase::ReachDestination() {
    move = false;
    useLaser = true;
    PlayAnim("Idle", 1.0f);
    GameManager::DebugLog("播放攻击动画开始攻击");
}

void EnemyBase::UpdateAnim() {
    const Animator* animator = Anima.get();
    if (!animator) return;
    const AnimatorStateInfo clip = animator->GetCurrentAnimatorStateInfo();
    const float progress = clip.normalizedTime;
    // Clip moments are polled by progress, so a long frame delays a hit but does not lose it while
    // the clip is still playing.
    switch (clip.shortNameHash) {
        case kAttack1Clip:
            OnAttack1Clip(progress);
            break;
        case kSkill1Clip:
            OnSkill1Clip(progress);
            break;
        case kSkill2Clip:
            OnSkill2Clip(progress);
            break;
        case kSkill3Clip:
            OnSkill3Clip(progress);
            break;
        case kDefendClip:
            ClearStateAfter(progress, "Defend");
            break;
        case kDieClip:
            OnDieClip(progress);
            break;
        default:
            break;
    }
}

void EnemyBase::OnAttack1Clip(float progress) {
    HitCastleWhenDue(progress, MeleeHitMoment(), IsboolAtt, static_cast<float>(Harm));
    ClearStateAfter(progress, "Attack1");
}

void EnemyBase::OnDieClip(float progress) {
    gameObject().SetTag(std::string(tags::enemy::kDying));
    if (progress > 0.9f) Die();
}

// The projectile goes before the blow. With no castle the timer is refilled, so the attack is
// tried again on the next update.
void EnemyBase::PlainAttack() {
    if (EnemybulletPrefab && Castle())
        FireProjectile(Harm);
    else if (Castle())
        StartMelee();
    else
        timer = attackRateTime;
}

// `harm` is a message argument because PlainAttack passes Harm as it is and SkillShotWhenDue
// passes a double: Harm 10 with factor 1.1 sends 11.0.
void EnemyBase::FireProjectile(const MessageArg& harm) {
    const Transform& muzzle = firePosition ? firePosition->transform() : transform();
    GameObject& shot = Instantiate(EnemybulletPrefab, muzzle.position(), muzzle.rotation());
    castle_damage::SignShot(shot, gameObject());
    shot.BroadcastMessage(messages::enemy_projectile::SetTarget, target);
    shot.BroadcastMessage(messages::enemy_projectile::SetHarm, harm);
}

void EnemyBase::StartMelee() {
    PlayAnim("Attack1", 1.0f);
    // Armed here and spent by HitCastleWhenDue, so one started blow hurts the castle once.
    IsboolAtt = true;
}

bool EnemyBase::SkillRolled(int chance) {
    // The roll runs from 1 to 100, so a chance of 20 passes for 1 to 20, a fifth of the attacks.
    if (Random::Range(1, 101) > chance) return false;
    GameManager::DebugLog("可以放技能");
    return true;
}

bool EnemyBase::TryStartSkill(std::string_view clip, bool& pending) {
    // On failure `pending` is left alone and the caller decides what to do with the timer.
    if (!Castle()) return false;
    PlayAnim(clip, 1.0f);
    pending = true;
    return true;
}

void EnemyBase::SkillShotWhenDue(float progress, double factor, bool& pending) {
    if (progress > 0.4f && pending) {
        if (EnemybulletPrefab && Castle())
            FireProjectile(static_cast<double>(Harm) * factor);
        else
            timer = attackRateTime;
        // Cleared even when nothing could be fired, so this clip does not try again; the refilled
        // timer starts a new attack instead.
        pending = false;
    }
    ClearStateAfter(progress, "Skill1");
}

void EnemyBase::HitCastleWhenDue(float progress, float moment, bool& pending, float damage) {
    // With a moment of 0.5 and frames at 0.48, 0.53 and 0.58, only the one at 0.53 hits: the first
    // is too early, and the last finds the flag cleared.
    if (progress <= moment || !pending) return;
    HurtCastle(damage);
    pending = false;
}

void EnemyBase::HurtCastle(float damage) { battle_links::HurtCastle(Castle(), damage, gameObject()); }

void EnemyBase::ClearStateAfter(float progress, std::string_view state, float moment) {
    if (progress > moment) SetBool(state, false);
}

void EnemyBase::SetBool(std::string_view state, bool value) {
    if (Animator* animator = Anima.get()) animator->SetBool(state, value);
}

void EnemyBase::PlayAnim(std::string_view name, float animSpeed) {
    Animator* animator = Anima.get();
    if (!animator) return;
    animator->SetSpeed(animSpeed);
    // Relies on the animator having a bool named after each clip. The old one is cleared first, so
    // asking for the clip already playing leaves its bool set.
    animator->SetBool(animator->currentClipName(), false);
    animator->SetBool(name, true);
}

void EnemyBase::TakeDamage(float damage) {
    // A hit on an enemy without health ends here, so a kill is counted once and no further number
    // appears.
    if (hp <= 0.0f) {
        OnHitWhileDying();
        return;
    }
    // Must run before the subtraction, since the statistics get the health the hit met: a hit of
    // 50 on 30 hp passes 30, not -20.
    BattleStats::Current().EnemyHurt(damage, hp);
    hp -= damage;
    // Must come before StartDying, whose dying tag it would otherwise overwrite.
    gameObject().SetTag(std::string(tags::enemy::kIdle));
    if (hpSlider && totalHp > 0.0f) hpSlider->SetValue(hp / totalHp);
    if (hp <= 0.0f) {
        StartDying();
        EnemyManager::CountKill();
        BattleStats::Current().EnemyKilledByHit();
    }
    HurtText(damage);
}

// Stops the attack timer and the walk but keeps the object, which lives on until OnDieClip calls
// Die.
void EnemyBase::StartDying() {
    PlayAnim("Die", 1.0f);
    useLaser = false;
    gameObject().SetTag(std::string(tags::enemy::kDying));
    move = false;
    Audioman::PlayHeard(DeathSound());
}

// `id` is the damage to show, not an identifier.
void EnemyBase::HurtText(float id) {
    const DamageNumber number{prefabs, offset, canvasTransform};
    number.ShowHit(gameObject(), id, LogsDamageNumberPlacement());
}

void EnemyBase::Die() {
    const int roll = Random::Range(1, 101);
    SpawnDeathEffect();
    // Energyprobability is a percentage: 25 leaves the pickup for rolls 1 to 25, and 0 never does.
    if (roll <= Energyprobability && explosionenergy)
        Instantiate(explosionenergy, transform().position(), transform().rotation());
    Destroy(&gameObject());
}

void EnemyBase::SpawnDeathEffect() {
    if (!explosionEffect) return;
    Instantiate(explosionEffect, transform().position() + glm::vec3(kDeathEffectShiftX, 0.0f, 0.0f),
                transform().rotation());
}

void EnemyBase::SetColor(int id) {
    // Keeps `id` within looks_, which is indexed with it below.
    if (id < kLookNormal || id > kLookSlowed) return;
    for (const ObjectRef& look : looks_)
        if (look) look->SetActive(false);
    if (looks_[id]) looks_[id]->SetActive(true);
    // For the model's motion, which moves only the look on show; an enemy without a
    // model (the tests' plain ones) has none to tell.
    gameObject().SendMessage(messages::enemy_look::LookShown, id, Receiver::Optional);
}

void EnemyBase::SpeedAlter(float sde) {
    SpeedtimerBool = true;
    // A slow in force is only prolonged, its strength stays. Speed 3 slowed by 1 walks at 2; a
    // further slow by 2 restarts the timer but keeps 2, and the end adds 1 back to reach 3.
    if (!Setspeed) {
        Speedtimer = 0.0f;
        return;
    }
    Setspeed = false;
    sd = sde;
    speed -= sde;
    SetColor(kLookSlowed);
}

// Ends a slow early. It adds `amount` and not the stored `sd`, so the caller must pass what the
// slow took off for the speed to come out as before.
void EnemyBase::RestoreSpeed(float amount) {
    speed += amount;
    SetColor(kLookNormal);
    Speedtimer = 0.0f;
    Setspeed = true;
    SpeedtimerBool = false;
}

// Multiplies health and damage: property 3 turns 50 hp and Harm 4 into 150 and 12. Call it before
// Start, which copies hp into totalHp; afterwards the health bar would be set to more than full.
void EnemyBase::SetProperty(int property) {
    hp *= static_cast<float>(property);
    Harm *= property;
}
