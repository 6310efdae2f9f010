// Start-up cost of the 3D font: every glyph builder in the set-up's order, and the generator
// alone on each outline that exists. Medians over repetitions.
#include <benchmark/benchmark.h>

#include "font/glyph_outlines.h"
#include "font/glyphs.h"

static void BM_BuildEveryGlyph(benchmark::State& state) {
    for (auto _ : state) {
        for (const GlyphInfo& g : g_glyphTable) g.build(g.vertices, g.indices, g.width);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * GLYPH_COUNT);
}
BENCHMARK(BM_BuildEveryGlyph)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

static void BM_GenerateOutline(benchmark::State& state) {
    const GlyphOutlineEntry& e = g_glyphOutlinesUpperAToL[state.range(0)];
    static GlyphMesh mesh;
    state.SetLabel(std::string(1, static_cast<char>(e.code)));
    for (auto _ : state) {
        Glyph_Generate(*e.outline, &mesh);
        benchmark::DoNotOptimize(mesh.vertices[0]);
    }
}
BENCHMARK(BM_GenerateOutline)->DenseRange(0, 11)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
