/*
 * Draws particle effects without storing any particle. Starting a play notes the time and a fresh
 * seed; drawing works out from the effect's age which particle numbers can be alive, and rebuilds
 * each one from lots drawn from the seed and its number. Stopping merely shortens the stream, so
 * particles already born carry on unchanged.
 */
#include "engine/animation/Particles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/Numbers.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace Tarnvale {
namespace {

// Numbers the plays, so that no two look alike and none touches the game's dice.
struct PlayCount {
    std::uint64_t plays = 0;
};

// The lots of one particle: the same ones, in the same order, whenever it is drawn.
class Lots {
public:
    // The play fills the upper half and the particle number the lower, so plays share no starting
    // state as long as numbers stay below 2^32.
    Lots(std::uint64_t seed, std::int64_t number) : state((seed << 32) + static_cast<std::uint64_t>(number)) {}

    float Within(ParticleOptions::Range range) { return Lerp(range.min, range.max, Fraction()); }
    float Around(float middle, float width) { return middle + (Fraction() - 0.5f) * width; }

    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(Next() % choices.size())];
    }

private:
    // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but stays below
    // 1.
    float Fraction() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    std::uint64_t state;
};

template <class T>
T AlongStops(const std::vector<T>& stops, float fraction) {
    // With four stops, a fraction of 0.5 gives place 1.5, halfway between the second and third. At
    // 1 the index is the last stop, and the min below keeps its neighbour inside the list. The
    // list must not be empty.
    const float place = fraction * static_cast<float>(stops.size() - 1);
    const auto index = Saturate<std::size_t>(place);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
}

Vec2 FreeFlight(const ParticleOptions& options, Lots& lots, float age) {
    const Vec2 birthplace{lots.Around(0, options.area.x), lots.Around(0, options.area.y)};
    const float angle = Radians(lots.Around(options.direction, options.spread));
    // The distance covered per unit of starting speed as drag eats it away: with a drag of 2 it is
    // about 0.43 after one second and approaches 0.5. Without drag it is simply the age.
    const float coasted = options.drag > 0 ? (1 - std::exp(-options.drag * age)) / options.drag : age;
    // The canvas's y grows downwards, so an angle of 0 points up and 90 degrees points right.
    const Vec2 thrown = Vec2{std::sin(angle), -std::cos(angle)} * (lots.Within(options.speed) * coasted);
    return birthplace + thrown + Vec2{0, options.gravity * age * age / 2};
}

}  // namespace

Particles::Particles(ParticleOptions options) : options(std::move(options)) {
    // The parameter has been moved from and hides the member, so the checks go through this
    // reference.
    const ParticleOptions& kept = this->options;
    if (kept.pictures.empty() || kept.colors.empty() || kept.scaleOverLife.empty() || kept.tintOverLife.empty()) {
        throw std::invalid_argument("Particles need a picture, a colour, a scale and a tint");
    }
    for (const std::string& path : kept.pictures) sprites.push_back(Sprite::Load(path));
}

void Particles::Play() {
    for (Particles* effect : GetObject().FindAllBelow<Particles>()) effect->Begin();
}

void Particles::Stop() {
    for (Particles* effect : GetObject().FindAllBelow<Particles>()) {
        // Taking the smaller value makes a second Stop harmless and turns an endless stream into a
        // finite one.
        if (effect->startedAt) effect->streamLength = std::min(effect->streamLength, effect->Age());
    }
}

bool Particles::IsAlive() const {
    return HasParticles() || std::ranges::any_of(GetObject().FindAllBelow<Particles>(), &Particles::HasParticles);
}

void Particles::OnEnabled() {
    if (options.playsWhenEnabled) Begin();
}

void Particles::Begin() {
    startedAt = Frame::Time();
    seed = ++Slot<PlayCount>().plays;
    const double length = options.loops ? std::numeric_limits<double>::infinity() : options.duration;
    streamLength = options.rate > 0 ? length : 0;
}

double Particles::Age() const {
    return Frame::Time() - *startedAt;
}

bool Particles::HasParticles() const {
    // The last particle is born no later than the stream's end: a stream of 1 second with
    // lifetimes of up to 2 is over after 3.
    return startedAt && Age() < streamLength + StartLifetime();
}

void Particles::Draw(DrawList& list, const Placement& placement) {
    // A flat placement cannot be inverted, which the goal below needs.
    if (!HasParticles() || placement.toCanvas.IsFlat()) return;
    std::optional<Vec2> goal;
    if (target) goal = placement.toCanvas.Inverse()(target->CanvasRect().Center());

    const double age = Age();
    if (age < StartLifetime()) {
        for (int number = 0; number < options.burst; ++number) DrawParticle(list, placement, goal, number, age);
    }
    const auto bornBy = [this](double time) {
        // Stream particle k is born at k / rate, so rounding up counts those born before the given
        // time. At rate 10, with lifetimes up to 0.5 and an age of 2, the loop below runs from 15
        // to 19.
        return Saturate<std::int64_t>(std::ceil(std::clamp(time, 0.0, streamLength) * options.rate));
    };
    for (std::int64_t number = bornBy(age - StartLifetime()), end = bornBy(age); number < end; ++number) {
        // Stream numbers follow on from the burst's, so the two share no lots.
        DrawParticle(list, placement, goal, options.burst + number, age - static_cast<double>(number) / options.rate);
    }
}

void Particles::DrawParticle(DrawList& list, const Placement& placement, std::optional<Vec2> goal, std::int64_t number,
                             double age) const {
    // The lots must be drawn in the same order in every frame, whatever the age; a draw that
    // depended on the age would shift all later ones and make the particle jump.
    Lots lots(seed, number);
    const float lived = Clamp01(age / lots.Within(options.lifetime));
    const Sprite sprite = lots.OneOf(sprites);
    if (lived == 1 || !sprite) return;

    const auto seconds = static_cast<float>(age);
    Vec2 position = placement.size * 0.5f + FreeFlight(options, lots, seconds);
    // The pull is weak at first: halfway through its life the particle is only an eighth of the
    // way over to the goal.
    if (goal) position = Lerp(position, *goal, Progress(Ease::InCubic, lived));
    const float startRotation = lots.Within(options.rotation);
    const float rotation = startRotation + lots.Within(options.spin) * seconds;
    const Vec2 size = sprite->size;
    // The size is a width: 48 on a picture 96 wide gives a scale of 0.5, and the height follows in
    // proportion.
    const float scale = lots.Within(options.size) * AlongStops(options.scaleOverLife, lived) / size.x;
    const Color tint = color * lots.OneOf(options.colors) * AlongStops(options.tintOverLife, lived);

    list.AddPicture(placement.toCanvas * Affine::From(position, rotation, {scale, scale}),
                    {-size.x / 2, -size.y / 2, size.x, size.y}, *sprite, tint.WithAlpha(tint.a * placement.alpha),
                    false, options.glows ? Blend::Add : Blend::Cover);
}

}  // namespace Tarnvale
