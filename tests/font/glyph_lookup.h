// Finding, generating and building glyphs in the font tests, and reading a generated mesh's
// index order as runs of one section and contour.
#pragma once
#include <vector>

#include "font/glyph_outlines.h"
#include "font/glyphs.h"

namespace font_test {

// The outline the builder of `code` makes its mesh from, in any group; nullptr when it has none.
const GlyphOutline* OutlineOf(int code);
// The same, a test failure when there is none (a stand-in outline is returned then).
const GlyphOutline& OutlineFor(int code);

// Generates the outline into one scratch mesh (every call reuses it), expecting success; `code`
// names the glyph in a failure.
GlyphMesh& Generated(const GlyphOutline& g, int code = 0);

// Runs the builder of `code` into its stored arrays, expecting it to exist and succeed.
const GlyphInfo& BuiltGlyph(int code);

// A run of consecutive triangles of one section and contour in a mesh's index order.
struct Stretch {
    GlyphSection section;
    int contour;  // -1 for a cap
    int triangles;
    bool operator==(const Stretch& o) const {
        return section == o.section && contour == o.contour && triangles == o.triangles;
    }
};
std::vector<Stretch> Stretches(const GlyphMesh& m);

}  // namespace font_test
