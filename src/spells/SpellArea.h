// The area of an aim marker: its trigger volume keeps the list of the enemies inside
// it (by their tags "Enemy", "Attack", "Attack1".."Attack6") and highlights them while
// they are inside (look 1 on entry, look 0 on leaving). Magic3PlanSprite and
// Magic4PlanSprite are the areas of the two aimed spells.
#pragma once
#include <vector>

#include "common/SceneInstance.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class Collider;

class SpellArea : public Component {
public:
    // The enemies inside, in the order they came in; an enemy destroyed inside stays
    // listed as an empty handle.
    std::vector<ObjectRef> enemys;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Calls `visit` with every listed enemy that still exists, in list order. It walks
    // a copy, so what `visit` sets off may change the list safely.
    template <typename Visit>
    void ForEachInside(Visit visit) const {
        std::vector<ObjectRef> inside = enemys;
        for (const ObjectRef& enemy : inside)
            if (GameObject* live = enemy.get()) visit(*live);
    }
};

class Magic3PlanSprite : public SpellArea {
public:
    // The marker made last.
    static inline SceneInstance<Magic3PlanSprite> _Instane;
    void Awake() override { _Instane = this; }
};

class Magic4PlanSprite : public SpellArea {
public:
    static inline SceneInstance<Magic4PlanSprite> _Instane;
    void Awake() override { _Instane = this; }
};
