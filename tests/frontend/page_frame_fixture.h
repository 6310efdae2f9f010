// A started game whose working folder holds the nine menu textures (level 0 only, each of its own
// colour), with helpers to trace one frame or one call.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "menu_textures.h"
#include "shell_harness.h"

namespace sk_test {

// Number of glyphs a 3D text draws: every character but spaces (and apostrophes).
int DrawnGlyphs(const std::string& text);

class PageTest : public ShellTest {
protected:
    void SetUp() override;

    // Traces one frame of the game (or one call) and returns the entries of the kind.
    std::vector<GfxTraceEntry> FrameTrace(GfxTraceKind kind, int frames = 1);
    std::vector<GfxTraceEntry> CallTrace(GfxTraceKind kind, const std::function<void()>& call);
    // Starts a world the way the frame step does and leaves it running under the screen.
    void StartWorld(int worldId, int screen);
};

// Makes the shared material on a device of the test's own and binds it there for the object's
// life, so that traced draws on that device show the material's colours.
class BoundMaterial {
public:
    explicit BoundMaterial(GfxDevice& device);
    ~BoundMaterial();

private:
    GfxMaterial* saved_;
};

// A draw of a glyph: anything but the page quad, the cursor ball and the ball-box frame.
bool IsGlyphDraw(const GfxTraceEntry& e);

}  // namespace sk_test
