#include "platform/render/RenderRegistry.h"

#include <algorithm>

#include "platform/Engine.h"

RenderRegistry& RenderRegistry::Current() { return Engine::Current().System<RenderRegistry>(); }

void RenderRegistry::Remove(Camera& camera) { std::erase(cameras_, &camera); }
void RenderRegistry::Remove(MeshRenderer& renderer) { std::erase(meshRenderers_, &renderer); }
void RenderRegistry::Remove(ParticleSystem& effect) { std::erase(particleSystems_, &effect); }
