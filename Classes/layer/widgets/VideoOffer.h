// The button that offers a rewarded video: its sparkle, and what a tap on it does.
#pragma once

#include "Classes/layer/widgets/ToastSpot.h"
#include "Classes/sdk/SDKUtil.h"
#include "engine/anim/Skeleton.h"

struct VideoOffer {
    VideoType type;
    std::string clickEvent;  // reported under "event"; none when empty
};

// Plays the video, or says that none is ready. `reward` runs as `SDKUtil::playVideo` says.
void offerVideo(Node* screen, const VideoOffer& offer, const ToastSpot& toast,
                std::function<void()> reward);

// Centres the looping "btn_free" animation on a button.
Skeleton* addVideoSparkle(Node* button, std::string_view animation, float scale = 1, int z = 0);
