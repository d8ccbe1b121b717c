// Asks for a rating between a won level and its won popup, which follows whatever the answer.
#pragma once

#include "Classes/layer/widgets/Popup.h"

class RateLayer : public Popup {
public:
    static RateLayer* create() { return make<RateLayer>(); }
    bool init() override;

    // Kept for the won popup.
    void setScore(int stars, int score);

private:
    void close();

    int m_stars = 0;
    int m_score = 0;
};
