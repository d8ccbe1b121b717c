// The board from which an attempt starts, for the first time or again: a title in its track's
// colours, a play button, a close button, and a video that gives free boosters.
#pragma once

#include "Classes/layer/widgets/Popup.h"

class AttemptPopup : public Popup {
protected:
    void openPanel(const std::string& file, Frames opening, int mode, const std::string& title);
    ToastSpot toastSpot() const;

    ImageView* m_panel = nullptr;
    Button* m_playButton = nullptr;
    Button* m_closeButton = nullptr;
    Button* m_freeButton = nullptr;

private:
    void showOffFreeBoosters();
};
