// Small things that every screen needs: buttons that answer a press, the way popups and short texts
// come and go, and the parsers of a level's property texts.
#pragma once

#include <cstdint>
#include <span>

#include "Classes/Prelude.h"
#include "engine/ui/Widget.h"

// One target of a level: its code and how many are wanted.
struct CollectTarget {
    int type = 0;
    int num = 0;
};

class MyUtils {
public:
    using Feedback = void (*)(Node* button, TouchEvent event);

    // Press feedback outside popups: the first squeezes the button, the second dims it.
    static void TouchCallBack(Node* button, TouchEvent event);
    static void TouchCallBack2(Node* button, TouchEvent event);
    // The squeeze itself; a press that slides off rebounds from `reboundScale`.
    static void squeeze(Node* button, TouchEvent event, float reboundScale);

    // Makes the widget touchable, gives it the feedback (null for none) and acts when a tap ends.
    static void onTap(Widget* button, std::function<void()> action,
                      Feedback feedback = TouchCallBack);
    // The same for a button that is dead, feedback and all, while a reward is being handed over.
    static void onTapUnlessBusy(Widget* button, std::function<void()> action,
                                Feedback feedback = TouchCallBack);

    // The window's width against the design's.
    static float stretch();
    // What makes a full-width layout fit a window narrower than the design: at most 1.
    static float narrowScale();
    // Scales a picture evenly until it covers the window, and centres it.
    static void coverWindow(Node* picture);
    // A black sheet over the whole window that swallows every touch.
    static ColorLayer* touchCover(int opacity = 0);

    static void popLayer(Node* root);
    static Action hideLayer(float thenWait);
    // The pop of a short text or picture, which ends faded out.
    static Action showAction();

    // A separator at the very end adds no empty part. Stops after `most` parts.
    static std::vector<std::string> split(const std::string& text, const std::string& separator,
                                          std::size_t most = SIZE_MAX);
    // The leading digits, with their sign; 0 when there are none.
    static int toInt(const std::string& text);
    // Of a text such as "11:20,31:8". Parts for which there is no room are left out.
    static int getTargetNum(const std::string& text);
    static void getTarget(const std::string& text, std::span<CollectTarget> targets);
    // Of a text such as "5000:11000:15000".
    static void getShow(const std::string& text, std::span<int> weights);
    static void getStar(const std::string& text, std::span<int> scores) { getShow(text, scores); }

    // Stars are totalled in the save document; the map's own tally stays at none.
    static int getAllStars() { return 0; }

    static constexpr float sc_btn = 1;  // a button's scale at rest
    static constexpr Color kPressedTint{250, 250, 255};
};
