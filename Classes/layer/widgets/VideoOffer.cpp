/*
 * Turns a tap into a rewarded video, or into a message when none is ready, and adds the looping
 * sparkle that marks such a button.
 */
#include "Classes/layer/widgets/VideoOffer.h"

#include "Classes/utils/SpinAnimation.h"

void offerVideo(Node* screen, const VideoOffer& offer, const ToastSpot& toast,
                std::function<void()> reward) {
    SDKUtil* sdk = SDKUtil::getInstance();
    if (!sdk->hasVideo()) return toast.say(kNoVideoMessage);
    // Comes after the check above, so a tap that finds no video is not reported.
    if (!offer.clickEvent.empty()) sdk->addUserEvent("event", offer.clickEvent);
    sdk->playVideo(screen, std::move(reward), offer.type);
}

Skeleton* addVideoSparkle(Node* button, std::string_view animation, float scale, int z) {
    Skeleton* sparkle = SpinAnimation::create("btn_free", animation, Play::Loop);
    sparkle->setScale(scale);
    return button->add(sparkle, z, button->size().centre());
}
