// A small singleton of the battle scene: the first one registers, a second one
// removes its own object. Nothing reads it.
#pragma once
#include "common/SceneInstance.h"
#include "platform/Component.h"

class GunManager : public Component {
public:
    static inline SceneInstance<GunManager> _Instance;

    void Awake() override;
};
