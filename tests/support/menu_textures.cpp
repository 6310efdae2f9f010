/*
 * Writes 8 x 8 level-0 BMP fixtures into the working folder for the menu and world textures. Each
 * menu texture gets its own colour from its place in kAllNames, so a test can tell which file a
 * pixel came from. WriteWorldTextures skips files already present, so running WriteMenuTextures
 * first keeps the menu colours.
 */
#include "menu_textures.h"

#include <iterator>

namespace sk_test {

namespace {
const char* const kAllNames[] = {
    "BRICK",
    "BackGrounds/Low/BACKGROUND",
    "BackGrounds/Low/BKCLOUDS",
    "BackGrounds/Low/WORLDTHREE",
    "BackGrounds/Medium/WORLDTHREE",
    "BackGrounds/High/WORLDTHREE",
    "BackGrounds/Low/WORLDFOUR",
    "BackGrounds/Low/WORLDFIVE",
    "BackGrounds/Low/WORLDSIX",
    "BackGrounds/Low/EARTHLIGHTS",
    "BackGrounds/Low/WORLDSEVEN",
};
}  // namespace

Rgb MenuTextureColour(const std::string& name) {
    // Entry i gets red 20*(i+1) and green 200-10*i: BRICK (i 0) is {20, 200, 77} and the fourth
    // entry is {80, 170, 77}. With eleven entries red stays at most 220 and green at least 100, so
    // each fits a byte; a name outside the table gets black.
    for (size_t i = 0; i < std::size(kAllNames); ++i)
        if (name == kAllNames[i]) return Rgb{static_cast<uint8_t>(20 * (i + 1)), static_cast<uint8_t>(200 - 10 * i), 77};
    return Rgb{0, 0, 0};
}

std::string LevelZero(const std::string& name) { return name + "0.bmp"; }

void WriteWorldTextures() {
    for (const char* name :
         {"BRICK", "BackGrounds/Low/BACKGROUND", "BackGrounds/Low/WORLDTHREE", "BackGrounds/Medium/WORLDTHREE",
          "BackGrounds/High/WORLDTHREE", "BackGrounds/Low/BKCLOUDS", "BackGrounds/Low/ROSETTE",
          "BackGrounds/Medium/ROSETTE", "BackGrounds/High/ROSETTE", "CHEAPERBOX", "BUMPER", "BUMPERB",
          "CHEAPTETBUMPERS", "CHEAPBUMPERS", "CHEAPBUMPERSB", "BARREL", "KATHORBASE", "KATHORARMS", "KATHORENGINES",
          "KATHORNOZZLES", "KATHORJAW", "KATHORCRANE", "ENEMYSOCKET", "ENEMYBARREL", "ENEMYBASE", "ENEMYARMS",
          "ENEMYMOUNT", "ENEMYENGINES", "RETRIEVERTOP", "RETRIEVERSKIRT", "MAGNET", "DUMPSTER"}) {
        // An existing file is left alone, so a menu texture written earlier keeps its own colour.
        if (FileExists(LevelZero(name))) continue;
        ASSERT_TRUE(WriteBmp24(LevelZero(name), 8, 8, Rgb{90, 90, 160})) << name;
    }
}

void WriteMenuTextures() {
    for (const char* name : kAllNames) ASSERT_TRUE(WriteBmp24(LevelZero(name), 8, 8, MenuTextureColour(name))) << name;
}

}  // namespace sk_test
