/*
 * Scales the turn by frame time, so the spin does not depend on frame rate.
 */
#include "turrets/SphereTR.h"

#include "platform/Time.h"
#include "platform/Transform.h"

void SphereTR::Update() { transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), Speed * Time::deltaTime(), Space::World); }
