/*
 * Builds a still picture once, in init: backdrop, grass, tree and star count. Positions are taken
 * from the window's edges and middle, so the parts keep their places in windows of other sizes.
 */
#include "Classes/layer/dormant/TreeLayer.h"

namespace {

constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kFoot{0.5f, 0};
constexpr float kTrunkLeftOfCentre = 10;
constexpr float kTrunkY = 211;
constexpr Vec2 kBlossom{145, 220};
constexpr float kCountY = 180;
constexpr int kCountZ = 3;

}  // namespace

bool TreeLayer::init() {
    if (!BaseLayer::init()) return false;
    add(Sprite::create("tree/bg.png"), 0, windowSize().centre());
    add(Sprite::create("tree/greensward.png"), 0, windowSize().at(0.5f, 0))->setAnchor(kFoot);
    addTree();
    addStarCount();
    return true;
}

void TreeLayer::addTree() {
    const float x = windowSize().width / 2 - kTrunkLeftOfCentre;
    Sprite* trunk = add(Sprite::create("tree/tree_body.png"), 0, {x, kTrunkY});
    trunk->setAnchor(kFoot);
    // The blossom is a child of the trunk, so its position is counted from the trunk and follows
    // it.
    trunk->add(Sprite::create("box/box8.png"), 0, kBlossom);
    // The leaves hang from the window's top while the trunk stands at a fixed height, so a taller
    // window moves them apart.
    add(Sprite::create("tree/leaf.png"), 0, {x, windowSize().height})->setAnchor(kTop);
}

void TreeLayer::addStarCount() {
    const float middle = windowSize().width / 2;
    const TextStyle digits{.font = "tree/1font.fnt"};
    add(Sprite::create("tree/star.png"), 0, {middle - 80, kCountY});
    // The total is read once here and does not change while the layer is open.
    Label* stars = add(Label::create(std::to_string(MyUtils::getAllStars()), digits), kCountZ,
                       {middle + 10, kCountY});
    stars->setColor({255, 120, 120});
    stars->setScale(0.9f);
    add(Label::create("/180", digits), kCountZ, {middle + 100, kCountY});
}
