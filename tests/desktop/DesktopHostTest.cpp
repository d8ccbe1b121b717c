/*
 * Tests the desktop host in its two roles: reading remote settings from a JSON file as it is
 * constructed, and standing in for ads and purchases with sheets on the stage's overlay. The
 * fixture writes the settings file and presses a sheet's buttons by name.
 */
#include "desktop/DesktopHost.h"

#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/StoreKeys.h"
#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "tests/support/GameTest.h"

namespace {

class DesktopHostTest : public GameTest {
protected:
    static void writeSettings(const char* text) {
        files::replace(files::writableFolder() + "settings.json", text);
    }

    // Takes the overlay's last child as the sheet and looks for the button in that sheet's first
    // child, so a sheet must be open.
    void press(const char* button) {
        game.wait(0.5);
        game.tap(stage()
                     .overlay()
                     ->children()
                     .back()
                     ->children()
                     .front()
                     ->child(button)
                     ->boxInWindow()
                     .centre());
    }
};

TEST_F(DesktopHostTest, RemoteSettingsFollowTheFileAndFallBackWithoutIt) {
    // Set beforehand, so that the check below proves that the host cleared it.
    key::holdLoading.set(true);
    writeSettings(R"({"is_level":3,"vip-no-remove":true,"Christmas_Active_EndTime":"20300101"})");
    DesktopHost{};
    EXPECT_FALSE(key::holdLoading.get());
    EXPECT_EQ(key::levelsPerInterstitial.get(), 3);
    EXPECT_TRUE(key::hideSettingsOffers.get());
    EXPECT_EQ(key::eventEndDate.get(), "20300101");

    // The event ends on 30 December of whichever year the clock shows.
    std::tm june{};
    // std::tm counts years from 1900 and months from 0, so 5 is June; -1 leaves summer time to
    // mktime.
    june.tm_year = 2031 - 1900;
    june.tm_mon = 5;
    june.tm_mday = 10;
    june.tm_isdst = -1;
    wallClock::setVirtual(std::mktime(&june));
    // The 3 and the date read earlier must give way to the defaults, not linger.
    writeSettings("not JSON");
    DesktopHost{};
    EXPECT_EQ(key::levelsPerInterstitial.get(), 1);
    EXPECT_EQ(key::eventEndDate.get(), "20311230");
}

TEST_F(DesktopHostTest, ASheetAnswersOnlyWithWhatThePlayerChose) {
    launchWith();
    DesktopHost host;
    setHost(&host);
    SDKUtil* sdk = SDKUtil::getInstance();
    int rewards = 0;
    const auto askForVideo = [&] {
        sdk->playVideo(
            stage().scene(), [&] { ++rewards; }, VideoType::Coin);
    };
    askForVideo();
    press("bg/host_cancel");
    askForVideo();
    game.back();
    // Checked after both ways out, the cancel button and the back key, so neither may pay.
    EXPECT_EQ(rewards, 0);
    askForVideo();
    press("bg/host_complete");
    EXPECT_EQ(rewards, 1);

    sdk->buyCoin(nullptr, {}, {PurchaseItem::Coins250, 250});
    press("bg/host_complete");
    EXPECT_EQ(saved("_money"), 250);
    EXPECT_THAT(stage().overlay()->children(), IsEmpty());

    sdk->addInterstitialEvent(InterstitialType::Fail);
    EXPECT_FALSE(sdk->adShowing);
    EXPECT_EQ(sdk->addBannerEvent(0), 0);
}

}  // namespace
