/*
 * Shapes progress over time with plain functions that take a time and one parameter. mirrored
 * turns a slow start into a slow end, and bothEnds joins a half-size copy of each, so most curves
 * need only their starting half written down. The shared curves are set at compile time, so other
 * static initialisers may use them, and named() finds a curve by its text name.
 */
#include "engine/action/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTenPercentOvershoot = 1.70158f;
constexpr float kTenPercentOvershootBothEnds = kTenPercentOvershoot * 1.525f;

// An enclosing ease may overshoot, and a negative number has no fractional power.
float power(float time, float rate) {
    return std::pow(std::max(time, 0.0f), rate);
}

float sine(float time, float) {
    return 1 - std::cos(time * kPi / 2);
}

float back(float time, float overshoot) {
    // Dips below zero before it climbs: with an overshoot of 1.70158 it is about -0.1 at time
    // 0.42, and it still reaches 1 at time 1.
    return time * time * ((overshoot + 1) * time - overshoot);
}

float elastic(float time, float period) {
    // At time 1 the swing has shrunk to 2^-10 at most, so the curve may end just off 1; finishing
    // the eased step sets the exact end.
    return 1 - std::exp2(-10 * time) * std::cos(time * 2 * kPi / period);
}

// A drop and three hops under one gravity, each a quarter as high as the one before.
float bounce(float time, float) {
    // The first drop lasts 1 and the hops last 1, 0.5 and 0.25, which makes 2.75. sinceTop is
    // negative while a hop rises. At time 0.5 it goes from 1.375 to -0.125 with halfHop 0.5, which
    // gives about 0.77.
    constexpr float kDropsInAll = 2.75f;
    float sinceTop = time * kDropsInAll;
    float halfHop = 1;
    for (int hop = 0; hop < 3 && sinceTop > halfHop; ++hop) {
        sinceTop -= halfHop * 1.5f;
        halfHop /= 2;
    }
    return 1 - halfHop * halfHop + sinceTop * sinceTop;
}

template <Ease::Curve In>
float mirrored(float time, float parameter) {
    return 1 - In(1 - time, parameter);
}

template <Ease::Curve In>
float bothEnds(float time, float parameter) {
    // Both halves meet at 0.5 because In gives 1 at time 1.
    return time < 0.5f ? In(2 * time, parameter) / 2 : 1 - In(2 - 2 * time, parameter) / 2;
}

}  // namespace

constinit const Ease Ease::linear{[](float time, float) { return time; }};
constinit const Ease Ease::sineIn{sine};
constinit const Ease Ease::sineOut{mirrored<sine>};
constinit const Ease Ease::sineInOut{bothEnds<sine>};
constinit const Ease Ease::backIn{back, kTenPercentOvershoot};
constinit const Ease Ease::backOut{mirrored<back>, kTenPercentOvershoot};
constinit const Ease Ease::backInOut{bothEnds<back>, kTenPercentOvershootBothEnds};
constinit const Ease Ease::bounceOut{bounce};

Ease Ease::in(float rate) {
    return {power, rate};
}

Ease Ease::out(float rate) {
    // The rate must not be zero.
    return {power, 1 / rate};
}

Ease Ease::inOut(float rate) {
    return {bothEnds<power>, rate};
}

Ease Ease::elasticOut(float period) {
    return {elastic, period};
}

std::optional<Ease> Ease::named(std::string_view name) {
    // The "out" here mirrors the power curve and differs from Ease::out(2): at time 0.25 it gives
    // 0.4375, not 0.5. The "step" curve stays at 0 until time reaches 1.
    static const std::pair<std::string_view, Ease> kNames[] = {
        {"linear", linear},
        {"step", Ease([](float time, float) { return std::floor(time); })},
        {"in", in(2)},
        {"out", Ease(mirrored<power>, 2)},
        {"inOut", inOut(2)},
        {"sineIn", sineIn},
        {"sineOut", sineOut},
        {"sineInOut", sineInOut},
        {"backIn", backIn},
        {"backOut", backOut},
        {"backInOut", backInOut},
        {"elasticOut", elasticOut()},
        {"bounceOut", bounceOut},
    };
    for (const auto& [known, curve] : kNames) {
        if (known == name) return curve;
    }
    return std::nullopt;
}

}  // namespace engine
