// The design every turret projectile shares. The turret that creates one sends it
// "SetTarget" (the enemy) and then "SetTA" (the turret's own object). The projectile
// tags the enemy with its marker ("Attack1" .. "Attack6", "Attack"), flies to it along
// the homing arc (or strikes where it stands), applies its hit rule and removes itself;
// on the hit or at its lifetime limit the enemy is tagged "Enemy" again. A target that
// is destroyed first takes the projectile with it, without damage. The damage of a
// hit is the integer part of Harm of the firing turret × the damage multiplier (held
// to the int range); a turret that is not known (yet) or gone by the hit deals
// nothing, and the hit does not count among the hits its look shows.
//
// A class derives as `class BulletsN : public ProjectileDesign<BulletsN>`. The one field
// that leads every class's list, `target`, is declared here; the class declares the rest
// of its fields after it (names and order are the class's) and what makes it differ:
//   using Owner;                           the turret kind whose Harm it reads (void: none)
//   static constexpr std::string_view kMarker;  tag given to the target
//   static constexpr const char* kLaunchSound;   nullptr: silent
//   static constexpr float kLifetime;      seconds until CeilingTime2
//   static constexpr bool kFlies;          false: it strikes where it was created
//   static constexpr bool kArc;            the flight lifts its nose (false: straight)
//   static constexpr float kGroundAim, kRaisedAim;   YHight for a target at or below / above 0.5
//   void DisBull();                        the hit rule
// and, where it differs, PrepareFlight() (before the target is tagged) and Arrived()
// (what the flight does on arrival: DisBull).
#pragma once
#include <string_view>

#include "battle/BattleStats.h"
#include "battle/GameManager.h"
#include "enemies/HomingStep.h"
#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/physics/SphereCollider.h"
#include "progress/Wallet.h"
#include "sound/Audioman.h"
#include "turrets/EnemyTags.h"

template <typename Self>
class ProjectileDesign : public Component {
public:
    // The enemy this projectile is for.
    ObjectRef target;

    // Lifetime limit from the start.
    void Start() override;
    // Marks and keeps the target, starts the flight (its first step runs at once) and
    // plays the launch sound; an empty target removes the projectile.
    void SetTarget(ObjectRef _target);
    void SetTA(ObjectRef TA);
    // The lifetime limit: the target, if any, is tagged "Enemy" again; the projectile goes.
    void CeilingTime2();
    // The hits made so far (a volley of blast damage counts once): what its look shows.
    int HitsMade() const { return hitsMade_; }

    // Default steps of the class's differences.
    void PrepareFlight() {}
    void Arrived() { self().DisBull(); }

protected:
    Self& self() { return static_cast<Self&>(*this); }

    // The every-frame hook of the classes that have one: a lost target removes the projectile.
    void DropIfTargetLost();
    // Trigger entry of an enemy (the eight enemy tags): appended to `enemys`.
    void CollectEnemy(Collider& other);
    // Trigger exit: the first entry of that enemy leaves `enemys`.
    void ForgetEnemy(Collider& other);
    // Tags the target and keeps it; false (projectile removed) when it is empty.
    bool MarkTarget(ObjectRef _target);
    // The flight: one homing step per frame until arrival or the loss of the target.
    Routine Shoot();

    // The firing turret's component of the owner kind, or null when it is unknown or gone.
    auto* FiringTurret() const;
    // Integer part of `harm` × the damage multiplier of the battle, saturated: a product
    // past the int range stays a blow, never a heal.
    static int DamageFor(float harm);
    // "TakeDamage" with `damage` to `enemy` and its children, counted as a hit of the firing turret.
    void Hurt(GameObject& enemy, const MessageArg& damage);
    // "TakeDamage" with `damage` to every collected enemy that is still there (once per
    // entry), each followed by `afterEach(enemy)`.
    template <typename AfterEach>
    void HurtCollected(int damage, AfterEach afterEach) {
        for (const ObjectRef& entry : self().enemys)
            if (GameObject* enemy = entry.get()) {
                Hurt(*enemy, damage);
                afterEach(*enemy);
            }
    }
    // Finds the own blast sphere (`Spcoll`) and gives it `radius`; a radius of 0 or less leaves it.
    void SizeBlast(float radius);
    // Tags the target "Enemy" again when there is one.
    void ReleaseTarget();
    static void PlaySound(const char* name);
    // The object goes 0.1 s after a hit.
    void RemoveAfterHit();
    // Counts a hit that was dealt.
    void CountHit() { ++hitsMade_; }

private:
    int hitsMade_ = 0;
};

// ---- The shared steps ----

