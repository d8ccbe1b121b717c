/*
 * Plays small particle effects on a stage and reads the drawn pixels back to see where the specks
 * are. The fixture paints one white speck, and start writes an effect file and puts the effect on
 * the scene. The tests then move the clock with wait and count red pixels, 4 * 4 = 16 to a speck.
 */
#include "engine/anim/Particles.h"

#include "engine/core/Random.h"
#include "tests/engine/DrawingTest.h"

namespace engine {
namespace {

class ParticlesTest : public DrawingTest {
protected:
    ParticlesTest() { paint("speck.png", 4, 4, kWhite); }

    // Red specks, 4 across.
    Particles* start(const std::string& name, const std::string& fields) {
        // The fixed part ends in a comma, so fields must hold at least one pair and no comma at
        // its end.
        assets.write(name, R"({"emitters": [{"pictures": ["speck.png"], "size": 4,
            "colors": [[255, 0, 0]], "opacities": [255], )" +
                               fields + "}]}");
        return scene->add(Particles::once(name), 0, {300, 600});
    }
};

TEST_F(ParticlesTest, AreWhereTheyShouldBeWhenFirstDrawnInMidFlight) {
    const std::string thrown = R"("burst": 1, "life": 3, "delay": 0.5, "angle": 90, "speed": 100)";
    start("falling", thrown + R"(, "gravity": [0, -200])");
    start("slowing", thrown + R"(, "drag": 2)");
    wait(0.25f);
    EXPECT_EQ(look().drawCalls, 0);
    wait(1.25f);

    // At 1.5 s both have flown for 1 s. Angle 90 points right: one is 100 right and 200 / 2 = 100
    // down, the other 100 * (1 - e^-2) / 2 = 43 right.
    const Snapshot shot = look();
    EXPECT_EQ(shot.at({400, 500}), kRed);
    EXPECT_EQ(shot.at({343, 600}), kRed);
    EXPECT_EQ(pixelsOf(shot, kRed).size(), 2 * 16);
}

TEST_F(ParticlesTest, ATrailStaysWhereItWasBorn) {
    const std::string steady = R"("rate": 4, "duration": -1, "life": 0.9)";
    start("trail", steady + R"(, "trail": true)")->run(moveBy(2, {200, 0}));
    start("halo", steady + R"(, "at": [0, 100])")->run(moveBy(2, {200, 0}));
    wait(2.125f);

    const auto specks = pixelsOf(look(), kRed);
    // The births of 1.25, 1.5, 1.75 and 2 s are still alive. The trail's four lie apart, the
    // oldest at 300 + 125 with its left edge at 423; the halo's four ride along and cover each
    // other, which counts as one.
    EXPECT_EQ(specks.size(), (4 + 1) * 16);
    EXPECT_NEAR(std::ranges::min(specks, {}, [](Vec2 speck) { return speck.x; }).x, 423, 3);
}

TEST_F(ParticlesTest, AnEffectEndsWithItsLastParticle) {
    const Weak timed = start("timed", R"("rate": 10, "duration": 1, "life": [0.2, 0.5])");
    const Weak endless = start("endless", R"("rate": 10, "duration": -1, "life": 1)");
    const Weak broken = start("broken", R"("life": "long")");
    // Births for 1 s and lives of at most 0.5 s end the timed effect by 1.5 s, between the checks
    // at 1.4 and 1.6.
    wait(1.4f);
    EXPECT_TRUE(timed);
    EXPECT_FALSE(broken);
    wait(0.2f);
    EXPECT_FALSE(timed);

    wait(60);
    EXPECT_TRUE(endless);
    EXPECT_FALSE(pixelsOf(look(), kRed).empty());
    EXPECT_THAT(missingNames(), testing::ElementsAre("broken"));
}

TEST_F(ParticlesTest, APooledEffectPlaysAgainWithAnotherPicture) {
    paint("wide.png", 4, 2, kWhite);
    // This Ptr keeps the effect alive once it has left the scene, so it can be restarted and added
    // again.
    const Ptr pooled = start("pooled", R"("burst": 1, "life": 1)");
    wait(2);
    pooled->restart();
    pooled->setPicture("wide.png");
    scene->add(pooled.get());
    wait(0.5f);
    EXPECT_EQ(pixelsOf(look(), kRed).size(), 8);
    wait(1);
    EXPECT_FALSE(pooled->parent());
}

TEST_F(ParticlesTest, ScatterWithoutTouchingTheGamesRandomNumbers) {
    seedRandom(7);
    const int undisturbed = randomInt();
    seedRandom(7);
    start("burst", R"("burst": 200, "life": 2, "speed": [100, 250])");
    wait(1);

    const Snapshot shot = look();
    std::array<int, 4> quarters{};
    // The index is 0 to 3: right adds 1, above adds 2. Some 50 of the 200 specks fall in a
    // quarter, and the bound of 30 leaves room for chance and overlap.
    for (const Vec2 speck : pixelsOf(shot, kRed)) ++quarters[(speck.x > 300) + 2 * (speck.y > 600)];
    EXPECT_THAT(quarters, testing::Each(testing::Gt(30 * 16)));
    EXPECT_TRUE(look().rgba == shot.rgba);
    EXPECT_EQ(randomInt(), undisturbed);
}

}  // namespace
}  // namespace engine
