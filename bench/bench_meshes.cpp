// Game start's mesh set-up: every built-in mesh and glyph written from cold.
#include <benchmark/benchmark.h>

#include "meshes/mesh_registry.h"
#include "meshes/mesh_setup.h"

static void BM_MeshBuildAllFromCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Mesh_ClearAll();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Mesh_BuildAll(nullptr));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MeshBuildAllFromCold)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
