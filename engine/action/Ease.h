// Easing curves: each maps the share of the time that has passed to the share of the way gone.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

class Ease {
public:
    using Curve = float (*)(float time, float parameter);

    constexpr Ease(Curve curve, float parameter = 0) : m_curve(curve), m_parameter(parameter) {}
    float operator()(float time) const { return m_curve(time, m_parameter); }

    static Ease in(float rate);   // t^rate
    static Ease out(float rate);  // t^(1 / rate)
    static Ease inOut(float rate);
    static Ease elasticOut(float period = 0.3f);
    static const Ease linear, sineIn, sineOut, sineInOut, backIn, backOut, backInOut, bounceOut;

    // By the names that asset files use.
    static std::optional<Ease> named(std::string_view name);

private:
    Curve m_curve;
    float m_parameter;
};

}  // namespace engine
