#pragma once
// A burst of sprites flying out from the object: Play() throws `count`
// particles at once, each in a direction inside the spread around `angle`,
// at `speed` (less up to speedVariation of it), living `lifetime` seconds
// while size and colour change from start to end. Drawn like sprites; the
// randomness is cosmetic and never touches the game's draws.
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleBurst : public Renderer {
    THC_COMPONENT(ParticleBurst, Renderer)
  public:
    std::shared_ptr<Sprite> sprite;  // none: plain squares
    int count = 20;
    float speed = 3;                         // world units a second
    float speedVariation = 0.3f;             // 0..1
    float angle = 90;                        // degrees, 0 is +x, 90 is up
    float spreadAngle = 360;                 // degrees
    float lifetime = 1;                      // seconds
    float gravity = 0;                       // world units a second squared, downwards
    float startSize = 0.3f, endSize = 0.1f;  // world units
    Color startColor = Color::White(), endColor{1, 1, 1, 0};
    bool playOnAwake = false;
    // Seconds between bursts once playing; 0 bursts once.
    float repeatEvery = 0;

    void Play();
    // Clears the particles and ends any repeating.
    void Stop();
    bool isPlaying() const { return !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }

    void AddDrawing(DrawList& list, const CameraView& view) override;

    static void Reflect(TypeBuilder<ParticleBurst>& t) {
        t.Field("sprite", &ParticleBurst::sprite)
            .Field("count", &ParticleBurst::count)
            .Field("speed", &ParticleBurst::speed)
            .Field("speedVariation", &ParticleBurst::speedVariation)
            .Field("angle", &ParticleBurst::angle)
            .Field("spreadAngle", &ParticleBurst::spreadAngle)
            .Field("lifetime", &ParticleBurst::lifetime)
            .Field("gravity", &ParticleBurst::gravity)
            .Field("startSize", &ParticleBurst::startSize)
            .Field("endSize", &ParticleBurst::endSize)
            .Field("startColor", &ParticleBurst::startColor)
            .Field("endColor", &ParticleBurst::endColor)
            .Field("playOnAwake", &ParticleBurst::playOnAwake)
            .Field("repeatEvery", &ParticleBurst::repeatEvery);
    }

  protected:
    void Start() override;
    void Update() override;

  private:
    struct Particle {
        Vec2 position, velocity;
        float age;
    };
    std::vector<Particle> particles_;
    bool repeating_ = false;
    float sinceBurst_ = 0;
};

}  // namespace engine
