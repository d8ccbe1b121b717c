/*
 * Sets the board up in a fixed order and turns cells into points. A cell maps first to the board
 * node, centred on the grid's middle, and from there to the layer by the board's scale. The scan
 * lists built with the grid's size give other passes their order of cells.
 */
#include "Classes/game/GameKernel.h"

#include "Classes/sdk/SDKUtil.h"
#include "engine/core/Notifications.h"
#include "engine/scene/ClippingNode.h"

namespace {

constexpr float kDesignAspect = kDesignSize.width / kDesignSize.height;
constexpr float kPiecesBelowCentre = 100;
constexpr float kMascotIdleSeconds = 10;

}  // namespace

GameKernel::~GameKernel() {
    // The observer captures this, so it must be gone before the board is.
    notifications::leave(this, kVideoNotification);
}

bool GameKernel::init() {
    SDKUtil& sdk = *SDKUtil::getInstance();
    sdk.hideIconsAd();
    sdk.bannerHeight = sdk.addBannerEvent(0);
    // Stored before initData, like the banner's height, because setBoardSize computes the board's
    // centre from both.
    m_visSize = windowSize();
    sdk.levelPlayed = true;

    initClip();
    initData();
    if (!m_map) return false;
    initMap();
    setClip();
    initUi();
    initListen();
    initMoveBoard();
    initOrange();
    initTool();
    initPause();
    InitFlyTool();
    initTpHole();
    obstacleUi();
    initSugarBg();
    addTouchListen();

    schedule(&GameKernel::updateScore, 0);
    schedule(&GameKernel::updatedog, kMascotIdleSeconds);
    notifications::observe(this, kVideoNotification, [this] { videoResult(); });
    return true;
}

void GameKernel::initClip() {
    m_boardNode = add(Node::create());
    m_pieceClip = m_boardNode->add(ClippingNode::create(), BoardZ::kPiece);
}

void GameKernel::setClip() {
    Layer* stencil = Layer::create();
    stencil->add(Sprite::create("grade/bai.png"), 0, m_visSize.centre())
        ->setScale(2 * m_visSize.width / kCellSize, 2 * m_visSize.height / kCellSize);
    auto* clip = static_cast<ClippingNode*>(m_pieceClip);
    clip->setStencil(stencil);
    clip->setAlphaThreshold(0.5f);

    // Only a screen narrower than the design shrinks the board. The shift keeps the screen's
    // centre fixed and must agree with getActualPoint: with the centre at 320 and scale 0.8, x 120
    // lands on 160 in both.
    if (m_visSize.width / m_visSize.height < kDesignAspect) {
        m_boardScale = m_visSize.width / kDesignSize.width;
        m_boardNode->setScale(m_boardScale);
        m_boardNode->setPosition(m_visSize.centre() * (1 - m_boardScale));
    }
    m_boardHome = m_boardNode->position();
}

void GameKernel::setBoardSize(int cols, int rows) {
    m_cols = cols;
    m_rows = rows;
    // With 3 columns and 2 rows, i = 4 gives (1, 1) by row, (1, 0) from the top and (2, 0) by
    // column. The lists are only appended to, so this is for one call per board.
    for (int i = 0; i < cols * rows; ++i) {
        m_cellsByRow.push_back({i % cols, i / cols});
        m_cellsFromTop.push_back({i % cols, rows - 1 - i / cols});
        m_cellsByColumn.push_back({i / rows, i % rows});
    }
    const float lift = static_cast<float>(SDKUtil::getInstance()->bannerHeight) / 1.5f;
    m_boardCentre = m_visSize.centre() + Vec2(0, lift - kPiecesBelowCentre);
}

Vec2 GameKernel::getPoint(Cell cell) const {
    // An even count puts the middle between two cells: 3.5 for eight columns, 4 for nine.
    const Vec2 middleCell = Vec2(m_cols - 1, m_rows - 1) / 2.0f;
    return m_boardCentre + (Vec2(cell.col, cell.row) - middleCell) * kCellSize;
}

Vec2 GameKernel::getActualPoint(Vec2 point) const {
    return m_visSize.centre() + (point - m_visSize.centre()) * m_boardScale;
}

Vec2 GameKernel::centreOf(const Cells& cells) const {
    Vec2 centre{};
    // An empty list never divides and gives the zero point; a cell listed twice weighs double.
    for (Cell cell : cells) centre += getPoint(cell) / static_cast<float>(cells.size());
    return centre;
}

void GameKernel::dismissPiece(Cell cell, Action exit) {
    // The cell must hold a piece. It is emptied before the action starts, so it can take a new
    // piece while the old one is still leaving.
    std::exchange(m_boxes[cell], nullptr)->run(sequence(std::move(exit), removeSelf()));
}
