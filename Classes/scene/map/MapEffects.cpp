/*
 * Hangs effects on buttons and other nodes as their children, so that they move along with them;
 * catchOn joins such a burst with a bounce and a sound.
 */
#include "Classes/scene/map/MapEffects.h"

#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/SpinAnimation.h"
#include "engine/anim/Particles.h"

Node* addRedPoint(Node* button, std::string name) {
    Node* point = button->add(SpinAnimation::create("red_point", "animation", Play::Loop), 1,
                              button->size().at(0.8f, 0.8f));
    point->setName(std::move(name));
    return point;
}

Node* burstOn(Node* node, const std::string& effect) {
    return node->add(Particles::once(effect), 0, node->size().centre());
}

void catchOn(Node* button) {
    // Ends at scale 1, whatever the button's scale was before.
    button->run(sequence(scaleTo(0.1f, 0.8f), ease(Ease::backOut, scaleTo(0.2f, 1))));
    burstOn(button)->setScale(1.2f);
    AudioUtils::playSound("music/endless_reward.mp3");
}
