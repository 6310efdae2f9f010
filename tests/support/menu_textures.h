// Small stand-ins for the menu's textures in a test's working folder, each level 0 of 8 x 8 in a
// colour of its own, so that the menu resources load as they do in the game.
#pragma once
#include <string>

#include "harness.h"

namespace sk_test {

// The colour of a menu texture's fixture file, told apart by its file name.
Rgb MenuTextureColour(const std::string& name);
// Writes the level-0 file of every menu texture (and the Medium and High title backgrounds).
void WriteMenuTextures();
// The level-0 file name of a texture name.
std::string LevelZero(const std::string& name);
// Writes the level-0 file, 8 x 8 in one colour, of every texture the instant-action worlds, the
// arena and the tutorial load (their skies in every set they use, the object textures), where none
// is there yet: a menu texture written before keeps its own colour.
void WriteWorldTextures();
}  // namespace sk_test
