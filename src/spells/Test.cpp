/*
 * Ties a press and its release to one marker through keydown and fire, then hands over to Test1,
 * whose cooldown end sets keydown again.
 */
#include "spells/Test.h"

#include "platform/GameObject.h"
#include "spells/SpellSupport.h"
#include "spells/Test1.h"

void Test::Awake() { _Instance = this; }

void Test::TestDown() {
    if (keydown) fire = NewMarker();
}

void Test::TestUp() {
    if (!keydown || !fire) return;
    par = spells::SpawnEffect(particle, AboveMarker(kDropHeight), nullptr, "the prototype's effect");
    Destroy(fire.get());
    Destroy(par.get(), kEffectSeconds);
    keydown = false;
    if (Test1* button = Test1::_Instance.get()) button->SpellCast(0, 0);
}
