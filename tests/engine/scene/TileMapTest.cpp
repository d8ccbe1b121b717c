/*
 * Parses small Tiled maps and checks the objects read, the tiles drawn and the reasons for
 * refusing a file. The fixture writes a sheet of two tiles; parse wraps content in a map of 3 * 2
 * tiles, 60 * 40 in size, and show puts one layer of it alone on the stage. Files count y
 * downwards from the top, while the results have y up.
 */
#include "engine/scene/TileMap.h"

#include "tests/engine/DrawingTest.h"

namespace engine {
namespace {

class TileMapTest : public DrawingTest {
protected:
    // Tile 1 is green; tile 2 is blue with a red top right quarter.
    TileMapTest() {
        paint("tiles.png", 40, 20, [](int x, int y) {
            return x < 20 ? kGreen : x >= 30 && y < 10 ? kRed : kBlue;
        });
        assets.write("tiles.tsx", R"(<tileset tilewidth="20" tileheight="20">
            <image source="tiles.png"/></tileset>)");
    }

    auto parse(const std::string& content) {
        // The tileset's path is relative to the map's own, so from maps/ it leads back to the
        // folder's root.
        return TileMapFile::parse(R"(<map width="3" height="2" tilewidth="20" tileheight="20">
            <tileset firstgid="1" source="../tiles.tsx"/>)" +
                                      content + "</map>",
                                  "maps/test.tmx", error);
    }

    Node* show(const std::string& csv, const std::string& attributes = "") {
        scene->removeChildren();
        return scene->add(TileMap::create(
            parse("<layer " + attributes + "><data encoding='csv'>" + csv + "</data></layer>")));
    }

    std::string error;
};

TEST_F(TileMapTest, ReadsPropertiesAndObjectsWithYUp) {
    const auto file = parse(R"(<properties><property name="moves" value="25"/></properties>
        <objectgroup name="obj"><object name="floor_12" gid="1" x="20" y="5" height="20"/>
        <object name="point" x="1.5" y="10"/></objectgroup>)");
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->property("moves"), "25");
    EXPECT_EQ(file->property("absent"), "");
    const auto& objects = file->objectGroups.at("obj");
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects[0].name, "floor_12");
    // The file gives the top edge, while the position is the lower one: 40 - 5 - 20 = 15. The
    // point has no height: 40 - 10 = 30.
    EXPECT_EQ(objects[0].position, Vec2(20, 15));
    EXPECT_EQ(objects[1].position, Vec2(1.5f, 30));
}

TEST_F(TileMapTest, DrawsRowsFromTheTopWithTheLayersOffsetAndOpacity) {
    show("0,0,1,\n2,0,0", "offsetx='100' offsety='-200' opacity='0.5'");
    const Snapshot shot = look();
    // The green tile is third in the top row, at x 40 to 60 and y 20 to 40. The offset adds 100 to
    // x and, as the file's y points down, 200 upwards, so its middle is (150, 230).
    EXPECT_THAT(shot.at({150, 230}), IsAbout(Color{0, 128, 0}));
    EXPECT_THAT(shot.at({105, 205}), IsAbout(Color{0, 0, 128}));
    EXPECT_EQ(shot.at({110, 230}), kBlack);
}

TEST_F(TileMapTest, FlipsTiles) {
    // The top three bits flip a tile sideways, upside down and across its diagonal, and the rest
    // is its number. The diagonal comes first: 0xA sends the red corner from top right to bottom
    // left, then sideways to bottom right, at (15, 25).
    const std::pair<std::uint32_t, Vec2> redCorners[] = {
        {0x00000002, {15, 35}}, {0x80000002, {5, 35}},  {0x40000002, {15, 25}},
        {0x20000002, {5, 25}},  {0xA0000002, {15, 25}}, {0x60000002, {5, 35}}};
    for (const auto& [code, corner] : redCorners) {
        show(std::to_string(code));
        EXPECT_EQ(look().at(corner), kRed) << std::hex << code;
    }
}

TEST_F(TileMapTest, ScaledTilesShowNoSeamsAndNothingOfTheirNeighbours) {
    Node* map = show("1,1,1,1,1,1");
    map->setScale(2.36f);
    map->setPosition(10.3f, 10.7f);
    const Snapshot shot = look();
    const std::size_t green = pixelsOf(shot, kGreen).size();
    // The map spans x 10.3 to 151.9 and y 10.7 to 105.1, which takes in the middles of 142 columns
    // and 94 rows. The next check allows green and black alone, so no blended edge or colour from
    // the tile beside it.
    EXPECT_EQ(green, 142 * 94);
    EXPECT_EQ(green + pixelsOf(shot, kBlack).size(), 720 * 1280);
}

TEST_F(TileMapTest, TilesThatMakeNoSenseAreLeftOut) {
    // The sheet has two tiles, so 3 is beyond it. The first 1 is the eighth entry, yet one green
    // tile appears in the six cells: two entries before it take no cell, and the ones past the
    // last cell are dropped.
    show("3,268435455,99999999999999999999,x,0,,0,1,1,1,1,1");
    EXPECT_EQ(pixelsOf(look(), kGreen).size(), 20 * 20);
}

TEST_F(TileMapTest, SaysWhyAFileIsRefused) {
    for (const char* text :
         {"", "<map", "<plist/>", "<map width='3' height='0' tilewidth='2' tileheight='2'/>",
          "<map width='2000000000' height='2' tilewidth='2' tileheight='2'/>"}) {
        // Cleared before the call, so that the message must come from this text and not from the
        // one before.
        error.clear();
        EXPECT_FALSE(TileMapFile::parse(text, "test.tmx", error)) << text;
        EXPECT_NE(error, "");
    }
    EXPECT_FALSE(parse("<objectgroup><object x='nan'/></objectgroup>"));
    // The message names the element and the attribute, as "nan" is not accepted for a number.
    EXPECT_EQ(error, "<object> has a bad x");
    EXPECT_FALSE(TileMapFile::load("absent.tmx", error));
    EXPECT_EQ(error, "not found");
}

}  // namespace
}  // namespace engine
