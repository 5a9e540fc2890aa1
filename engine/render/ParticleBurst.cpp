/*
 * Simulates and draws short-lived particles. Play appends a burst and wakes Update, which moves
 * and ages the particles, removes the expired ones and starts the next burst when repeating.
 * AddDrawing derives size and colour from age alone, so particles store neither. Positions are in
 * world space, so a burst does not follow its object in x and y.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

THC_REGISTER_COMPONENT(ParticleBurst)

void ParticleBurst::Start() {
    if (playOnAwake) Play();
}

void ParticleBurst::Stop() {
    particles_.clear();
    repeating_ = false;
}

void ParticleBurst::Play() {
    repeating_ = repeatEvery > 0;
    sinceBurst_ = 0;
    Pcg32& rng = Random::Cosmetic();
    Vec2 origin = transform().position().XY();
    for (int i = 0; i < count; ++i) {
        // Angle 90 with a spread of 40 gives directions from 70 to 110 degrees.
        float a = (angle + rng.Range(-0.5f, 0.5f) * spreadAngle) * kDeg2Rad;
        // Variation only slows: speed 3 with 0.3 gives 2.1 to 3.
        float v = speed * (1 - rng.Range(0.f, Clamp01(speedVariation)));
        particles_.push_back({origin, {std::cos(a) * v, std::sin(a) * v}, 0});
    }
    WakeUpdate();
}

void ParticleBurst::Update() {
    // An idle burst waits for Play(); its clock only counts between repeats.
    if (particles_.empty() && !repeating_) {
        SleepUpdate();
        return;
    }
    float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    sinceBurst_ += dt;
    // Play resets the clock and adds to the particles still alive, so bursts overlap when lifetime
    // exceeds repeatEvery.
    if (repeating_ && sinceBurst_ >= repeatEvery) Play();
}

void ParticleBurst::AddDrawing(DrawList& list, const CameraView& view) {
    if (particles_.empty()) return;
    uint64_t key = SortKey();
    float z = transform().position().z;
    for (const Particle& p : particles_) {
        // A lifetime of zero counts as fully aged, which avoids dividing by it.
        float t = lifetime > 0 ? Clamp01(p.age / lifetime) : 1;
        float size = Lerp(startSize, endSize, t) * view.pixelsPerUnit;
        Color c = Color::Lerp(startColor, endColor, t);
        if (size <= 0 || c.a <= 0) continue;
        Vec2 at = view.ToPixels({p.position, z});
        if (sprite) {
            // The sprite's longer side spans `size`.
            Vec2 units = sprite->size() / sprite->pixelsPerUnit();
            // A 2 x 1 unit sprite at size 10 gets f = 5, so it covers 10 x 5 pixels. The tiny
            // floor prevents division by zero.
            float f = size / std::max({units.x, units.y, 1e-6f});
            // The y axis is negated because world y points up and screen y down.
            AddSpriteQuad(list, *sprite, {{f, 0}, {0, -f}, at}, c, false, false, key);
        } else {
            float h = size / 2;
            Vec2 corners[4] = {at + Vec2{-h, -h}, at + Vec2{h, -h}, at + Vec2{h, h}, at + Vec2{-h, h}};
            list.Quad(nullptr, {}, corners, c, key);
        }
    }
}

}  // namespace engine
