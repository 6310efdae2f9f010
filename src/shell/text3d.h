// 3D text: a string laid out once on the glyph meshes of the built-in font, then drawn glyph by
// glyph as lit, coloured, solid letters. Also the small level meter (green frame, red bar) that the
// setting notices and the skill page draw beside a text.
#pragma once

constexpr int TEXT_ALIGN_LEFT = 0;
constexpr int TEXT_ALIGN_CENTRE = 1;
constexpr int TEXT_ALIGN_RIGHT = 2;

constexpr int TEXT3D_MAX_GLYPHS = 80;

// The fixed advance of the space, which has no mesh.
constexpr double TEXT3D_SPACE_WIDTH = 0.33126;
// Every glyph box is its mesh width plus this gap, in font units.
constexpr double TEXT3D_GLYPH_GAP = 0.3;

// One laid-out character. The first record's count holds the number of records laid out.
struct Text3DGlyph {
    char character;
    double position[3];
    double rotation[3];
    double size;
    float hue;
    int count;
};
static_assert(sizeof(Text3DGlyph) == 72, "glyph record is 72 bytes");

// Width of a character in font units: true for the space and the 93 drawable characters (the
// apostrophe is not one of them: it takes a record but no room and is never drawn).
bool Text3D_GlyphWidth(int character, double* width);

class GfxDevice;

class Text3D {
public:
    Text3D(const char* text, const double* position, double size, float hue, int alignment);
    ~Text3D() {}

    // Lays a new string out with the same rules, replacing the old layout. A string longer than
    // 80 characters is cut after the 80th.
    void SetText(const char* text, const double* position, double size, float hue, int alignment);

    // No texture, linear mip filter, then every laid-out glyph in order.
    void Draw(GfxDevice* device);

    // Draws one glyph; characters outside the font set the material and draw nothing. Returns 1.
    static int DrawGlyph(GfxDevice* device, int character, const double position[3],
                         const double rotation[3], double size, float hue);

    // Moves position x left by 3 x size (kept by the caller), then draws the meter there with the
    // fraction clamped to 0..1 (not-a-number counts as 0).
    static void DrawLevelMeter(GfxDevice* device, double* position, double fraction, double size);

    int Count() const { return glyphs[0].count; }

    Text3DGlyph glyphs[TEXT3D_MAX_GLYPHS];
};
