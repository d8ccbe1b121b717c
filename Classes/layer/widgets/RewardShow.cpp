/*
 * Builds pictures with an amount and rays, and shows them one after another in the middle of a
 * screen. `showItems` spaces the calls of `showItem`, which lays the rays and the picture and lets
 * both remove themselves. Nothing here grants anything.
 */
#include "Classes/layer/widgets/RewardShow.h"

#include "Classes/layer/widgets/Reward.h"
#include "Classes/utils/AudioUtils.h"
#include "Classes/utils/MyUtils.h"

namespace {

constexpr int kAmountZ = 25;
constexpr float kShiningAmountY = 20;

}  // namespace

std::string timesText(int count) {
    return format("x%d", count);
}

std::vector<ShownItem> coinsAndToolsOf(const Reward& reward) {
    // Coins always come first, even when there are none, so the list is never empty. Outer tools
    // and unlimited lives are left out.
    std::vector<ShownItem> items{{kCoinPicture, timesText(reward.coins)}};
    for (std::size_t i = 0; i < reward.tools.size(); ++i) {
        // The tools' pictures are the first three of the table, so the index serves both.
        if (reward.tools[i] > 0) items.push_back({kBoosterPictures[i], timesText(reward.tools[i])});
    }
    return items;
}

void coverFor(Node* screen, float seconds, int opacity, int z) {
    // The cover goes 0.2 seconds after `seconds`, once it has faded.
    screen->add(MyUtils::touchCover(opacity), z)
        ->run(sequence(delay(seconds), fadeOut(0.2f), removeSelf()));
}

Skeleton* createRays(float scale) {
    Skeleton* rays = armatures::create("jiangpingzhanshi02");
    rays->playFirst(Play::Loop);
    rays->setScale(scale);
    return rays;
}

Skeleton* flashRays(Node* parent, Vec2 position, float hold, int z) {
    Skeleton* rays = parent->add(createRays(0.2f), z, position);
    // Lasts `hold` plus 0.6 seconds in all.
    rays->run(sequence(scaleTo(0.3f, 1), delay(hold), fadeOut(0.3f), removeSelf()));
    return rays;
}

Sprite* createItem(const ShownItem& item, float amountY, const TextStyle& font) {
    Sprite* picture = Sprite::create(item.picture);
    // Lets the amount fade along with the picture.
    picture->setCascadeOpacity(true);
    picture->add(Label::create(item.amount, font), kAmountZ, {picture->size().width / 2, amountY});
    return picture;
}

Sprite* createShiningItem(const ShownItem& item) {
    Sprite* picture = createItem(item, kShiningAmountY);
    // Behind the picture. These rays loop without an end of their own and go when the picture
    // does.
    picture->add(createRays(0.5f), -1, picture->size().centre());
    return picture;
}

void showItem(Node* screen, const ShownItem& item, const ShowStyle& style,
              std::function<void()> held) {
    if (style.sound) AudioUtils::playSound(style.sound);
    const Vec2 centre = windowSize().centre();
    flashRays(screen, centre, style.raysHold, style.raysZ);
    Sprite* picture = screen->add(createItem(item, 0, style.font), style.itemZ, centre);
    picture->setScale(0.4f);
    // `held` runs when the hold is over, before the picture fades, so what it starts overlaps the
    // fade.
    picture->run(sequence(scaleTo(0.2f, style.peakScale),
                          scaleTo(style.settleSeconds, style.restScale), delay(style.itemHold),
                          call(std::move(held)), fadeOut(kItemFadeSeconds), removeSelf()));
}

void showItems(Node* screen, const std::vector<ShownItem>& items, const ShowStyle& style,
               std::function<void()> held) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Only the last item carries `held`, so it runs once for the whole list, and not at all
        // for an empty one.
        const auto then = i + 1 == items.size() ? held : nullptr;
        // The timers belong to the screen and stop with it. They hold copies of the item and
        // style, since the caller's may be gone by the time they fire.
        screen->after(
            kItemInterval * static_cast<float>(i),
            [screen, item = items[i], style, then] { showItem(screen, item, style, then); });
    }
}
