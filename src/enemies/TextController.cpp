/*
 * Schedules its removal at the start and rises each frame until then, about 30 units at the
 * default speed.
 */
#include "enemies/TextController.h"

#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/Time.h"

namespace {
constexpr float kLifetimeSeconds = 0.5f;
}  // namespace

void TextController::Start() { Destroy(&gameObject(), kLifetimeSeconds); }

void TextController::Update() { transform().Translate(glm::vec3(0.0f, speed * Time::deltaTime(), 0.0f), Space::Self); }
