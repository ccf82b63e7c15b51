// The player's castle: its hit points, the health bar, and the game-over sequence
// that ends in a fresh battle. Enemies and enemy projectiles damage it through
// My::_Instance->TakeDamage (or the named message "TakeDamage"); the healing spell
// passes a negative amount. It books the hit points it loses to whoever is hitting
// (see CastleDamage.h).
#pragma once
#include "battle/CastleDamage.h"
#include "common/SceneInstance.h"
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"

class Slider;

class My : public Component {
public:
    static inline SceneInstance<My> _Instance;
    float hp = 150.0f;
    // Hit points that fill the health bar.
    float totalHp = 0.0f;
    // Set in the scene; the castle itself does not use it.
    TemplateRef explosionEffect;
    // Seconds left on the game-over countdown.
    float m_CD_Left = 4.0f;
    // False: the castle holds at its last hit point instead of falling. The tutorial's
    // showcase castle stands until the tutorial's steps are done, so its fall (and the
    // countdown into the real game) can only end a finished tutorial.
    bool canFall = true;

    // Hit points from the stored castle tier "BigCB" and base "MyHP".
    static float StartingHp(int bigCB, int baseHp);

    void Awake() override;
    void Start() override;
    void Update() override;
    // Lowers hp; a dead castle is neither damaged nor healed, and dies once.
    void TakeDamage(float damage);
    // The castle has fallen: the battle is lost, whatever the turrets still do.
    bool fallen() const { return fallen_; }
    // What hurt the castle so far, by enemy kind.
    CastleDamage& damageTaken() { return damageTaken_; }
    const CastleDamage& damageTaken() const { return damageTaken_; }

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::castle, My, TakeDamage))

private:
    void Die();
    Routine Time0();
    bool GameOverShown() const;
    void RunCountdown();

    Ref<Slider> hpSlider;
    float Tempm_CD_Left = 0.0f;
    bool fallen_ = false;
    CastleDamage damageTaken_;
};
