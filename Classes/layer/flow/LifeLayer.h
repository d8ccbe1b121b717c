// The out-of-lives popup: five lives or an unlimited hour for coins, or one life for a video.
#pragma once

#include "Classes/layer/flow/LivesPopup.h"
#include "Classes/utils/TimeRecorder.h"

// As the popup's rows and buttons show them.
inline constexpr int kLivesInPack = 5;
inline constexpr int kLivesPackPrice = 300;
inline constexpr int kEndlessLivesSeconds = kSecondsPerHour;
inline constexpr int kEndlessLivesPrice = 350;
inline constexpr int kLivesForVideo = 1;

class LifeLayer : public LivesPopup {
public:
    static LifeLayer* create() { return make<LifeLayer>(); }
    bool init() override;

private:
    struct CoinOffer;

    void initUi();
    void buy(const CoinOffer& offer);
    void GetLife5point();
    void GetLife1Hours();
    void videoResult();
    void showShop();
    void close() override;
};
