// Makes an enemy's model show what the enemy is doing: it walks with a bob and a swing
// of the arm, winds up and strikes with each blow, raises a glowing weapon for a skill,
// leans into a charge, throws when it fires a shot, flinches white when hit, topples
// when it dies and rises out of the ground where it appears. It only watches: the
// playing clip and its progress, the hit points and the attack timer, and moves and
// shows parts inside the three looks (see EnemyModel.h). The enemy's own transform,
// its state and its timing are left exactly as the enemy keeps them.
// Only the look on show is moved, and only when its pose changes. The enemy says which
// look it shows ("LookShown"), and that look takes the pose of the moment at once, so
// it never shows an old one, even when it is shown after this frame's motion ran.
#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string_view>

#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"

class Animator;
class EnemyBase;
struct AnimatorStateInfo;

class EnemyMotion : public Component {
public:
    // The arm's angle, the hand's height and reach, and the body's place and lean: one
    // moment of a motion. Angles in degrees; a positive arm angle swings the weapon forward.
    struct Posture {
        float arm = 15.0f;
        float lift = 0.0f;
        float reach = 0.0f;
        float lunge = 0.0f;  // forward
        float rise = 0.0f;   // up
        float lean = 0.0f;   // forward
        float roll = 0.0f;
        float glow = 0.0f;  // size of the cast glow; 0 hides it
    };

    // Seconds a hit shows white; a body rises out of the ground in this time.
    static constexpr float kFlashSeconds = 0.12f;
    static constexpr float kRiseSeconds = 0.6f;
    static constexpr float kThrowSeconds = 0.45f;

    // The posture of a clip at its progress `t` (a looping clip's normalised time);
    // `seconds` is the time the enemy has been on the field (for breathing).
    static Posture ClipPosture(std::string_view clip, float t, float seconds);
    // The posture of a shot fired `seconds` ago by an enemy standing idle.
    static Posture ThrowPosture(float seconds);

    void Start() override;
    void PrefetchUpdate() override;
    void Update() override;

    // The enemy shows look `look` (0 normal, 1 marked, 2 slowed) and hides the others.
    void LookShown(int look);
    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::enemy_look, EnemyMotion, LookShown))

private:
    // Everything the moving parts of a look show at one moment.
    struct Dress {
        Posture posture;
        float flicker = 0.0f;  // of the cast glow; 0 while the glow is hidden
        bool flash = false;
        bool operator==(const Dress&) const;
    };
    // The moving parts of one look.
    struct Rig {
        ObjectRef pose, arm, glow, flash;
        glm::vec3 armHome{0.0f};
        float glowSize = 0.0f;
    };
    static Posture PostureOf(const AnimatorStateInfo& clip, float t, float seconds);
    void FindRigs();
    void NoteShown(int look);
    void LeaveSpawnEffect();
    void WatchTheEnemy(float dt);
    Posture CurrentPosture() const;
    Dress CurrentDress() const;
    void Wear(const Dress& dress);

    // What every update reads comes first, together, in four lines of memory; the three
    // looks' rigs after, read only when the look on show changes.
    Ref<Animator> animator_;
    Ref<EnemyBase> enemy_;
    // The memory the next update reads, asked for ahead of it. Only ever prefetched,
    // never read through (the handles stay what the update uses), so they may go stale.
    struct Ahead {
        const void* hp = nullptr;
        const void* attack = nullptr;  // the enemy's timer and attack flag
        const void* animator = nullptr;
        const void* pose = nullptr;
        const void* arm = nullptr;
    } ahead_;
    Rig shownRig_;  // a copy of the rig of the look on show; empty while none is
    Dress worn_;    // what the shown look's parts show, once `wornValid_`
    Dress dress_;   // of the latest update, worn by a look shown after it
    float seconds_ = 0.0f;
    float lastHp_ = 0.0f;
    float lastTimer_ = 0.0f;
    float flashLeft_ = 0.0f;
    float sinceShot_ = kThrowSeconds;
    bool wornValid_ = false;
    bool dressed_ = false;  // `dress_` is set
    std::array<Rig, 3> rigs_;

public:
    // Left where the enemy appears (an effect that removes itself); may be empty. Read
    // only at the start, so it comes after what the updates read.
    TemplateRef spawnEffect;
};
