// The design every enemy class shares: the enemy finds the castle "My", walks to it,
// stops at its stop distance and attacks on a timer with a blow, a projectile or a
// skill; it can be slowed and marked, and when its hit points run out it plays its
// death clip, leaves its death effect and perhaps an energy drop, and is removed.
// The rest of the game talks to an enemy only through the named messages below and
// its tag ("Enemy" alive, "Attack..." aimed at by a turret, "Die" dying).
//
// The ten enemy classes derive from this and change only what makes them differ: how
// an attack is chosen, the hit moments of their animations, their death sound and a
// few extras. Scene layout relied on: child 0 turns with the main camera (the health
// bar), children 1 to 3 are the three looks, some descendant holds the health slider,
// and the object has an Animator with a bool per state named like its clip.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "enemies/WalkHeading.h"
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/Template.h"

class Animator;
class Slider;

class EnemyBase : public Component {
public:
    // Which look an enemy shows (children 1, 2 and 3).
    enum Look { kLookNormal = 0, kLookMarked = 1, kLookSlowed = 2 };

    // What every frame's update reads comes first, together: with thousands of enemies
    // each one's update should touch as few lines of memory as it can.
    bool move = true;
    // True while attacking: the attack timer runs.
    bool useLaser = false;
    bool SpeedtimerBool = false;
    // A melee hit is pending in the running "Attack1" animation.
    bool IsboolAtt = false;
    float attackRateTime = 1.0f;
    float timer = 0.0f;
    Ref<Animator> Anima;
    ObjectRef target;
    int Harm = 0;

    float speed = 10.0f;
    float hp = 150.0f;
    // Height added to the castle's position when turning to face it.
    float YHight = 0.0f;
    float totalHp = 0.0f;
    // Distance to the castle below which the enemy stops and attacks.
    float TargetDistance = 3.0f;
    // Percent chance (0 to 100) of the energy drop.
    int Energyprobability = 0;
    Ref<Slider> hpSlider;
    // Where projectiles are created (its position and rotation).
    ObjectRef firePosition;
    // True while no slow is in force.
    bool Setspeed = true;
    float SpeedattackRateTime = 2.0f;
    float Speedtimer = 0.0f;
    // Amount taken off `speed` by the slow in force.
    float sd = 0.0f;
    // Screen offset of the damage numbers, and their template.
    glm::vec3 offset{0.0f};
    ObjectRef canvasTransform;
    TemplateRef prefabs;
    // Projectile template of ranged attacks; empty for melee enemies.
    TemplateRef EnemybulletPrefab;
    TemplateRef explosionEffect;
    TemplateRef explosionenergy;

    void Start() override;
    // Asks for the animator's handle and state, which the update reads.
    void PrefetchUpdate() override;
    void Update() override;

    // Loses hit points, may start dying, shows a damage number; ignored while dying.
    void TakeDamage(float damage);
    // Shows look `id` (0 normal, 1 marked, 2 slowed) and hides the others; other ids are ignored.
    void SetColor(int id);
    // Slows by `sde` for SpeedattackRateTime seconds; a slow in force is only prolonged.
    void SpeedAlter(float sde);
    // Multiplies hp and Harm by the level's strength factor (before the start step).
    void SetProperty(int property);
    // Ends a slow at once, giving back `sd`.
    void RestoreSpeed(float sd);
    // Shows a damage number for `id`.
    void HurtText(float id);
    // Switches the animation state: clears the bool of the playing clip, sets `name`.
    void PlayAnim(std::string_view name, float animSpeed);

    void Move();
    void UpdateAnim();
    void ReachDestination();
    virtual void Attack() = 0;
    void Die();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::enemy, EnemyBase, TakeDamage),
                     ON_NAMED_MESSAGE(messages::enemy, EnemyBase, SetColor),
                     ON_NAMED_MESSAGE(messages::enemy, EnemyBase, SpeedAlter),
                     ON_NAMED_MESSAGE(messages::enemy, EnemyBase, SetProperty),
                     ON_NAMED_MESSAGE(messages::enemy, EnemyBase, RestoreSpeed),
                     ON_NAMED_MESSAGE(messages::enemy, EnemyBase, HurtText))

protected:
    // Everything of a variant that differs from the common design.
    virtual const char* DeathSound() const { return "bf"; }
    virtual float MeleeHitMoment() const { return 0.55f; }
    virtual float StopDistance() const { return TargetDistance; }
    // Key A in every build: 30 damage (one kind slows instead).
    virtual void TestKey() { TakeDamage(30.0f); }
    // While walking, once the distance to the castle is known: stop or walk on.
    virtual void ChooseWalkState(float distance);
    // Frame step after the slow timer (the rage timer of one kind).
    virtual void AfterSlowTimer() {}
    // Every frame while a slow is in force and has not run out.
    virtual void WhileSlowed() {}
    // The hit points reached zero now: death clip, no more moves or attacks, sound.
    virtual void StartDying();
    // A hit arrived while dying (ignored by most kinds).
    virtual void OnHitWhileDying() {}
    virtual void SpawnDeathEffect();
    // Damage numbers of one kind log their placement.
    virtual bool LogsDamageNumberPlacement() const { return false; }

    // The animation rows: what happens while each clip plays, by its progress.
    virtual void OnAttack1Clip(float progress);
    virtual void OnSkill1Clip(float progress) { ClearStateAfter(progress, "Skill1"); }
    virtual void OnSkill2Clip(float progress) { ClearStateAfter(progress, "Skill2"); }
    virtual void OnSkill3Clip(float progress) { ClearStateAfter(progress, "Skill3"); }
    virtual void OnDieClip(float progress);

    // Shared attack steps.
    // Projectile if the template is set, else a blow; only resets the timer without a castle.
    void PlainAttack();
    // Fires a copy of the projectile template at the castle, carrying `harm`.
    void FireProjectile(const MessageArg& harm);
    void StartMelee();
    // Rolls for a skill on this attack (`chance` in percent) and logs when it comes up.
    static bool SkillRolled(int chance);
    // Starts a skill clip with its pending flag; false (nothing done) without a castle.
    bool TryStartSkill(std::string_view clip, bool& pending);
    // Fires the skill shot of `factor` × Harm once the clip passes 0.4.
    void SkillShotWhenDue(float progress, double factor, bool& pending);
    // Hurts the castle by `damage` once `progress` passes `moment`, if still pending.
    void HitCastleWhenDue(float progress, float moment, bool& pending, float damage);
    void HurtCastle(float damage);
    void ClearStateAfter(float progress, std::string_view state, float moment = 0.9f);
    void SetBool(std::string_view state, bool value);

    // The three looks; the classes name this array `Colors` or `Color`.
    std::array<ObjectRef, 3> looks_;

private:
    // Where the animator was at the start, only to prefetch it: it may be gone since.
    const char* animatorAhead_ = nullptr;
    // Turns toward the castle only when the walk starts or was disturbed.
    WalkHeading heading_;

    void FaceCamera();
    void RunAttackTimer();
    void RunSlowTimer();
    GameObject* Castle() const { return target.get(); }
};
