// Drawing test helpers: the real render environment on SDL's offscreen GL driver, pixels of a
// read-back frame, where a world point lands on screen, and a PNG writer for screenshots.
#pragma once
#include <string>

#include "harness.h"
#include "platform/d3dtypes.h"
#include "platform/files.h"
#include "platform/gfx.h"

namespace sk_test {

// Brings the game's render environment up (Display_Enumerate, Render_Init) on a real GL context
// with SDL's offscreen driver, starting the mode chain at `width`; message boxes are recorded
// only. Everything is shut down and the display's test seams reset when the object goes.
class GlDisplay {
public:
    explicit GlDisplay(int width = 320);
    ~GlDisplay();
    GlDisplay(const GlDisplay&) = delete;
    GlDisplay& operator=(const GlDisplay&) = delete;
    HRESULT result() const { return result_; }
    bool ok() const { return result_ == S_OK; }
    GfxDevice* device() const;
    // Clears colour (0xRRGGBB) and z, and opens a scene.
    void BeginFrame(uint32_t rgb = 0);
    // Closes the scene and reads the back buffer.
    Image EndFrame();

private:
    HRESULT result_;
};

// Resets every display, box and trace test seam to its default.
void ResetDisplaySeams();

Rgb PixelAt(const Image& image, int x, int y);

// The back-buffer pixel (x right, y down) where the point p lands through world x view x
// projection and the viewport, computed from the matrices alone. False behind the eye.
bool ProjectToPixel(const GfxDevice& device, const D3DMATRIX& world, const D3DVECTOR& p, float* px, float* py);

// Uncompressed RGB PNG; false when the file cannot be written.
bool WritePng(const std::string& path, const Image& image);

}  // namespace sk_test
