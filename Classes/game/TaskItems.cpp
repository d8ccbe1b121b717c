// Task items lie under floors, and are collected once all of their cells are bare.
#include "Classes/game/BoardEffects.h"
#include "Classes/game/GameKernel.h"
#include "Classes/utils/AudioUtils.h"

namespace {

// The name is the link between initOrange, which gives it to the buried item, and checkOrange,
// which finds the item by it.
std::string itemName(int number) {
    return format("orange_%d", number);
}

GameKernel::Cells cellsOfItem(const GameKernel& board, int number) {
    return board.cellsWhere([&](Cell cell) { return board.m_taskNum[cell] == number; });
}

// An odd type is the item under the floor, and the next one the item dug up.
Sprite* dugUpItem(int type) {
    // Rounds odd types up: 21 and 22 both give 22, which is a lying item and so uses the picture
    // of 24, turned by 90 degrees.
    const int dugUp = type + type % 2;
    const bool lying = dugUp == 22 || dugUp == 34;
    Sprite* item = Sprite::create(lying ? "box/task_24.png" : format("box/task_%d.png", dugUp));
    item->setOpacity(100);
    item->run(fadeIn(0.3f));
    if (lying) item->run(rotateBy(0.3f, -90));
    return item;
}

void showRays(Node* board, Vec2 point) {
    Skeleton* rays = board->add(playingArmature("jiangpingzhanshi02", Play::Loop), 80, point);
    rays->setScale(0.2f);
    rays->setOpacity(180);
    rays->run(sequence(scaleTo(0.3f, 0.85f), delay(0.7f), fadeOut(0.1f), removeSelf()));
}

}  // namespace

void GameKernel::initOrange() {
    for (Cell cell : cellsByRow()) m_taskMax = std::max(m_taskMax, m_taskNum[cell]);
    for (int number = 1; number <= m_taskMax; ++number) {
        const Cells cells = cellsOfItem(*this, number);
        // Numbers may have gaps. The skip also protects cells.front() below, since an item's type
        // is read from its first cell.
        if (cells.empty()) continue;
        Sprite* item = Sprite::create(format("box/task_%d.png", m_taskType[cells.front()]));
        item->setName(itemName(number));
        appearAfterIntro(m_boardNode->add(item, 3, getOrangePoint(number)));
    }
}

Vec2 GameKernel::getOrangePoint(int number) const {
    return centreOf(cellsOfItem(*this, number));
}

void GameKernel::doOrange() {
    for (int number = 1; number <= m_taskMax; ++number) checkOrange(number);
}

void GameKernel::checkOrange(int number) {
    Node* buried = m_boardNode->find(itemName(number));
    // A collected item has lost its node, so doOrange can be called again and again without
    // collecting it twice.
    if (!buried) return;
    const Cells cells = cellsOfItem(*this, number);
    if (std::ranges::any_of(cells, [this](Cell cell) { return m_floors[cell] != nullptr; })) return;

    AudioUtils::playSound("music/task_1.mp3");
    const int type = m_taskType[cells.front()];
    // The position is needed here and for the rays, so the buried node is removed only after both.
    Sprite* item = add(dugUpItem(type), 100, getActualPoint(buried->position()));
    item->setScale(m_boardScale);
    showRays(m_boardNode, buried->position());
    buried->remove();
    // The tens of the type pick the target: 21 and 22 both count for variant 2. When setTarget
    // returns true it has taken charge of the item, even if that target was already done;
    // otherwise the item fades out here.
    if (!setTarget({}, TargetCode::kTasks + type / 10, item))
        item->run(sequence(delay(0.8f), fadeOut(0.3f), removeSelf()));
}
