// The map's lives page ("tili" is stamina): the spare lives that the player has won, each of which
// can be taken once there is room for it. However many there are, only the rows in and next to the
// view are built, and built again as the list scrolls.
#pragma once

#include "Classes/Prelude.h"

namespace engine {
class Layout;
class ListView;
}  // namespace engine

class TiLiLayer : public Layer {
public:
    static TiLiLayer* create() { return make<TiLiLayer>(); }
    bool init() override;

    void setScrollTouchable(bool touchable);

private:
    void fitToWindow();
    void updataList();
    void followScroll();
    void buildRows(int first);
    int rowsBuilt() const;
    void claim(int index, Node* row);
    void getlife(int index, Node* row);
    static void flyHeart(Vec2 from, int lives);

    Layout* m_layout = nullptr;
    ListView* m_list = nullptr;
    int m_firstRow = 0;  // the index of the first row built
};
