// Draws the steps of a guide over a board: the dark sheet with its holes, the panel that explains,
// and the hand that shows what to do. What it draws is found again by name.
#pragma once

#include "Classes/Prelude.h"

class GameKernel;

struct GuideStep {
    enum class Hand { Taps, SwipesLeft, SwipesDown };
    enum class Panel { Usual, High, Low };

    Hand hand;
    const char* text = nullptr;  // without one, the level's picture explains
    Panel panel = Panel::Usual;
};

class GuideOverlay {
public:
    static constexpr const char* kRingName = "grade_cicle";  // round a button

    explicit GuideOverlay(GameKernel& board) : m_board(board) {}

    // Steps on the cells, with a picture or with a text. Both answer the mask.
    Node* gradeTempSprite(const GuideStep& step);
    Node* gradeTemp2(const GuideStep& step);
    void SkipGuide(Node* mask, std::function<void()> skipped);
    bool removeFromCells();  // false when no such step is showing

    // The step on a booster's button, and its end: false when it isn't showing.
    void gradeTemp4(Vec2 button, const std::string& text);
    bool removeFromButton();
    // A short spotlight on a button, which lets every touch through.
    void gradeTip(Vec2 button);

private:
    Node* maskCells(int z, GuideStep::Hand gesture);

    GameKernel& m_board;
};