namespace projectile_detail {

inline constexpr MessageId kTakeDamage{messages::enemy::TakeDamage};
inline constexpr MessageId kSpeedAlter{messages::enemy::SpeedAlter};
inline constexpr MessageId kCeilingTime2{messages::projectile::CeilingTime2};
inline constexpr MessageId kDisBull{messages::projectile::DisBull};
// A target above this height flies (its YHight is the raised aim).
inline constexpr float kGroundHeight = 0.5f;
// How long a projectile stays after its hit.
inline constexpr float kAfterHitSeconds = 0.1f;

}  // namespace projectile_detail

template <typename Self>
void ProjectileDesign<Self>::Start() {
    Invoke(projectile_detail::kCeilingTime2, Self::kLifetime);
}

template <typename Self>
void ProjectileDesign<Self>::SetTarget(ObjectRef _target) {
    self().PrepareFlight();
    if (!MarkTarget(_target)) return;
    if constexpr (Self::kFlies) {
        GameObject& aimed = *target;
        const bool raised = aimed.transform().position().y > projectile_detail::kGroundHeight;
        self().YHight = raised ? Self::kRaisedAim : Self::kGroundAim;
        if constexpr (Self::kArc)
            self().distanceToTarget = glm::distance(transform().position(), aimed.transform().position());
        StartCoroutine(Shoot());
    }
    if constexpr (Self::kLaunchSound != nullptr) PlaySound(Self::kLaunchSound);
}

template <typename Self>
void ProjectileDesign<Self>::SetTA(ObjectRef TA) {
    self().ParentAT = TA;
}

template <typename Self>
void ProjectileDesign<Self>::CeilingTime2() {
    ReleaseTarget();
    Destroy(&gameObject());
}

template <typename Self>
void ProjectileDesign<Self>::DropIfTargetLost() {
    if (!target) Destroy(&gameObject());
}

template <typename Self>
void ProjectileDesign<Self>::CollectEnemy(Collider& other) {
    enemy_tags::AppendOnEntry(self().enemys, other);
}

template <typename Self>
void ProjectileDesign<Self>::ForgetEnemy(Collider& other) {
    enemy_tags::RemoveOnExit(self().enemys, other);
}

template <typename Self>
bool ProjectileDesign<Self>::MarkTarget(ObjectRef _target) {
    if (!_target) {
        Destroy(&gameObject());
        return false;
    }
    _target->SetTag(std::string(Self::kMarker));
    target = _target;
    return true;
}

// The routine ends at arrival: a bounce starts a fresh flight of its own.
template <typename Self>
Routine ProjectileDesign<Self>::Shoot() {
    while (self().move) {
        const GameObject* aimed = target.get();
        if (!aimed) {
            Destroy(&gameObject());
            co_return;
        }
        HomingStep::Aim aim{aimed->transform().position(), self().YHight, 0.0f,
                            self().YHight + HomingStep::kArrivalRadius, Self::kArc};
        if constexpr (Self::kArc) aim.distanceAtLaunch = self().distanceToTarget;
        if (HomingStep::Advance(transform(), aim, self().speed, Time::deltaTime())) {
            self().move = false;
            self().Arrived();
            co_return;
        }
        co_await NextFrame{};
    }
}

template <typename Self>
auto* ProjectileDesign<Self>::FiringTurret() const {
    using Owner = typename Self::Owner;
    const GameObject* turret = static_cast<const Self&>(*this).ParentAT.get();
    return turret ? turret->template GetComponent<Owner>() : static_cast<Owner*>(nullptr);
}

template <typename Self>
int ProjectileDesign<Self>::DamageFor(float harm) {
    const GameManager* battle = GameManager::_Instance.get();
    // Without a battle bootstrap there is no boost to apply.
    const float multiplier = battle ? battle->DamageMultipler : 1.0f;
    return prefs::SaturateToInt(static_cast<double>(harm * multiplier));
}

template <typename Self>
void ProjectileDesign<Self>::Hurt(GameObject& enemy, const MessageArg& damage) {
    const BattleStats::TurretHit hit(self().ParentAT);
    enemy.BroadcastMessage(projectile_detail::kTakeDamage, damage);
}

template <typename Self>
void ProjectileDesign<Self>::ReleaseTarget() {
    if (GameObject* aimed = target.get()) aimed->SetTag(std::string(tags::enemy::kIdle));
}

template <typename Self>
void ProjectileDesign<Self>::PlaySound(const char* name) {
    Audioman::PlayHeard(name);
}

template <typename Self>
void ProjectileDesign<Self>::RemoveAfterHit() {
    Destroy(&gameObject(), projectile_detail::kAfterHitSeconds);
}

template <typename Self>
void ProjectileDesign<Self>::SizeBlast(float radius) {
    self().Spcoll = GetComponent<SphereCollider>();
    if (self().Spcoll && radius > 0.0f) self().Spcoll->SetRadius(radius);
}
