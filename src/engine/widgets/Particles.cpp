/*
 * Runs bursts of particles and flocks of pictures that fly from one place to another. play() and
 * fly() draw all random values up front; after that update() only advances ages, and draw()
 * derives each position from the age. Both resume updates, and update() pauses them once nothing
 * is left, so new ways of adding work must resume them too. A loop is a stored burst that is
 * handed to play() again each period.
 */
#include "engine/widgets/Particles.h"

#include "base/Random.h"
#include "engine/draw/Shapes.h"
#include "engine/scene/Engine.h"

namespace pellow {
namespace {

constexpr float ShortestLife = 0.7F;
/// The share of its life over which a particle fades away.
constexpr float FadeShare = 0.35F;
/// The share of a flight spent spilling out.
constexpr float SpillShare = 0.35F;
// Drag is a divisor in Particle::draw(), so play() raises it to at least this.
constexpr float MinDrag = 0.01F;

float secondsOf(Seconds length) {
    return static_cast<float>(length.count());
}

// Quick at first and slow at the end: halfway through the time, 0.875 of the way is done.
float easeOut(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

}  // namespace

Burst Burst::stars(Vec2 origin, Color color) {
    return {.count = 6,
            .shape = ParticleShape::Star,
            .colors = {color},
            .origin = origin,
            .speed = {160, 420},
            .size = {20, 40},
            .life = 0.55s};
}

Burst Burst::firework(Vec2 origin, std::vector<Color> colors) {
    return {.count = 48,
            .colors = std::move(colors),
            .origin = origin,
            .speed = {350, 950},
            .size = {10, 22},
            .gravity = 420,
            .drag = 3,
            .life = 1.3s};
}

// Pieces start on a line as wide as the area, 30 above its top edge, and head within 60 degrees of
// straight down. The last sets out just before 1.2 s.
Burst Burst::confetti(const Rect& area, std::vector<Color> colors) {
    return {.count = 110,
            .shape = ParticleShape::Confetti,
            .colors = std::move(colors),
            .origin = area.pointAt({0.5, 1}) + Vec2{0, 30},
            .area = {area.width, 0},
            .direction = -90,
            .spread = 120,
            .speed = {100, 800},
            .size = {26, 38},
            .spin = 320,
            .gravity = 760,
            .drag = 1.5F,
            .life = 3.4s,
            .duration = 1.2s,
            .shrink = false};
}

Particles& Particles::play(const Burst& burst) {
    // One value from the game's generator seeds a local one, whatever the number of particles.
    Random random(gameRandom().next());
    const auto around = [&](float width) { return random.range(-width / 2, width / 2); };
    for (int i = 0; i < burst.count; ++i) {
        const float heading = burst.direction + around(burst.spread);
        // Colours are dealt out in turn. Spin is doubled because around() halves its width, so 320
        // gives -320 to 320. A negative age delays the start: with 110 particles over 1.2 s,
        // number 55 begins at -0.6.
        particles_.push_back({.shape = burst.shape,
                              .picture = burst.picture,
                              .color = burst.colors.empty() ? Color::White : burst.colors[i % burst.colors.size()],
                              .origin = burst.origin + Vec2{around(burst.area.x), around(burst.area.y)},
                              .velocity = direction(heading) * random.range(burst.speed.low, burst.speed.high),
                              .size = random.range(burst.size.low, burst.size.high),
                              .angle = burst.spin != 0 ? around(360) : 0,
                              .spin = around(2 * burst.spin),
                              .gravity = burst.gravity,
                              .drag = std::max(burst.drag, MinDrag),
                              .life = secondsOf(burst.life) * random.range(ShortestLife, 1.0F),
                              .age = -secondsOf(burst.duration * i / burst.count),
                              .shrink = burst.shrink});
    }
    resumeUpdates();
    changed();
    return *this;
}

Particles& Particles::loop(Burst burst, Seconds period) {
    loop_ = Loop{std::move(burst), period};
    // Plays the stored copy, as the argument has been moved from.
    return play(loop_->burst);
}

Particles& Particles::fly(Flight flight) {
    Random random(gameRandom().next());
    Flock& flock = flights_.emplace_back(Flock{std::move(flight)});
    for (int i = 0; i < flock.flight.count; ++i) {
        const Vec2 heading = direction(random.range(0.0F, 360.0F));
        // Each picture gets its own spill, between 0.35 and 1 times the scatter, which draw()
        // looks up by index.
        flock.spills.push_back(heading * flock.flight.scatter * random.range(0.35F, 1.0F));
    }
    resumeUpdates();
    return *this;
}

void Particles::clear() {
    // Has to be asked before the lists are emptied. Updates are not paused here; the next update()
    // finds nothing playing and does so.
    if (isPlaying()) {
        changed();
    }
    particles_.clear();
    flights_.clear();
    loop_.reset();
}

void Particles::update() {
    // Checked before expired particles are removed, so the frame that loses the last one is still
    // redrawn. A loop waiting between bursts asks for no redraw.
    if (!particles_.empty() || !flights_.empty()) {
        std::optional<Engine::AmbientChanges> ambient;
        if (ambient_) {
            ambient.emplace(engine());
        }
        changed();
    }
    const float step = engine().deltaTime();
    for (Particle& particle : particles_) {
        particle.age += step;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Comes after the ages have advanced, so fresh particles are not aged by this step. The loop's
    // age restarts at zero, which allows one burst per update at most.
    if (loop_ && (loop_->age += Seconds(step)) >= loop_->period) {
        loop_->age = {};
        play(loop_->burst);
    }
    advanceFlights(Seconds(step));
    // A board holds one for each dot, all at rest but for a moment.
    if (!isPlaying()) {
        pauseUpdates();
    }
}

void Particles::advanceFlights(Seconds step) {
    // Reports are collected first, as a listener may start or clear flights.
    std::vector<Callback<>> reports;
    for (Flock& flock : flights_) {
        const Flight& flight = flock.flight;
        flock.age += step;
        // Pictures arrive in index order, and a long frame may land several at once. With a
        // duration of 0.9 s and an interval of 0.05 s, index 3 arrives at 1.05 s.
        for (; flock.arrived < flight.count && flock.progress(flock.arrived) >= 1; ++flock.arrived) {
            if (flock.arrived == 0) {
                reports.push_back(flight.onFirst);
            }
            reports.push_back(flight.onEach);
        }
        if (flock.arrived >= flight.count) {
            reports.push_back(flight.onLast);
        }
    }
    // Finished flocks go before the reports run, so a listener no longer sees them in isPlaying().
    // The reports are copies and outlive their flock.
    std::erase_if(flights_, [](const Flock& flock) { return flock.arrived >= flock.flight.count; });
    for (const auto& report : reports) {
        guarded("an arrival", report);
    }
}

void Particles::draw(Canvas& canvas) const {
    for (const Particle& particle : particles_) {
        if (particle.age >= 0) {
            particle.draw(canvas);
        }
    }
    if (!flights_.empty()) {
        // Flights are given in world space, so the node's own transform is undone. Bursts are
        // drawn before this, as they are in the node's space.
        canvas.transform(node().worldTransform().inverse());
        for (const Flock& flock : flights_) {
            flock.draw(canvas);
        }
    }
}

void Particles::Particle::draw(Canvas& canvas) const {
    // The exact path under gravity and drag, so that it does not depend on the frame rate.
    const Vec2 terminal{0, -gravity / drag};
    const Vec2 position = origin + terminal * age + (velocity - terminal) * ((1 - std::exp(-drag * age)) / drag);
    // Stays at 1 until the last 35% of the life. At 0.825 of the life it is 0.5, and a shrinking
    // particle then has 0.65 of its size.
    const float left = std::min((1 - age / life) / FadeShare, 1.0F);
    const float shown = shrink ? size * lerp(0.3F, 1, left) : size;

    const auto saved = canvas.save();
    canvas.transform(Transform::of(position, {1, 1}, angle + spin * age));
    canvas.fade(left);
    if (picture) {
        canvas.picture(picture, Rect::around({}, picture.size() * (shown / picture.size().x)), {color});
    } else if (shape == ParticleShape::Confetti) {
        // The height swings between 0.3 and 1 times its full value, which looks like paper turning
        // over.
        const float tumble = 0.65F + 0.35F * std::cos(angle + 9 * age);
        canvas.fillRect(Rect::around({}, {shown, 0.45F * shown * tumble}), color, 0.14F * shown);
    } else if (shape == ParticleShape::Star) {
        canvas.fillStar({}, shown / 2, color);
    } else {
        canvas.fillCircle({}, shown / 2, color);
    }
}

float Particles::Flock::progress(int index) const {
    // Below 0 until this picture's turn comes. The floor of 1 ms avoids a division by zero.
    return static_cast<float>((age - flight.interval * index) / std::max<Seconds>(flight.duration, 1ms));
}

void Particles::Flock::draw(Canvas& canvas) const {
    // Runs backwards so that earlier pictures lie on top, and stops at `arrived` to leave out
    // those that have landed.
    for (int i = flight.count - 1; i >= arrived; --i) {
        const float gone = progress(i);
        const float spill = easeOut(std::clamp(gone / SpillShare, 0.0F, 1.0F));
        // Travel begins once the spill is over, and squaring it makes the picture speed up: at
        // 0.675 of the flight, travel is 0.5 and a quarter of the way is covered.
        const float travel = std::max((gone - SpillShare) / (1 - SpillShare), 0.0F);
        const Vec2 position = lerp(flight.from + spills[i] * spill, flight.to, travel * travel);
        const float side = flight.size * spill * lerp(1, 0.8F, travel);
        canvas.picture(flight.picture, Rect::around(position, {side, side}));
    }
}

}  // namespace pellow
