// What the won popups share: the stars, and the coins that are paid once, plain for a tap or
// doubled for a video. When the coins have flown, the popup goes on by itself.
#pragma once

#include "Classes/layer/widgets/Popup.h"

class PayoutPopup : public Popup {
protected:
    static constexpr Frames kClosing{100, 120};

    struct Terms {
        int coins = 0;
        const char* videoClickEvent = "";
        const char* videoWatchedEvent = "";
        float raise = 0;       // of the panel above the window's centre
        float toastRaise = 0;  // of a message above the video button
    };

    void openPanel(const Terms& terms);
    void showStars(int stars);
    // Arms the video button.
    void hasVideo();
    void collect();
    bool isPaid() const { return m_paid; }
    // True the first time only.
    bool beginRecording() { return !std::exchange(m_recorded, true); }
    virtual void gotoNext() = 0;

    ImageView* m_panel = nullptr;
    Button* m_closeButton = nullptr;
    Button* m_nextButton = nullptr;
    Button* m_freeButton = nullptr;

private:
    bool pay(int multiplier);
    void videoResult();
    void flyCoin(int multiplier);
    void scatterCoins(Label* label, int amount);

    Terms m_terms;
    Label* m_amount = nullptr;
    bool m_recorded = false;
    bool m_paid = false;
};
