// How each projectile kind shows its hits to its look (ShotLook.h): the projectile
// component on the same object counts the hits it dealt (HitsMade), so a hit that
// dealt nothing (its turret sold meanwhile) shows nothing.
//   - the shells (Bullets .. Bullets4) hit once, when their flight ends;
//   - the ricochet orb (Bullets6) hits once more at each bounce;
//   - the lightning strike (Bullets5) strikes once; its bolt comes down on the target,
//     where it stands by then.
#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/looks/ShotLook.h"
#include "turrets/Bullets.h"
#include "turrets/Bullets2.h"
#include "turrets/Bullets3.h"
#include "turrets/Bullets4.h"
#include "turrets/Bullets5.h"
#include "turrets/Bullets6.h"

// A shell that hits once, at the end of its flight.
template <typename B>
class ShellLook : public ShotLook {
public:
    void Awake() override { shell_ = GetComponent<B>(); }

protected:
    int HitsSoFar() override { return shell_ ? shell_->HitsMade() : 0; }

private:
    Ref<B> shell_;
};

using CannonShellLook = ShellLook<Bullets>;
using ReaperShardLook = ShellLook<Bullets4>;

// A mortar shell: its effect covers its blast volume, whose radius the shell took from
// its turret kind when it was fired.
template <typename B>
class BlastShellLook final : public ShellLook<B> {
protected:
    float EffectRadius(int) const override {
        const auto* blast = this->template GetComponent<SphereCollider>();
        return blast ? blast->radius() : 1.0f;
    }
};

using MortarShellLook = BlastShellLook<Bullets2>;
using FrostShellLook = BlastShellLook<Bullets3>;

class RicochetOrbLook final : public ShotLook {
public:
    void Awake() override { orb_ = GetComponent<Bullets6>(); }

protected:
    int HitsSoFar() override { return orb_ ? orb_->HitsMade() : 0; }
    // Each hop's flash is smaller, as its damage is: a tenth less per bounce.
    float EffectRadius(int hit) const override { return 1.0f - 0.1f * static_cast<float>(hit); }

private:
    Ref<Bullets6> orb_;
};

class LightningStrikeLook final : public ShotLook {
public:
    void Awake() override { strike_ = GetComponent<Bullets5>(); }

protected:
    int HitsSoFar() override { return strike_ ? strike_->HitsMade() : 0; }
    glm::vec3 HitPoint() const override;

private:
    Ref<Bullets5> strike_;
};
