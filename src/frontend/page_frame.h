// What every menu page does around its own content: the display check, the background quad, the
// page's orbiting light and the cursor stops taken from its choice lines; and the menu textures
// the pages draw with.
#pragma once

class GfxDevice;
class Text3D;
struct MipTexture;

// The menu textures (loaded with the menu assets; null while not loaded, and the pages then draw
// without a texture).
extern MipTexture* g_texMenuBrick;
extern MipTexture* g_texMenuBackground;
extern MipTexture* g_texMenuClouds;
extern MipTexture* g_texWorldFour;
extern MipTexture* g_texWorldFive;
extern MipTexture* g_texWorldSix;
extern MipTexture* g_texEarthLights;
extern MipTexture* g_texWorldSeven;

// True while the display cannot be drawn (no framework, or its cooperative level is lost).
bool Page_DisplayLost();

// The page quad at depth 1000 with the texture at full brightness whatever the light.
void Page_DrawBackground(GfxDevice* device, MipTexture* texture);

// After the background of a menu-mode page: the page view again, no texture, linear mip filter.
void Page_ResetTexture(GfxDevice* device);

// Advances the page's light phase by this frame's factor (wrapping at 180) and moves the white
// point light round the viewing axis.
void Page_MoveLight(float* phase);

// Appends one cursor stop one unit left of the line's first glyph; at most 10 stops are kept.
void Page_AddStop(double stops[10][3], int* count, const Text3D& line);
