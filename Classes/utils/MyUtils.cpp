/*
 * Gives buttons their press feedback and tap actions, builds the motions with which popups and
 * short texts come and go, and parses delimited property texts. A touch event passes through the
 * feedback before the action, which runs on Ended alone. The motions multiply their scales by
 * narrowScale, and the parsers of targets and weights rest on split and toInt.
 */
#include "Classes/utils/MyUtils.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Classes/scene/LevelScene.h"
#include "Classes/utils/AudioUtils.h"

namespace {

constexpr float kSqueezed = 0.95f;
constexpr float kBeat = 0.1f;

}  // namespace

void MyUtils::TouchCallBack(Node* button, TouchEvent event) {
    squeeze(button, event, kSqueezed);
}

void MyUtils::squeeze(Node* button, TouchEvent event, float reboundScale) {
    if (event == TouchEvent::Moved) return;
    if (event == TouchEvent::Began) {
        button->setColor(kPressedTint);
        button->run(
            sequence(scaleTo(kBeat, kSqueezed), scaleTo(kBeat, 0.97f), scaleTo(kBeat, kSqueezed)));
        return;
    }
    // A quick tap ends before the squeeze does; left running, it would overwrite the scale set
    // next.
    button->stopActions();
    button->setScale(sc_btn);
    button->setColor(kWhite);
    if (event == TouchEvent::Ended) {
        AudioUtils::playClickSound();
    } else {
        button->run(sequence(scaleTo(kBeat, reboundScale), scaleTo(kBeat, sc_btn)));
    }
}

void MyUtils::TouchCallBack2(Node* button, TouchEvent event) {
    if (event == TouchEvent::Moved) return;
    const bool pressed = event == TouchEvent::Began;
    button->setOpacity(pressed ? 230 : 255);
    button->setColor(pressed ? Color{240, 245, 255} : kWhite);
    if (event == TouchEvent::Ended) AudioUtils::playClickSound();
}

void MyUtils::onTap(Widget* button, std::function<void()> action, Feedback feedback) {
    button->setTouchable(true);
    button->onTouch([action = std::move(action), feedback](Widget* sender, TouchEvent event) {
        if (feedback) feedback(sender, event);
        if (event == TouchEvent::Ended) action();
    });
}

void MyUtils::onTapUnlessBusy(Widget* button, std::function<void()> action, Feedback feedback) {
    button->setTouchable(true);
    // The flag sits behind a shared pointer because the lambda's own captures are const, and so
    // that copies of the handler share one flag.
    button->onTouch([action = std::move(action), feedback, held = std::make_shared<bool>()](
                        Widget* sender, TouchEvent event) {
        if (LevelScene::rewarding) {
            // A button that was pressed just before must still spring back.
            if (!std::exchange(*held, false)) return;
            // The first event after a reward begins, even a Moved, reaches a held button as
            // Cancelled: the feedback resets it and the action doesn't run. The exchange above
            // clears the flag, so later events are dropped while the reward lasts.
            event = TouchEvent::Cancelled;
        } else if (event != TouchEvent::Moved) {
            *held = event == TouchEvent::Began;
        }
        if (feedback) feedback(sender, event);
        if (event == TouchEvent::Ended) action();
    });
}

float MyUtils::stretch() {
    return windowSize().width / kDesignSize.width;
}

float MyUtils::narrowScale() {
    return std::min(1.0f, stretch());
}

void MyUtils::coverWindow(Node* picture) {
    const Size window = windowSize(), size = picture->size();
    picture->setPosition(window.centre());
    if (size.width <= 0 || size.height <= 0) return;
    // The larger ratio leaves no gap: a 100 x 100 picture in a 200 x 300 window is scaled by 3,
    // not 2, and overhangs at the sides.
    picture->setScale(std::max(window.width / size.width, window.height / size.height));
}

ColorLayer* MyUtils::touchCover(int opacity) {
    auto* cover = ColorLayer::create(kBlack.withAlpha(opacity));
    cover->swallowTouches();
    return cover;
}

void MyUtils::popLayer(Node* root) {
    const float k = narrowScale();
    root->setCascadeOpacity(true);
    root->setOpacity(0);
    root->setScale(0.5f);
    // Overshoots by a tenth before settling: with k = 0.8 the scale runs from 0.5 to 0.88 and then
    // to 0.8. The opacity cascades, so the children fade in with the root.
    root->run(sequence(together(scaleTo(kBeat, 1.1f * k), fadeIn(0.05f)), scaleTo(kBeat, k)));
}

// Only builds the action; the caller runs it on the root. The wait at the end holds back whatever
// is sequenced after it.
Action MyUtils::hideLayer(float thenWait) {
    const float k = narrowScale();
    return sequence(scaleTo(kBeat, 1.1f * k),
                    together(scaleTo(kBeat, 0.7f * k), fadeOut(kBeat * k)), delay(thenWait));
}

Action MyUtils::showAction() {
    const float k = narrowScale();
    // Stretches wide, then tall, settles, holds, swells and shrinks away. At k = 1 this takes 1.3
    // seconds; only the hold gets shorter in a narrow window.
    return sequence(scaleTo(0.2f, 1.25f * k, 0.95f * k), scaleTo(0.2f, 0.95f * k, 1.2f * k),
                    scaleTo(0.2f, k), delay(0.3f * k), scaleTo(0.2f, 1.1f * k),
                    together(fadeOut(0.2f), scaleTo(0.2f, 0.5f * k)));
}

std::vector<std::string> MyUtils::split(const std::string& text, const std::string& separator,
                                        std::size_t most) {
    std::vector<std::string> parts;
    // An empty separator would be found at once and never move the start forward.
    if (separator.empty()) return parts;
    for (std::size_t start = 0; start < text.size() && parts.size() < most;) {
        // When no separator is left, the end becomes the text's length, so the rest is the last
        // part. "a,,b" gives "a", "" and "b".
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return parts;
}

int MyUtils::toInt(const std::string& text) {
    // Overflow saturates twice, first in strtoll and then in the clamp, so "99999999999" becomes
    // INT_MAX.
    const long long number = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

int MyUtils::getTargetNum(const std::string& text) {
    return static_cast<int>(split(text, ",").size());
}

void MyUtils::getTarget(const std::string& text, std::span<CollectTarget> targets) {
    const auto parts = split(text, ",");
    for (std::size_t i = 0; i < std::min(parts.size(), targets.size()); ++i) {
        // Starts at zero for each part, so "11" without an amount reads as type 11, num 0. Targets
        // beyond the last part keep their old values.
        int codeAndAmount[2] = {};
        getShow(parts[i], codeAndAmount);
        targets[i] = {codeAndAmount[0], codeAndAmount[1]};
    }
}

void MyUtils::getShow(const std::string& text, std::span<int> weights) {
    const auto parts = split(text, ":");
    for (std::size_t i = 0; i < std::min(parts.size(), weights.size()); ++i) {
        weights[i] = toInt(parts[i]);
    }
}
