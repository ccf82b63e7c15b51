/*
 * Hands over the object's position on enabling, then after a frame's Update pass.
 */
#include "platform/AudioListener.h"

#include "platform/Engine.h"

void AudioListener::OnEnable() { MoveListener(); }

void AudioListener::LateUpdate() { MoveListener(); }

void AudioListener::MoveListener() { Engine::Current().audio().SetListener(transform().position()); }
