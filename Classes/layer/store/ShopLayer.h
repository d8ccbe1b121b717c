// The store, the map's first page: a list of bundles and coin packs. What is bought here flies in
// on the map, and a bundle also turns back to the home page.
#pragma once

#include "Classes/Prelude.h"

namespace engine {
class ScrollView;
}

class ShopLayer : public Layer {
public:
    static ShopLayer* create() { return make<ShopLayer>(); }
    bool init() override;

    // Off while the pager is being dragged.
    void setScrollTouchable(bool on);

private:
    void initUi();
    void fitToWindow(Node* root);
    void updateRows();
    void buyBundle(int item);
    void getReward(int item, int result);   // a bundle
    void buySuccess(int item, int result);  // a coin pack

    ScrollView* m_list = nullptr;
    Size m_sizeOfAllRows;
};
