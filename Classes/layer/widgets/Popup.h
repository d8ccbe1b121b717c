// What the popups have in common beyond the dimming: a layout that opens and closes along its
// timeline, a short message, and the offer of a video. A popup adds its table and its handlers.
#pragma once

#include "Classes/layer/BaseLayer.h"
#include "Classes/layer/widgets/PopupTags.h"
#include "Classes/layer/widgets/VideoOffer.h"
#include "engine/ui/Layout.h"

// A stretch of a layout's timeline.
struct Frames {
    int first = 0;
    int last = 0;
};

// Pops the root in while its layout plays the opening. How the layout's parts arrive is up to its
// timeline, which is drawn to keep them together with the pop.
void popInPlaying(Node* root, Layout* layout, Frames opening);
// Adds a layout at the centre of the window, pops it in and plays its opening.
Layout* popInLayout(Node* parent, const std::string& file, Frames opening, int z = 0);

class Popup : public BaseLayer {
public:
    bool isClosing() const { return m_closing; }

protected:
    // Both set `m_root`. A placed layout does not pop; it is only fitted to a narrow window.
    void popIn(const std::string& file, Frames opening);
    void place(const std::string& file, Frames opening, Vec2 offCentre = {});

    // A popup closes once: further calls of either do nothing. Neither touches the dimming, the
    // busy flag or the queue, and `then` usually ends in `remove` or `leaveQueue`.
    void playClosing(Frames closing, std::function<void()> then);
    void popOut(std::function<void()> then, float pause = 0.01f);
    // `playClosing` with the busy flag set until just before `then`.
    void playClosingBusy(Frames closing, std::function<void()> then);

    // The two ways in which a queued popup leaves the map: the dimming fades, the popup closes and
    // the next one takes over. The first keeps the map busy meanwhile, or until the fly-in has
    // ended. A reward that comes in while it closes still has its fly-in keep the map busy.
    void closeBusy(Frames closing, bool flyInFollows = false);
    void popOutOfQueue();

    // From here on no button of the popup answers.
    void blockTouches();
    void joinQueue() { UIManager::getInstance()->AddUIList(this); }
    // Hands over to the next queued popup and removes this one.
    void leaveQueue();
    // Hides this popup behind the coin shop, which shows it again when it leaves.
    void showShopInstead(Node* scene, int z = kPopupZ);

    Layout* m_root = nullptr;

private:
    bool m_closing = false;
    bool m_flyInFollows = false;  // what the popup gave flies in once it has closed
};
