/*
 * Plays short effects on nodes that the caller owns. Dots and bursts are added as children, so
 * they move with their node and go with it.
 */
#include "Classes/layer/widgets/MapEffects.h"

#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/Motions.h"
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
    // Ends at scale 1, so it suits buttons that rest at that scale.
    button->run(sequence(scaleTo(0.1f, 0.8f), popTo(0.2f, 1)));
    burstOn(button)->setScale(1.2f);
    AudioUtils::playSound("music/endless_reward.mp3");
}

void turnPlayButton(Node* button, std::function<void()> turnOver, Action then) {
    const Action wobble =
        repeat(2, sequence(scaleTo(0.1f, 0.99f, 1.02f), scaleTo(0.1f, 1.01f, 0.98f)));
    const auto burst = [button] { burstOn(button, "lizi/mainplaybtn.plist"); };
    button->run(
        sequence(scaleTo(0.2f, 1.1f, 0.5f), scaleTo(0.1f, 0.9f, 1.1f), wobble, scaleTo(0.1f, 1)));
    // The text turns after 0.3 seconds, under cover of the burst. `then` runs on the "level"
    // child, not on the button, and starts after 0.5 seconds, while the button still wobbles until
    // 0.8.
    button->child("level")->run(sequence(
        scaleTo(0.2f, 0.75f, 1.1f), jumpBy(0.1f, {}, 5), call(burst), call(std::move(turnOver)),
        scaleTo(0.1f, 0.85f, 0.75f), scaleTo(0.1f, 1), std::move(then)));
}
