// The little ceremony of getting something: the screen darkens, rays turn, and the thing pops up
// with its amount. It only shows; the reward has been stored before it starts.
#pragma once

#include "Classes/Prelude.h"
#include "engine/anim/Skeleton.h"

inline const TextStyle kDigitsFont{.font = "fonts/shuzibtn.fnt"};

struct ShownItem {
    std::string picture;
    std::string amount;
};

// "x3"
std::string timesText(int count);

struct Reward;
// The coins first, then each in-level booster that it holds.
std::vector<ShownItem> coinsAndToolsOf(const Reward& reward);

struct ShowStyle {
    float raysHold = 0.8f;  // seconds for which the rays stay at full size
    float itemHold = 0.9f;
    float peakScale = 1.2f;
    float restScale = 1;
    float settleSeconds = 0.2f;  // from the peak to rest
    int raysZ = 20;
    int itemZ = 21;
    const char* sound = nullptr;
    TextStyle font = kDigitsFont;
};

// A black cover that takes every touch for `seconds` and then fades away.
void coverFor(Node* screen, float seconds, int opacity, int z = 20);

// The turning rays, "jiangpingzhanshi02".
Skeleton* createRays(float scale);
// Rays that grow, stay for `hold` and fade away.
Skeleton* flashRays(Node* parent, Vec2 position, float hold, int z = 20);

// The picture with its amount under it, at `amountY` above its bottom edge.
Sprite* createItem(const ShownItem& item, float amountY = 0, const TextStyle& font = kDigitsFont);
// The same with rays behind it, as rewards fly across the map.
Sprite* createShiningItem(const ShownItem& item);

// Shows one thing in the middle of the window. `held` is called when it starts to fade.
void showItem(Node* screen, const ShownItem& item, const ShowStyle& style,
              std::function<void()> held = {});
// Shows one after the other, `kItemInterval` apart. `held` is that of the last.
void showItems(Node* screen, const std::vector<ShownItem>& items, const ShowStyle& style,
               std::function<void()> held = {});

inline constexpr float kItemInterval = 1.5f;
inline constexpr float kItemFadeSeconds = 0.2f;
