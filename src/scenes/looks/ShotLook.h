// What the player sees of a turret's projectile beyond its model. It hears the same
// "SetTarget" and "SetTA" the turret broadcasts to the projectile, turns the firing
// turret's head (TurretAim) towards the target, and shows a hit effect for every hit
// it sees the projectile make. It only reads: the projectile's flight, damage, tags and
// sounds are the projectile's own, and it draws no random numbers, so the game plays
// the same with or without it. Each projectile kind says, in a subclass, how its state
// shows a hit (see ProjectileTemplates.cpp).
#pragma once
#include <glm/glm.hpp>

#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/Template.h"

class ShotLook : public Component {
public:
    // Shown at each hit; the kill effect instead when the hit killed a living target
    // outright (only the reaper's shells do).
    TemplateRef hitEffect;
    TemplateRef killEffect;

    void SetTarget(ObjectRef target);
    void SetTA(ObjectRef turret);
    void LateUpdate() override;

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::projectile, ShotLook, SetTarget),
                     ON_NAMED_MESSAGE(messages::projectile, ShotLook, SetTA))

protected:
    // The number of hits the projectile has made so far, read from its state once a frame.
    virtual int HitsSoFar() = 0;
    // Where hit number `hit` (0 first) shows: by default where the projectile is.
    virtual glm::vec3 HitPoint() const;
    // The radius given to the effect of hit `hit` (HitFlash::SetRadius).
    virtual float EffectRadius(int /*hit*/) const { return 1.0f; }

    const ObjectRef& target() const { return target_; }

private:
    void ShowHit(int hit, bool killed);
    float TargetHp() const;

    ObjectRef target_;
    float targetHp_ = 0.0f;  // as last seen, before the hits of this frame
    int shown_ = 0;
};
