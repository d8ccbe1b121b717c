// A piece on the board: its codes, its picture and the ways it moves. The board decides what
// happens to it; a piece knows nothing of the board.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/game/Grid.h"

class BaseBox : public Node {
public:
    static BaseBox* create(int type, Cell cell = {}) { return make<BaseBox>(type, cell); }
    // Drawn by the level's weights.
    static BaseBox* createRandomBox(Cell cell);
    static BaseBox* createBiscuit(int level, Cell cell);
    BaseBox(int type, Cell cell);

    virtual Rect getBoxRect() const;
    // Shows the picture of a box-obstacle's `level`.
    virtual void setLevel();
    virtual void click();

    // Turns into that special and shows it. A special that has fired just assigns `special`.
    void setSpecial(Special made);
    void setType(int newType, bool showPicture);
    // Takes a colour by the level's weights without showing it.
    int getRandomType();
    void setSugar();
    // Arms the piece: it goes off with the next cascade.
    void willBomb();

    // Plays and empties `steps`; returns the seconds until the piece has landed.
    float move();
    // Ends whatever the piece is doing and stands it at the point, upright and at full size.
    void standAt(Vec2 point);
    void jump();
    void guangxiao();  // the hint's shine
    void light();      // the flash of being cleared

    bool isColour() const { return type >= 1 && type <= PieceType::kLastColour; }
    bool isPlain() const { return special == Special::None; }
    bool isPlainColour() const { return isColour() && isPlain(); }
    bool isLine() const { return special == Special::Horizontal || special == Special::Vertical; }
    bool isBomb() const { return special == Special::Bomb; }
    bool isColourBomb() const { return special == Special::ColourBomb; }
    bool isBoxObstacle() const { return type >= PieceType::kBox; }
    bool isBoxObstacle(int boxKind) const { return isBoxObstacle() && kind == boxKind; }
    bool isTreat(int treatKind) const { return type == PieceType::kTreat && kind == treatKind; }
    int restingZ() const { return isColourBomb() ? BoardZ::kColourBomb : BoardZ::kPiece; }
    Sprite* picture() const { return m_picture; }

    Cell cell;
    int type;
    Special special = Special::None;
    int level = 1;
    int kind = 0;
    bool armed = false;
    bool sugared = false;
    bool converted = false;  // by a colour bomb, which fires it afterwards
    bool moving = false;
    std::vector<Cell> steps;  // of the coming fall; {0, 0} is a wait

protected:
    BaseBox(int type, Cell cell, int kind, const std::string& picture);

    Sprite* m_picture;

private:
    std::string pictureOfCodes() const;
    void showBomb();
    void showColourBomb();
    void land();
    Node* addGlow();

    Node* m_glow = nullptr;
};

// A sugar box or a popcorn piece.
class SugarBox : public BaseBox {
public:
    static SugarBox* create(int kind, Cell cell) { return make<SugarBox>(kind, cell); }
    SugarBox(int kind, Cell cell);
};

// An egg or a jelly.
class NutBox : public BaseBox {
public:
    static NutBox* create(int kind, Cell cell) { return make<NutBox>(kind, cell); }
    NutBox(int kind, Cell cell);

    void setLevel() override;
};
