// The costume shop, a drawer under the pet. A costume is unlocked by a video or bought for coins,
// and a tap on any of them tries it on.
#pragma once

#include "Classes/layer/widgets/Costume.h"
#include "Classes/layer/widgets/Popup.h"
#include "engine/ui/ScrollView.h"

class HatLayer : public Popup {
public:
    static HatLayer* create() { return make<HatLayer>(); }
    bool init() override;

private:
    void initArrows();
    void showArrows(bool left, bool right);
    void scrollTouchCallback(ScrollEvent event);

    void updatalist(int category);  // shows that category from its start
    void refreshItems();
    void select(int costume);

    void buy(int costume);
    void watchFor(int costume);
    static void videoResult(int costume, HatLayer* shop);
    static void showShop();  // the coin shop
    void close();

    int m_category = 0;
    int m_selected = kNoCostume;  // the one last tried on, in the bright frame

    Node* m_panel = nullptr;
    ListView* m_list = nullptr;
    Widget* m_leftArrow = nullptr;
    Widget* m_rightArrow = nullptr;
};
