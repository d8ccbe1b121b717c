// The game's name, which fills the banner's place until the banner has loaded.
#pragma once

#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/MyLabel.h"

inline Label* createBannerTitle() {
    constexpr int kLowestBanner = 60;
    TextStyle style = gameFont(45, {kTextBrown, 2}, {100, 0, 0});
    style.shadow = {kTextBrown, {2, -2}};
    Label* title = Label::create("Pebbly Flash", style);
    title->setVisible(SDKUtil::getInstance()->bannerHeight >= kLowestBanner);
    return title;
}
