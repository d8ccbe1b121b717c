// The layers of a cell that are one picture each: the floor under its piece, and the cage or the
// bubble over it.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/game/Codes.h"

// What a touch on something in a cell has to hit.
inline Rect squareAround(const Node& node, float side = kCellSize) {
    return Rect::around(node.position(), {side, side});
}

class CellLayer : public Node {
public:
    // Shows the picture of `level`.
    void setLevel();

    int level;
    int type;

protected:
    CellLayer(const char* picturePattern, int type, int level);

private:
    const char* m_picturePattern;
    Sprite* m_picture;
};

class Floor : public CellLayer {
public:
    static Floor* create(int type, int level) { return make<Floor>(type, level); }
    Floor(int type, int level) : CellLayer("box/floor_%d%d.png", type, level) {}
};

class Cage : public CellLayer {
public:
    static Cage* create(int level) { return make<Cage>(level); }
    explicit Cage(int level) : CellLayer("box/cage_%d%d.png", 1, level) {}

    Rect getBoxRect() const { return squareAround(*this); }
    void click();
};

// A bubble.
class PaoPao : public CellLayer {
public:
    static PaoPao* create(int type, int level) { return make<PaoPao>(type, level); }
    PaoPao(int type, int level) : CellLayer("box/paopao_%d%d.png", type, level) {}
};
