// Room maps: what the editor writes becomes the room, and a broken map is reported by file
// and field while the game stays where it was.

#include "engine/room_map.h"
#include "tests/engine/probe.h"
#include "tests/harness.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qx3 {
namespace {

// Feeds JSON maps to read_room_map and looks at the room or the error that comes back. The map
// below is read alone in one test and entered by a game in another, so a change to it touches
// both. In the game, enter_room turns placements into instances, while room_goto only asks for a
// room and the next step reads its file from the rooms folder. A map that fails to load must leave
// the current room and its instances as they were.
const char* good_map = R"({
  "width": 40, "height": 20, "tilewidth": 32, "tileheight": 32, "backgroundcolor": "#3d5a78",
  "properties": [{"name": "view_width", "type": "int", "value": 960},
                 {"name": "view_height", "type": "int", "value": 540}],
  "tilesets": [{"firstgid": 1, "source": "walls.tsj"}],
  "layers": [
    {"name": "back", "type": "imagelayer", "image": "s_test_32.png", "repeatx": true,
     "properties": [{"name": "depth", "type": "int", "value": 500}]},
    {"name": "tiles", "type": "tilelayer", "width": 2, "height": 1,
     "data": [2684354563, 0]},
    {"name": "level", "type": "objectgroup", "objects": [
      {"id": 1, "name": "p1", "type": "probe", "x": 64, "y": 96, "width": 0, "height": 0,
       "properties": [{"name": "tag", "type": "string", "value": "placed"}]},
      {"id": 2, "name": "", "type": "obj_not_built_yet", "x": 0, "y": 0}
    ]}
  ]
})";

TEST(RoomMap, ReadsSizeViewLayersTilesAndPlacements)
{
    auto g = test::fresh_game();
    auto r = read_room_map(good_map, "good.tmj", g->sprites);
    ASSERT_TRUE(r.ok()) << r.error;
    // The map gives its size in tiles: 40 by 20 tiles of 32 pixels make 1280 by 640.
    EXPECT_EQ(r.room.width, 1280);
    EXPECT_EQ(r.room.height, 640);
    EXPECT_EQ(r.room.view.port_width, 960);
    // #3d5a78 is red 3d, green 5a, blue 78. The room keeps red in the low byte, so the bytes come
    // out reversed.
    EXPECT_EQ(r.room.background, 0x785a3du) << "blue in the high byte";
    ASSERT_EQ(r.room.layers.size(), 3u);
    EXPECT_EQ(r.room.layers[0].depth, 500);
    EXPECT_EQ(r.room.layers[0].background.sprite, g->sprites.find("s_test_32"));
    // 2684354563 is 0xA0000003. The top three bits of a tile number are the horizontal, vertical
    // and diagonal flips; the first and third are set here, and 3 is left as the index.
    const TileCell c = r.room.layers[1].tiles.at(0, 0);
    EXPECT_EQ(c.index, 3);
    EXPECT_TRUE(c.flip_x);
    EXPECT_FALSE(c.flip_y);
    EXPECT_TRUE(c.diagonal);
    EXPECT_EQ(r.room.layers[1].tiles.tileset, "walls");
    // The object of an unknown kind is still a placement, so a map can be read before all its
    // kinds exist.
    ASSERT_EQ(r.room.placements.size(), 2u);
    EXPECT_EQ(r.room.placements[0].kind, kind_of<test::probe>());
}

// A layer of pictures places no instances: each object is a sprite with its placing.
TEST(RoomMap, AnElementLayerHoldsSpritesNotInstances)
{
    auto g = test::fresh_game();
    const char* map = R"({
      "width": 4, "height": 4, "tilewidth": 48, "tileheight": 48,
      "layers": [{"name": "grass_1", "type": "objectgroup",
        "properties": [{"name": "elements", "type": "bool", "value": true}],
        "objects": [{"id": 1, "type": "s_test_32", "x": 96, "y": 42,
                     "properties": [{"name": "xscale", "type": "int", "value": 3}]}]}]
    })";
    auto r = read_room_map(map, "grass.tmj", g->sprites);
    ASSERT_TRUE(r.ok()) << r.error;
    // With the elements property set, an object's type is looked up as a sprite and not as a kind,
    // so nothing is left to place.
    EXPECT_TRUE(r.room.placements.empty());
    ASSERT_EQ(r.room.layers.size(), 1u);
    const Layer& l = r.room.layers[0];
    EXPECT_EQ(l.type, LayerType::elements);
    ASSERT_EQ(l.elements.size(), 1u);
    EXPECT_EQ(l.elements[0].sprite, g->sprites.find("s_test_32"));
    EXPECT_DOUBLE_EQ(l.elements[0].x, 96);
    EXPECT_DOUBLE_EQ(l.elements[0].xscale, 3);
}

