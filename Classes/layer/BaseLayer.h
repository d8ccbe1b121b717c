// The base of the popups: it dims what lies beneath, keeps touches from it, and gives the popup's
// buttons their feel. A popup's `init` calls this one's first.
#pragma once

#include "Classes/utils/MyUtils.h"

class BaseLayer : public Layer {
public:
    bool init() override;

    // Press feedback: the first squeezes the button, the second swells it.
    static void TouchCallBack(Node* button, TouchEvent event);
    static void TouchCallBack2(Node* button, TouchEvent event);

    // `onTap(layout->child<Button>("Button_x"), [this] { close(); })`
    static void onTap(Widget* button, std::function<void()> action,
                      MyUtils::Feedback feedback = TouchCallBack) {
        MyUtils::onTap(button, std::move(action), feedback);
    }
    static void onTapUnlessBusy(Widget* button, std::function<void()> action,
                                MyUtils::Feedback feedback = TouchCallBack) {
        MyUtils::onTapUnlessBusy(button, std::move(action), feedback);
    }

    // Lifts the dimming at once.
    void setLayerFade(int = 0);
    // Fades the dimming out. The popup removes itself when its own closing is over.
    void Close();
    // The same for a popup over another one, where the icon ad has to stay away.
    void fadeDimOut();

private:
    ColorLayer* m_dim = nullptr;
};
