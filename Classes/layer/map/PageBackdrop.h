// The wallpaper behind the map's plainer pages.
#pragma once

#include "Classes/Prelude.h"

inline void addWallpaper(Node* page, float scale = 3) {
    page->add(Sprite::create("shop/bg.png"), 0, windowSize().centre())->setScale(scale);
}

// The posts that part a page from its neighbours.
inline void addPagePosts(Node* page) {
    for (float side : {0.0f, 1.0f}) {
        page->add(Sprite::create("level/tiao11.png"), 0, windowSize().at(side, 0.5f));
    }
}