TEST(RoomMap, AKindTheGameLacksIsKeptAsAPlaceholderAndReportedOnce)
{
    auto g = test::fresh_game();
    auto r = read_room_map(good_map, "good.tmj", g->sprites);
    ASSERT_TRUE(r.ok());
    r.room.name = "good";
    // A second object of the same unknown kind: both get a placeholder, yet the name is listed
    // once.
    r.room.placements.push_back(r.room.placements[1]);
    g->add_room(r.room);
    ASSERT_TRUE(g->enter_room("good"));
    EXPECT_EQ(g->unknown_kinds(), (std::vector<std::string>{"obj_not_built_yet"}));
    EXPECT_EQ(g->count(kinds::find("placeholder")), 2);
    // The cast holds because the map places p1 as a probe. The tag shows that the object's
    // properties reached place().
    EXPECT_EQ(static_cast<test::probe*>(g->placed("p1"))->tag, "placed");
}

TEST(RoomMap, ABrokenMapNamesTheFileAndFieldAndTheGameStaysInItsRoom)
{
    // The field is the piece of the error that must point to the fault, with the layer's index and
    // name and the object's index where the fault lies that deep.
    struct Case {
        std::string text, field;
    };
    const Case cases[] = {
        {"not json", "not a JSON map"},
        {R"({"width": 4, "height": 4, "tilewidth": 32, "layers": []})", "tileheight"},
        {R"({"width": 4, "height": 4, "tilewidth": 32, "tileheight": 32})", "layers"},
        {R"({"width": 4, "height": 4, "tilewidth": 32, "tileheight": 32, "layers": [],
            "backgroundcolor": "blue"})",
         "backgroundcolor"},
        {R"({"width": 4, "height": 4, "tilewidth": 32, "tileheight": 32, "layers": [
            {"name": "l", "type": "objectgroup", "objects": [{"type": "probe", "x": 1}]}]})",
         "layers[0] (l).objects[0].y"},
        {R"({"width": 4, "height": 4, "tilewidth": 32, "tileheight": 32, "layers": [
            {"name": "t", "type": "tilelayer", "width": 2, "height": 2, "data": [1]}]})",
         "layers[0] (t).data"},
        {R"({"width": 4, "height": 4, "tilewidth": 32, "tileheight": 32, "layers": [
            {"name": "l", "type": "objectgroup", "objects": [{"type": 7, "x": 1, "y": 1}]}]})",
         "layers[0] (l).objects[0].type"},
        {R"({"width": 4, "height": 4, "tilewidth": 32, "tileheight": 32, "layers": [
            {"name": "l", "type": "objectgroup", "objects": [
              {"type": "probe", "name": 3, "x": 1, "y": 1}]}]})",
         "layers[0] (l).objects[0].name"},
        {R"({"width": 4, "height": 4, "tilewidth": 32, "tileheight": 32, "layers": [
            {"name": "l", "type": "objectgroup", "visible": "yes", "objects": []}]})",
         "layers[0] (l).visible"},
        {R"({"width": 4, "height": 4, "tilewidth": 32, "tileheight": 32, "layers": [
            {"name": "b", "type": "imagelayer", "repeatx": 1}]})",
         "layers[0] (b).repeatx"},
    };
    test::DataFolder folder;
    auto g = test::fresh_game();
    g->set_rooms_folder(folder.path());
    g->add_room(test::room("home"));
    ASSERT_TRUE(g->enter_room("home"));
    // Not being persistent, this probe would be lost if home were torn down, so its count shows
    // that a failed change touches nothing.
    g->create<test::probe>(0, 0).persistent = false;
    for (const auto& c : cases) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the game reads it. Opening it again replaces the last case's text.
        std::ofstream(folder.path() / "broken.tmj") << c.text;
        g->room_goto("broken");
        g->step();
        EXPECT_EQ(g->room(), "home");
        EXPECT_EQ(g->count(kind_of<test::probe>()), 1);
        EXPECT_NE(g->room_error().find("broken.tmj"), std::string::npos) << g->room_error();
        EXPECT_NE(g->room_error().find(c.field), std::string::npos) << g->room_error();
    }
    // No file of this name was written, and that is reported by file name just as a broken map is.
    g->room_goto("missing");
    g->step();
    EXPECT_EQ(g->room(), "home");
    EXPECT_NE(g->room_error().find("missing.tmj"), std::string::npos);
}

} // namespace
} // namespace qx3
