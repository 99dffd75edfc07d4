/*
 * Runs particle effects: named emitters give birth to particles of defined types, move and age
 * them, and draw them within the scene. A type is defined first, then attached to an emitter with
 * a rate and a time window, and start opens those windows. Each update moves the living, removes
 * the dead and then adds the births due, while draw only reads the result. Types are shared by
 * pointer among the registry, the attachments and the particles, so replacing one leaves what
 * already uses it unchanged. Particles live in the space of the emitter's parent.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "internal.h"

namespace eng {

namespace {
constexpr float kDeg = 3.14159265358979f / 180.f;
float rnd() { return static_cast<float>(random01()); }
}  // namespace

// A type bound to an emitter. Rate is births per second; duration and delay are milliseconds
// counted from the emitter's start. The carry holds the fraction of a birth not yet due.
struct Emitter::Attached {
    std::shared_ptr<ParticleType> type;
    float rate = 0;
    double duration = 0, delay = 0;
    double carry = 0;
};

// The plain pointer is what the loops read; keep owns the same object, so the type outlives its
// redefinition or cleanUp as long as the particle lives.
struct Emitter::Particle {
    const ParticleType* type;
    std::shared_ptr<ParticleType> keep;
    std::size_t picture = 0;
    float x, y;
    float dirX, dirY, speed;
    // Downward speed gathered from weight, kept apart from speed so that speedChange does not act
    // on it.
    float vyWeight = 0;
    float weightAcc = 0;
    float rotation, alpha, scale;
    float r, g, b;
    double age = 0;
    float emitterScale = 1;
};

Emitter::Emitter(std::string id, EmitterOptions o) : options(o), name_(std::move(id)) {
    x = o.x;
    y = o.y;
    this->name = name_;
}

Emitter::~Emitter() = default;

std::size_t Emitter::liveParticles() const { return particles_.size(); }

void Emitter::drawSelf(Renderer& r, const Affine& m, float a) {
    if (!options.showMarker) return;
    const Renderer::Tex* w = r.white();
    r.quad(w, nullptr, m * Affine{1, 0, 0, 1, -6, -1}, 12, 2, {255, 0, 0, 255}, a, Blend::normal);
    r.quad(w, nullptr, m * Affine{1, 0, 0, 1, -1, -6}, 2, 12, {255, 0, 0, 255}, a, Blend::normal);
}

// Particles are placed by the parent's transform, not the emitter's, so moving an emitter leaves
// those already born where they are. Its visibility and alpha still apply to them.
void Emitter::draw(Renderer& r, const Affine& parentToDevice, float parentAlpha) {
    if (!visible || removed()) return;
    float pa = parentAlpha * std::clamp(alpha, 0.f, 1.f);
    if (pa <= 0) return;
    for (auto& p : particles_) {
        const ParticleType& t = *p.type;
        float a = std::clamp(p.alpha, 0.f, 1.f) * pa;
        if (a <= 0) continue;
        float s = p.scale * p.emitterScale;
        float rr = p.rotation * kDeg, cs = std::cos(rr), sn = std::sin(rr);
        float w = t.width * s, h = t.height * s;
        Affine m{cs, sn, -sn, cs, p.x, p.y};
        // The shift is applied inside the rotation, so the picture turns about its anchor: with
        // anchorX 0.5 and a width of 40 it moves 20 to the left first.
        m = m * Affine{1, 0, 0, 1, -t.anchorX * w, -t.anchorY * h};
        const std::string& file = t.pictures.empty() ? std::string() : t.pictures[p.picture];
        const Renderer::Tex* tex = nullptr;
        if (!file.empty() && assetExists(file)) tex = r.picture(file);
        if (!tex) tex = r.placeholder(file.empty() ? "particle" : file, t.width, t.height);
        // Colour changes add up without a limit in update, so they are brought into byte range
        // here, before the cast.
        Color c{static_cast<Uint8>(std::clamp(p.r, 0.f, 255.f)), static_cast<Uint8>(std::clamp(p.g, 0.f, 255.f)),
                static_cast<Uint8>(std::clamp(p.b, 0.f, 255.f)), 255};
        r.quad(tex, nullptr, parentToDevice * m, w, h, c, a, t.blend);
    }
    if (options.showMarker) drawSelf(r, parentToDevice * localTransform(), pa);
}

// An emitter already bearing the name is removed first, along with its particles, so names stay
// unique in the list.
EmitterPtr Particles::createEmitter(const std::string& name, Group& parent, EmitterOptions o) {
    remove(name);
    auto e = std::make_shared<Emitter>(name, o);
    e->setAnchor(0, 0);
    parent.insert(e);
    emitters_.push_back({name, e});
    return e;
}

EmitterPtr Particles::emitter(const std::string& name) const {
    for (auto& e : emitters_)
        if (e.name == name) return e.emitter;
    return nullptr;
}

// Redefining swaps the pointer rather than altering the object: living particles and existing
// attachments keep the old type, and later attach calls get the new one.
void Particles::defineType(const std::string& name, ParticleType t) {
    for (auto& [n, p] : types_)
        if (n == name) {
            p = std::make_shared<ParticleType>(std::move(t));
            return;
        }
    types_.emplace_back(name, std::make_shared<ParticleType>(std::move(t)));
}

EmitterPtr Particles::named(const std::string& name) const {
    EmitterPtr e = emitter(name);
    if (!e) log("No particle emitter named " + name);
    return e;
}

void Particles::attach(const std::string& em, const std::string& type, float rate, double durationMs, double delayMs) {
    auto e = named(em);
    if (!e) return;
    for (auto& [n, p] : types_)
        if (n == type) {
            auto a = std::make_shared<Emitter::Attached>();
            a->type = p;
            a->rate = rate;
            a->duration = durationMs;
            a->delay = delayMs;
            e->attached_.push_back(a);
            return;
        }
    log("No particle type named " + type);
}

// Starting again reopens the windows from now and drops fractions of births, but leaves living
// particles alone.
void Particles::start(const std::string& em) {
    auto e = named(em);
    if (!e) return;
    e->running_ = true;
    e->startMs_ = nowMs();
    for (auto& a : e->attached_) a->carry = 0;
    updating_ = true;
}

// Ends births only; update goes on moving the living until they die.
void Particles::stop(const std::string& em) {
    if (auto e = named(em)) e->running_ = false;
}

void Particles::remove(const std::string& em) {
    for (auto it = emitters_.begin(); it != emitters_.end(); ++it)
        if (it->name == em) {
            // This reference keeps the emitter alive once its list entry is erased, for the
            // clearing below.
            auto e = it->emitter;
            emitters_.erase(it);
            e->particles_.clear();
            e->attached_.clear();
            e->removeSelf();
            return;
        }
}

void Particles::cleanUp() {
    updating_ = false;
    auto list = std::move(emitters_);
    emitters_.clear();
    for (auto& e : list) {
        e.emitter->particles_.clear();
        e.emitter->attached_.clear();
        e.emitter->removeSelf();
    }
    types_.clear();
}

std::size_t Particles::liveParticles() const {
    std::size_t n = 0;
    for (auto& e : emitters_) n += e.emitter->particles_.size();
    return n;
}

static void spawn(Emitter& e, std::vector<Emitter::Particle>& out, const std::shared_ptr<ParticleType>& tp,
                  const EmitterOptions& o, float ex, float ey);

void Particles::update(double now, double dtMs) {
    if (!updating_) return;
    float dt = static_cast<float>(dtMs / 1000.0);
    // What the screen shows, in content units: particles set to die outside it do.
    Bounds screen{-app().offsetX() / app().deviceScale(), -app().offsetY() / app().deviceScale(), 0, 0};
    // With an offset of 100 pixels, a device scale of 2 and a content width of 800, the screen
    // spans -50 to 850.
    screen.xMax = screen.xMin + app().settings().contentWidth + 2 * app().offsetX() / app().deviceScale();
    screen.yMax = screen.yMin + app().settings().contentHeight + 2 * app().offsetY() / app().deviceScale();
    auto list = emitters_;
    for (auto& entry : list) {
        Emitter& e = *entry.emitter;
        // Move and age the living.
        Affine toContent = e.parent() ? e.parent()->contentTransform() : Affine{};
        for (auto& p : e.particles_) {
            const ParticleType& t = *p.type;
            p.age += dtMs;
            // The exponent is the elapsed milliseconds, so the result does not depend on the frame
            // rate. A speedChange of -1 leaves about 37 percent of the speed after one second.
            if (t.speedChange != 0) p.speed *= std::pow(1.f + t.speedChange / 1000.f, static_cast<float>(dtMs));
            p.vyWeight += t.weight * 980.f * p.emitterScale * dt;
            float vx = p.dirX * p.speed, vy = p.dirY * p.speed + p.vyWeight;
            p.x += vx * dt;
            p.y += vy * dt;
            // Degrees run clockwise from up, so motion to the right gives 90. A particle at rest
            // has no direction and turns by turnSpeed instead.
            if (t.alignToMotion && (vx != 0 || vy != 0)) p.rotation = std::atan2(vx, -vy) / kDeg;
            else p.rotation += t.turnSpeed * dt;
            bool fadingOut = t.fadeOutSpeed > 0 && p.age >= t.fadeOutDelay;
            // Fading out takes precedence: a particle still fading in when its delay passes starts
            // to lose alpha at once.
            if (fadingOut) p.alpha -= t.fadeOutSpeed * dt;
            else if (t.fadeInSpeed > 0 && p.alpha < 1) p.alpha = std::min(1.f, p.alpha + t.fadeInSpeed * dt);
            bool out = t.scaleOutDelay >= 0 && p.age >= t.scaleOutDelay;
            p.scale += (out ? t.scaleOutSpeed : t.scaleSpeed) * dt;
            if (t.maxScale > 0 && p.scale > t.maxScale) p.scale = t.maxScale;
            p.r += t.colorChangeR * dt;
            p.g += t.colorChangeG * dt;
            p.b += t.colorChangeB * dt;
            (void)fadingOut;
        }
        e.particles_.erase(std::remove_if(e.particles_.begin(), e.particles_.end(),
                                          [&](const Emitter::Particle& p) {
                                              const ParticleType& t = *p.type;
                                              if (p.age >= t.lifetime) return true;
                                              // Zero alpha kills only once the fade-out has begun;
                                              // otherwise a particle born transparent to fade in
                                              // would die at once.
                                              if (t.fadeOutSpeed > 0 && p.age >= t.fadeOutDelay && p.alpha <= 0)
                                                  return true;
                                              if (p.scale <= 0.001f) return true;
                                              if (t.killOutsideScreen) {
                                                  // Tests the particle's position alone, not its size,
                                                  // so a large picture can vanish while part of it is
                                                  // still in view.
                                                  Point c = toContent.apply({p.x, p.y});
                                                  if (!screen.contains(c.x, c.y)) return true;
                                              }
                                              return false;
                                          }),
                           e.particles_.end());
        if (!e.running_) continue;
        // Births: each kind's rate within its window, the fraction carried to the next frame.
        double t0 = now - dtMs - e.startMs_, t1 = now - e.startMs_;
        bool allEnded = true;
        for (auto& ap : e.attached_) {
            Emitter::Attached& a = *ap;
            // The part of this frame inside the window. With a delay of 100 and a frame from 90 to
            // 106, 6 ms count; at 50 births per second that adds 0.3 to the carry.
            double from = std::max(t0, a.delay), to = std::min(t1, a.delay + a.duration);
            if (t1 < a.delay + a.duration) allEnded = false;
            if (to <= from) continue;
            a.carry += a.rate * (to - from) / 1000.0;
            while (a.carry >= 1 - 1e-9) {  // (whole births land on the frame they are due, whatever the clock reads)
                a.carry -= 1;
                spawn(e, e.particles_, a.type, e.options, e.x, e.y);
            }
        }
        // A window still waiting for its delay counts as not ended. Without attachments the
        // emitter keeps running, so a type attached later has its window counted from the original
        // start.
        if (allEnded && !e.attached_.empty()) {
            if (e.options.loop) {
                e.startMs_ = now;
                for (auto& a : e.attached_) a->carry = 0;
            } else {
                e.running_ = false;
            }
        }
    }
}

// Draws a particle's random values once, at birth. It runs after the living have moved, so a
// newborn is first shown at its starting place with age 0.
static void spawn(Emitter& e, std::vector<Emitter::Particle>& out, const std::shared_ptr<ParticleType>& tp,
                  const EmitterOptions& o, float ex, float ey) {
    (void)e;
    const ParticleType& t = *tp;
    Emitter::Particle p{};
    p.type = tp.get();
    p.keep = tp;
    p.emitterScale = o.scale;
    float h = o.heading * kDeg;
    float hx = std::sin(h), hy = -std::cos(h);  // heading 0 points up, clockwise
    float rad = o.radius * o.scale;
    float ox = 0, oy = 0;
    switch (o.shape) {
        case EmissionShape::point: break;
        case EmissionShape::line: {
            float u = (rnd() * 2 - 1) * rad;  // across the heading
            // Offset at right angles to the heading: for heading 0 it is (u, 0), a level line
            // reaching rad to either side.
            ox = -hy * u;
            oy = hx * u;
            break;
        }
        case EmissionShape::ring: {
            float a = rnd() * 360 * kDeg;
            ox = std::cos(a) * rad;
            oy = std::sin(a) * rad;
            break;
        }
        case EmissionShape::disc: {
            // The square root spreads births evenly over the area; a plain random distance would
            // crowd the centre. A draw of 0.25 lands at half the radius.
            float a = rnd() * 360 * kDeg, d = std::sqrt(rnd()) * rad;
            ox = std::cos(a) * d;
            oy = std::sin(a) * d;
            break;
        }
    }
    p.x = ex + ox;
    p.y = ey + oy;
    // Spread is the full angle, centred on the heading: heading 90 with spread 60 gives 60 to 120.
    float dir = (o.heading + (rnd() - 0.5f) * t.spread) * kDeg;
    p.dirX = std::sin(dir);
    p.dirY = -std::cos(dir);
    p.speed = (t.speed + rnd() * t.speedVariation) * o.scale;
    float rv = rnd() * t.rotationVariation;
    // Rounds down to whole degrees, so a variation of 4 adds 0, 1, 2 or 3.
    if (t.wholeRotation) rv = std::floor(rv);
    p.rotation = t.rotation + rv + (t.rotationAddsHeading ? o.heading : 0);
    // Replaces the rotation worked out above, so the first frame already faces the way of flight.
    if (t.alignToMotion) p.rotation = std::atan2(p.dirX, -p.dirY) / kDeg;
    p.alpha = t.alpha + rnd() * t.alphaVariation;
    p.scale = t.scale + rnd() * t.scaleVariation;
    p.r = t.color.r;
    p.g = t.color.g;
    p.b = t.color.b;
    p.picture =
        t.pictures.size() > 1 ? static_cast<std::size_t>(randomInt(0, static_cast<int>(t.pictures.size()) - 1)) : 0;
    out.push_back(std::move(p));
}

Particles& particles() {
    // Never destroyed: when the process ends through exit() with a screen alive, the scene manager (another
    // static) ends that screen after the other statics are gone, and the screen still removes its emitters here.
    static Particles* p = new Particles;
    return *p;
}

}  // namespace eng
