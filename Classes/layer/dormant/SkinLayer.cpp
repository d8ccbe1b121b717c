/*
 * Lays out a still page: wallpaper, posts, a title and a waiting sign.
 */
#include "Classes/layer/dormant/SkinLayer.h"

#include "Classes/layer/map/PageBackdrop.h"
#include "Classes/utils/MyUtils.h"

namespace {

constexpr float kTitleTop = 1160;

}  // namespace

bool SkinLayer::init() {
    addWallpaper(this, 2);
    addPagePosts(this);

    const Vec2 centre = windowSize().centre();
    const float fit = MyUtils::narrowScale();
    // With fit 1 the title's upper edge is at 1160. With fit 0.8 and a centre at 640 it is 1044 +
    // 128 = 1172.
    const float top = kTitleTop / 2 * (1 + fit) + centre.y * (1 - fit);
    Sprite* title = add(Sprite::create("level/Dressing.png"), 0, {centre.x, top});
    title->setAnchor({0.5f, 1});
    MyUtils::popLayer(title);
    add(Sprite::create("level/wait.png"), 0, centre);
    return true;
}
