// A picture that is shown up to a percentage, anchored at its middle.
#pragma once

#include "engine/render/Canvas.h"

namespace engine {

class ProgressBar : public Node {
public:
    enum class Fill { FromLeft, Clockwise };

    static ProgressBar* create(const std::string& picture, Fill fill = Fill::FromLeft) {
        return make<ProgressBar>(picture, fill);
    }
    explicit ProgressBar(const std::string& picture = "", Fill fill = Fill::FromLeft);

    void setPicture(const std::string& name);  // also takes its size
    float percent() const { return m_percent; }
    void setPercent(float percent);  // kept within 0 to 100

protected:
    void draw(Canvas& canvas, const DrawState& state) const override;

private:
    void drawSweep(Canvas& canvas, const DrawState& state) const;

    const Picture* m_picture = nullptr;
    Fill m_fill;
    float m_percent = 0;
};

}  // namespace engine
