#pragma once

#include <optional>
#include <vector>

#include "base/Callback.h"
#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Time.h"
#include "engine/draw/Picture.h"
#include "engine/scene/Component.h"

namespace pellow {

enum class ParticleShape { Circle, Star, Confetti };

/// Particles thrown out from a place. Each takes a value at random from every range.
struct Burst {
    struct Range {
        float low = 0;
        float high = 0;
    };

    int count = 16;
    ParticleShape shape = ParticleShape::Circle;
    /// Shown in place of the shape, tinted by the colours.
    Picture picture;
    std::vector<Color> colors{Color::White};
    /// The middle and the size of the area they start in, in the node's space.
    Vec2 origin;
    Vec2 area;
    /// They set out within a fan `spread` degrees wide around `direction`, where 90 is up.
    float direction = 90;
    float spread = 360;
    Range speed{200, 600};
    Range size{14, 28};
    /// Degrees a second, either way round.
    float spin = 180;
    /// The pull downward, in units a second squared.
    float gravity = 0;
    /// How quickly the air slows them; they end up falling at `gravity / drag`.
    float drag = 2;
    /// Each lives between 70% of this and all of it.
    Seconds life = 0.8s;
    /// They set out one by one over this time.
    Seconds duration{};
    /// Whether they dwindle at the end as well as fade.
    bool shrink = true;

    /// Small stars around a point.
    static Burst stars(Vec2 origin, Color color);
    /// A round shower of sparks.
    static Burst firework(Vec2 origin, std::vector<Color> colors);
    /// Paper that flutters down through a rectangle from its top edge.
    static Burst confetti(const Rect& area, std::vector<Color> colors);
};

/// Pictures, such as coins, that spill out at one place and then fly to another one by one.
struct Flight {
    Picture picture;
    int count = 10;
    /// In world space.
    Vec2 from;
    Vec2 to;
    float size = 80;
    /// How far they spill.
    float scatter = 150;
    /// The time each takes, and the time between two.
    Seconds duration = 0.9s;
    Seconds interval = 0.05s;
    /// At each arrival, in this order. With nothing to fly, only `onLast` is called, on the next frame.
    Callback<> onFirst;
    Callback<> onEach;
    Callback<> onLast;
};

/// Plays bursts and flights over its node. They run on game time, whether or not anything is drawn.
class Particles : public Component {
public:
    Particles& play(const Burst& burst);
    /// Plays the burst now and again every `period`, until stopped.
    Particles& loop(Burst burst, Seconds period);
    Particles& fly(Flight flight);

    /// Ends the loop and lets what is in the air finish.
    void stop() { loop_.reset(); }
    /// Removes everything at once. Flights report no more arrivals.
    void clear();
    bool isPlaying() const { return loop_ || !particles_.empty() || !flights_.empty(); }
    /// Whether their motion is ambient, which a window may draw at a lower rate: for those that go on where nobody can
    /// follow every frame, such as beneath a dialog's scrim.
    void setAmbient(bool ambient) { ambient_ = ambient; }

    void draw(Canvas& canvas) const override;

private:
    struct Particle {
        ParticleShape shape;
        Picture picture;
        Color color;
        Vec2 origin;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float gravity;
        float drag;
        float life;
        /// Negative until it sets out.
        float age;
        bool shrink;

        void draw(Canvas& canvas) const;
    };

    struct Flock {
        Flight flight;
        /// Where each spills to, from the start.
        std::vector<Vec2> spills;
        Seconds age{};
        int arrived = 0;

        /// How much of its way one has gone.
        float progress(int index) const;
        void draw(Canvas& canvas) const;
    };

    struct Loop {
        Burst burst;
        Seconds period;
        Seconds age{};
    };

    void update() override;
    void advanceFlights(Seconds step);

    std::vector<Particle> particles_;
    std::vector<Flock> flights_;
    std::optional<Loop> loop_;
    bool ambient_ = false;
};

}  // namespace pellow
