#pragma once
// The particle package: named emitters placed in the display list and named particle types attached to them.
// Units: rates in births a second; times in ms; speeds in content units a second; angles in degrees, heading 0 up,
// clockwise. Random values come from the run's seed (--seed).

#include <memory>
#include <string>
#include <vector>

#include "engine/Display.h"

namespace eng {

enum class EmissionShape { point, line, ring, disc };

struct ParticleType {
    std::vector<std::string> pictures{};  // one is picked at random per particle
    float width = 32, height = 32;
    float anchorX = 0.5f, anchorY = 0.5f;  // the picture's pivot, as a fraction of its size
    Blend blend = Blend::normal;
    Color color{255, 255, 255, 255};                             // tint at birth
    float colorChangeR = 0, colorChangeG = 0, colorChangeB = 0;  // tint change, 0..255 units a second

    float speed = 0, speedVariation = 0;  // base plus a random share of the variation
    float speedChange = 0;                // the speed changes by speedChange x itself a second
    float weight = 0;                     // downward pull of 980 x weight units/s^2 (negative pulls up)
    float spread = 0;                     // directions scattered over this many degrees about the heading

    float rotation = 0, rotationVariation = 0;
    bool wholeRotation = false;  // the random part is a whole number of degrees
    bool rotationAddsHeading = false;
    float turnSpeed = 0;         // degrees a second
    bool alignToMotion = false;  // the picture points along its path (its top ahead)

    float alpha = 1, alphaVariation = 0;  // start opacity (may exceed 1; never shown above 1)
    float fadeInSpeed = 0;                // opacity a second, up to 1
    float fadeOutSpeed = 0;               // opacity a second, from fadeOutDelay on
    double fadeOutDelay = 0;

    float scale = 1, scaleVariation = 0;
    float scaleSpeed = 0;       // scale a second
    float scaleOutSpeed = 0;    // replaces scaleSpeed from scaleOutDelay on (negative shrinks)
    double scaleOutDelay = -1;  // < 0: never
    float maxScale = 0;         // > 0: the scale grows no further than this

    double lifetime = 1000;
    bool killOutsideScreen = false;
};

class Emitter;
using EmitterPtr = std::shared_ptr<Emitter>;

struct EmitterOptions {
    float x = 0, y = 0;
    float heading = 0;
    bool loop = false;
    EmissionShape shape = EmissionShape::point;
    float radius = 0;
    float scale = 1;          // multiplies the radius, speeds, weight and each particle's scale
    bool showMarker = false;  // a small cross at the emitter, for debugging
};

// An emitter is a display object: where it stands in its group is where its particles are drawn. Particles move in
// the coordinates of the emitter's group.
class Emitter : public DisplayObject {
public:
    Emitter(std::string id, EmitterOptions o);
    ~Emitter() override;
    const std::string& emitterName() const { return name_; }
    EmitterOptions options;
    std::size_t liveParticles() const;
    bool running() const { return running_; }
    struct Attached;  // engine side
    struct Particle;

protected:
    void drawSelf(Renderer& r, const Affine& toDevice, float alpha) override;
    void draw(Renderer& r, const Affine& parentToDevice, float parentAlpha) override;

private:
    friend class Particles;
    std::string name_;
    bool running_ = false;
    double startMs_ = 0;
    std::vector<std::shared_ptr<Attached>> attached_;
    std::vector<Particle> particles_;
};

class Particles {
public:
    // Attaching, starting or stopping by a name that no emitter (or type) has prints a console line and does
    // nothing.
    // Creates an emitter (replacing one of the same name) and inserts it into `parent` on top.
    EmitterPtr createEmitter(const std::string& name, Group& parent, EmitterOptions o);
    EmitterPtr emitter(const std::string& name) const;
    void defineType(const std::string& name, ParticleType t);
    // Attaches a type: `rate` births a second for durationMs after delayMs from the emitter's start. Fractional
    // births carry over from frame to frame.
    void attach(const std::string& emitter, const std::string& type, float rate, double durationMs, double delayMs);
    // Starts an emitter (again from its beginning) and the per-frame update.
    void start(const std::string& emitter);
    // Stops emitting; live particles go on to their end.
    void stop(const std::string& emitter);
    // Removes one emitter and its particles.
    void remove(const std::string& emitter);
    void startUpdates() { updating_ = true; }
    bool updating() const { return updating_; }
    // The full clean-up: stops the update, deletes every particle, type and emitter. Harmless when empty.
    void cleanUp();
    std::size_t liveParticles() const;

    // Engine side: advances everything by one frame.
    void update(double nowMs, double dtMs);

private:
    EmitterPtr named(const std::string& name) const;  // the emitter, or a console line
    struct Entry {
        std::string name;
        EmitterPtr emitter;
    };
    std::vector<Entry> emitters_;
    std::vector<std::pair<std::string, std::shared_ptr<ParticleType>>> types_;
    bool updating_ = false;
};

Particles& particles();

}  // namespace eng
