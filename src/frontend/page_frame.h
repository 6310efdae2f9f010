// What every page does around its own content: the device test, the clear, the scene bracket, the
// view transform, the background quad, the orbiting light, its fixed and changing 3D text lines,
// and on a choice page the stops, the making, driving and drawing of its cursor.
//
// A page's frame, in this order:
//     if (Page_DisplayLost()) return 0;            // every page but the player page
//     GfxDevice* device = Page_Device();
//     Page_Clear(device);                          // menu-mode pages only
//     if (!Page_BeginScene(device)) return 1;      // also sets the view transform
//     Page_DrawBackground(device, texture);        // pages with a background
//     Page_AfterBackground(device);                // menu-mode pages, after their background
//     Page_Light(&s_lightPhase);
//     ... lines, cursor, keys ...
//     device->EndScene(); return 1;
#pragma once
#include <optional>

#include "shell/text3d.h"

class GfxDevice;
class MenuCursor;
struct MipTexture;

// Depth of page texts in the menu view, and of the background quad.
constexpr double PAGE_TEXT_DEPTH = 20.0;
constexpr double PAGE_BACKGROUND_DEPTH = 1000.0;
// Size of the cursor ball on every choice page but the skill page.
constexpr double PAGE_CURSOR_SIZE = 0.04;

// True when the display has lost its surfaces (or there is none): the page returns 0 at once.
bool Page_DisplayLost();
GfxDevice* Page_Device();
// Clears the framework's viewport (target and z-buffer).
void Page_Clear(GfxDevice* device);
// Begins the scene and sets the view transform to the menu view. False when the scene did not
// begin: the page then returns 1 with nothing drawn.
bool Page_BeginScene(GfxDevice* device);
// The page quad at depth 1000 showing the texture (none when null) at full brightness whatever
// the light. Leaves the texture set.
void Page_DrawBackground(GfxDevice* device, const MipTexture* texture);
// What menu-mode pages do after their background: the menu view again, no texture, linear mip
// filter.
void Page_AfterBackground(GfxDevice* device);
// Moves the page's light phase on by the frame time (wrapping at 180) and puts the white point
// light on its orbit round the viewing axis.
void Page_Light(float* phase);
// Where the light of a phase stands.
void Page_LightPosition(float phase, float out[3]);

// One line of a page: text, position (x, y) at depth 20, size, hue and alignment.
struct PageLine {
    const char* text;
    double x, y;
    double size;
    float hue;
    int alignment;
};

// A fixed line: laid out from the line the first time the page reaches it (slot empty), never
// again; the page draws the returned text every frame (or where its own rules say).
Text3D& Page_FixedLine(std::optional<Text3D>& slot, const PageLine& line, double z = PAGE_TEXT_DEPTH);

// A changing line: made with new on the first call (and not drawn then), laid out again and drawn
// on every later call. Returns true when it was drawn.
bool Page_ChangingLine(GfxDevice* device, Text3D*& slot, const char* text, double x, double y, double z,
                       double size, float hue, int alignment);

// The cursor stops a choice page collects while it draws its choice lines, restarted every frame.
struct PageStops {
    double stops[10][3];
    int count = 0;

    void Reset() { count = 0; }
    // One unit left of the first glyph of the line, at its height and depth. At most 10.
    void Append(const Text3D& line);
};

// Makes the page's cursor from the stops on its first frame (only that first list is used),
// then updates it with the Down and Up values and draws it.
MenuCursor* Page_RunCursor(GfxDevice* device, MenuCursor*& cursor, const PageStops& stops, double size, int down,
                           int up);

// The raw Down and Up key bytes.
int Page_DownKey();
int Page_UpKey();

// Steps of the player, skill, arcade and selection pages.
// After the background of a menu-mode page: the page view again, no texture, linear mip filter.
void Page_ResetTexture(GfxDevice* device);
// Advances the page's light phase by this frame's factor (wrapping at 180) and moves the white
// point light round the viewing axis.
void Page_MoveLight(float* phase);
// Appends one cursor stop one unit left of the line's first glyph; at most 10 stops are kept.
void Page_AddStop(double stops[10][3], int* count, const Text3D& line);
