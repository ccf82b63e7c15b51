/*
 * Registers the first instance; a later one destroys its whole object, not just the component.
 */
#include "turrets/GunManager.h"

#include "platform/GameObject.h"
#include "platform/Template.h"

void GunManager::Awake() {
    if (!_Instance) {
        _Instance = this;
        return;
    }
    if (!_Instance.Is(this)) Destroy(&gameObject());
}
