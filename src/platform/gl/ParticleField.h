// The particles of an effect at its current time, worked out from its settings alone:
// each particle's birth, direction and spin come from a hash of the effect, its cycle
// and its number, so nothing is stored between frames and the picture is the same
// on every run. Particles live in the effect's local space (they follow its object),
// leave the centre in all directions at the start speed, shrink and fade as they age.
#pragma once
#include <vector>

#include "platform/gl/GlMesh.h"

class ParticleSystem;

// More than any effect of the game emits; keeps a mistyped rate from stalling a frame.
constexpr int kMaxParticlesPerEffect = 2000;

// Appends the live particles of the effect as billboard instances: model's last
// column the centre, params (size, spin, softness, 0).
void AppendParticles(const ParticleSystem& effect, std::vector<MeshInstance>& out);
