/*
 * Recomputes an effect's living particles from its clock and settings on each call.
 * AppendParticles works out which emission cycles can still have particles alive, then which burst
 * and steady births in them matter. AppendOne drops the candidates that are unborn or expired and
 * derives the rest from a hash seed, so a particle keeps its random values from frame to frame
 * without being stored.
 */
#include "platform/gl/ParticleField.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace {

// A well-mixed 32-bit hash (lowbias32), turned into [0, 1).
uint32_t Mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

float Unit(uint32_t& state) {
    // Only the top 24 bits are kept: a float holds them exactly, so the result cannot round up to
    // 1.
    state = Mix(state + 0x9e3779b9U);
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

glm::vec3 RandomDirection(uint32_t& state) {
    // A uniform height plus a uniform angle spreads directions evenly over the sphere, without
    // crowding at the poles.
    float z = Unit(state) * 2.0f - 1.0f;
    float angle = Unit(state) * glm::two_pi<float>();
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), z, r * std::sin(angle)};
}

struct Birth {
    int cycle;
    int index;
    float time;  // seconds since Play
};

void AppendOne(const ParticleSystem& effect, const Birth& birth, float now, std::vector<MeshInstance>& out) {
    const auto& m = effect.main();
    float age = now - birth.time;
    if (age < 0.0f || age >= m.startLifetime) return;
    uint32_t state = Mix(effect.slot().index * 7919u + static_cast<uint32_t>(birth.cycle) * 104729u +
                         static_cast<uint32_t>(birth.index));
    float life = age / m.startLifetime;
    // Fast at first, easing out, as sparks and dust do.
    float travelled = m.startSpeed * m.startLifetime * (1.0f - (1.0f - life) * (1.0f - life)) * 0.5f;
    // With speed 4 and lifetime 2, travelled is 3 at half life and 4 at the end; each particle
    // covers 60 to 100 percent of that.
    glm::vec3 local = RandomDirection(state) * travelled * (0.6f + 0.4f * Unit(state));
    MeshInstance p;
    p.model[3] = glm::vec4(effect.gameObject().transform().TransformPoint(local), 1.0f);
    p.color = m.startColor;
    p.color.w *= 1.0f - life * life;
    float size = m.startSize * (0.7f + 0.6f * Unit(state)) * (1.0f - 0.5f * life);
    p.params = {size, Unit(state) * glm::two_pi<float>(), 0.6f, 0.0f};
    out.push_back(p);
}

}  // namespace

void AppendParticles(const ParticleSystem& effect, std::vector<MeshInstance>& out) {
    const auto& m = effect.main();
    if (!effect.isPlaying() || m.startLifetime <= 0.0f || m.duration <= 0.0f) return;
    float now = effect.time();
    int lastCycle = static_cast<int>(std::floor(now / m.duration));
    // Particles may outlive their cycle: with duration 1, lifetime 2.5 and now 5.2, cycles 2 to 5
    // are visited, as those born after 2.7 are still alive.
    int firstCycle = std::max(0, static_cast<int>(std::floor((now - m.startLifetime) / m.duration)));
    if (!m.loop) lastCycle = firstCycle = 0;
    float rate = std::max(0.0f, effect.emission().rateOverTime);
    // The limit counts from what is already in the list, so earlier effects do not use up this
    // one's share.
    size_t limit = out.size() + kMaxParticlesPerEffect;
    for (int cycle = firstCycle; cycle <= lastCycle && out.size() < limit; ++cycle) {
        float start = static_cast<float>(cycle) * m.duration;
        for (int i = 0; i < effect.emission().burstCount && out.size() < limit; ++i) AppendOne(effect, {cycle, i, start}, now, out);
        // Steady emission: the k-th particle of a cycle is born k / rate seconds into it.
        int first = std::max(0, static_cast<int>(std::floor((now - m.startLifetime - start) * rate)));
        // At rate 10 and 0.35 seconds into the cycle this is 4, for births at 0, 0.1, 0.2 and 0.3.
        // A rate of 0 gives 0, so the loop never divides by it.
        int last = static_cast<int>(std::ceil(std::min(now - start, m.duration) * rate));
        // Steady particles are numbered after the burst ones so that the two kinds do not share
        // seeds.
        for (int k = first; k < last && out.size() < limit; ++k)
            AppendOne(effect, {cycle, effect.emission().burstCount + k, start + static_cast<float>(k) / rate}, now, out);
    }
}
