// The map's lives page ("tili" is stamina): the spare lives that the player has won, each of which
// can be taken once there is room for it.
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
    void claim(int index);
    void getlife(int index);
    static void flyHeart(Vec2 from, int lives);

    Layout* m_layout = nullptr;
    ListView* m_list = nullptr;
};
