// The landscape and the logo that the loading scene and the title scene share.
#pragma once

#include "Classes/utils/MyUtils.h"

inline void addHomeBackdrop(Node* layer) {
    const Size window = windowSize();
    MyUtils::coverWindow(layer->add(Sprite::create("home.png")));
    layer->add(Sprite::create("logo.png"), 0, {window.width / 2, window.height - 270})
        ->setScale(MyUtils::narrowScale());
}
