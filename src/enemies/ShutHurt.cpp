/*
 * Passes the negated number to DamageNumber as text.
 */
#include "enemies/ShutHurt.h"

#include <string>

#include "enemies/DamageNumber.h"
#include "platform/GameObject.h"

void ShutHurt::Awake() { _Instance = this; }

void ShutHurt::HurtText(int id) {
    const DamageNumber number{prefabs, offset, canvasTransform};
    // Widened first, since negating the smallest int would overflow.
    number.Show(transform().position(), std::to_string(-static_cast<long long>(id)), true);
}
