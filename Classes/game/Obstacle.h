// A blocker that occupies a cell: how each class looks at each level, and how it changes. The board
// decides when.
#pragma once

#include "Classes/game/CellLayers.h"
#include "Classes/game/Grid.h"
#include "engine/anim/Skeleton.h"

class Obstacle : public Node {
public:
    // The level at which a popcorn maker or a bottle sprays, and a car throws.
    static constexpr int kCharged = 4;
    static constexpr int kCarLoaded = 2;

    static Obstacle* create(int type, int level, ObstacleClass family = ObstacleClass::Plain) {
        return make<Obstacle>(type, level, family);
    }
    Obstacle(int type, int level, ObstacleClass family);
    bool init() override;

    virtual Rect getBoxRect() const { return squareAround(*this); }
    virtual void click();

    bool is(ObstacleClass other) const { return family == other; }
    bool isPlain(int plainType) const { return is(ObstacleClass::Plain) && type == plainType; }
    bool canGrow() const { return is(ObstacleClass::Plain) && type >= ObstacleType::kCloud; }

    // Shows a plain obstacle's `level`.
    void setLevel();
    // Grows into its cell in the direction given.
    void extends(Cell direction);

    void readying();  // charges a popcorn maker or a bottle
    void doPopcorn();
    void doSugarBottle();
    void doBottle();
    void doGiftBox();
    void collectLuobo();  // a hit on a carrot or a milk
    void resetCar();
    void doCar();
    void doGrassBox();

    int level;
    int type;
    const ObstacleClass family;
    bool armed = false;  // an open grass box that the running clear pass has fired

protected:
    Skeleton* m_skeleton = nullptr;

private:
    void showPicture(const std::string& name);
    void standPicture(const std::string& name, float baseline);
    void showSkeleton(const std::string& name, const std::string& animation, Play mode);
    void initPlain();
    void initProduce();
    void initBottle();
    void stepCharge();
    void showCharge(const std::string& picture);
    void showColourBottle();
    void guangxiao2();  // a flash of light

    Sprite* m_picture = nullptr;
    Sprite* m_bottledPiece = nullptr;
    bool m_carHit = false;
};

// The pizza that covers 2 x 2 cells. Its level is the number of slices that are topped.
class BigObstacle : public Obstacle {
public:
    static constexpr int kLastStage = 7;

    static BigObstacle* create(int type, int stageFromOne) {
        return make<BigObstacle>(type, stageFromOne);
    }
    BigObstacle(int type, int stageFromOne)
        : Obstacle(type, stageFromOne - 1, ObstacleClass::Big) {}
    bool init() override;

    Rect getBoxRect() const override { return squareAround(*this, 2 * kCellSize); }
    void collect();

    bool collectable = true;
};
