#include "meshes/mesh_setup.h"

#include <system_error>
#include <thread>

#include "font/glyphs.h"
#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"

namespace {
// Every glyph writes only its own arrays and its own width slot and keeps its working space per
// thread, so the glyphs (most of the start-up's work) are built on a few threads at once; the
// bytes are the same as one after another.
void buildGlyphs() {
    constexpr unsigned kMostThreads = 4;
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned threads = cores < 2 ? 1 : (cores < kMostThreads ? cores : kMostThreads);
    auto share = [threads](unsigned first) {
        for (unsigned i = first; i < GLYPH_COUNT; i += threads) {
            const GlyphInfo& g = g_glyphTable[i];
            g.build(g.vertices, g.indices, g.width);
        }
    };
    std::thread helpers[kMostThreads - 1];
    unsigned started = 0;
    for (unsigned t = 1; t < threads; ++t) {
        try {
            helpers[started] = std::thread(share, t);
            ++started;
        } catch (const std::system_error&) {
            // No thread to be had: this thread builds that share too.
            share(t);
        }
    }
    share(0);
    for (unsigned t = 0; t < started; ++t) helpers[t].join();
}
}  // namespace

int Mesh_BuildAll(void* /*window*/) {
    // The sky first, then the tetrahedra that stand in for distant objects.
    Mesh_BuildNebulaSphere(g_nebulaSphereVertices, g_nebulaSphereIndices);
    Mesh_BuildTetrahedron(g_tetrahedronVertices, g_tetrahedronIndices);
    Mesh_BuildTetraSides(g_tetraSidesVertices, g_tetraSidesIndices);
    Mesh_BuildTetraBase(g_tetraBaseVertices, g_tetraBaseIndices);

    // Balls: strip 1 fills the directions that strips 2 to 4 read.
    Mesh_BuildBallHigh(g_ballHighVertices, g_ballHighIndices);
    Mesh_BuildBallLowStrip1(g_ballLowStrip1Vertices);
    Mesh_BuildBallLowStrip2(g_ballLowStrip2Vertices);
    Mesh_BuildBallLowStrip3(g_ballLowStrip3Vertices);
    Mesh_BuildBallLowStrip4(g_ballLowStrip4Vertices);

    Mesh_BuildBallBoxFrameNear(g_ballBoxFrameNearVertices, g_ballBoxFrameNearIndices);
    Mesh_BuildBallBoxFrameMiddle(g_ballBoxFrameMiddleVertices, g_ballBoxFrameMiddleIndices);
    Mesh_BuildBallBoxFar(g_ballBoxFarVertices, g_ballBoxFarIndices);

    Mesh_BuildBumperBody(g_bumperBodyVertices, g_bumperBodyIndices);
    Mesh_BuildBumperLatticeFar(g_bumperLatticeFarVertices, g_bumperLatticeFarIndices);
    Mesh_BuildBumperFragmentB(g_bumperFragmentBVertices, g_bumperFragmentBIndices);
    Mesh_BuildBumperFragmentA(g_bumperFragmentAVertices, g_bumperFragmentAIndices);
    Mesh_BuildBumperSpindle(g_bumperSpindleVertices, g_bumperSpindleIndices);

    // The craft: the base fills the part points that arms, engines and nozzles read.
    Mesh_BuildCraftBarrel(g_craftBarrelVertices, g_craftBarrelIndices);
    Mesh_BuildCraftBase(g_craftBaseVertices, g_craftBaseIndices);
    Mesh_BuildCraftArms(g_craftArmsVertices, g_craftArmsIndices);
    Mesh_BuildCraftEngines(g_craftEnginesVertices, g_craftEnginesIndices);
    Mesh_BuildCraftNozzles(g_craftNozzlesVertices, g_craftNozzlesIndices);

    Mesh_BuildCraneHalfA(g_craneHalfAVertices, g_craneHalfAIndices);
    Mesh_BuildCraneHalfB(g_craneHalfBVertices, g_craneHalfBIndices);

    // The interceptor: the base fills the part points that the later parts and the far
    // mesh read.
    Mesh_BuildInterceptorSocket(g_interceptorSocketVertices, g_interceptorSocketIndices);
    Mesh_BuildInterceptorBarrel(g_interceptorBarrelVertices, g_interceptorBarrelIndices);
    Mesh_BuildInterceptorBase(g_interceptorBaseVertices, g_interceptorBaseIndices);
    Mesh_BuildInterceptorArms(g_interceptorArmsVertices, g_interceptorArmsIndices);
    Mesh_BuildInterceptorMount(g_interceptorMountVertices, g_interceptorMountIndices);
    Mesh_BuildInterceptorEngines(g_interceptorEnginesVertices, g_interceptorEnginesIndices);
    Mesh_BuildInterceptorNozzles(g_interceptorNozzlesVertices, g_interceptorNozzlesIndices);
    Mesh_BuildInterceptorFar(g_interceptorFarVertices, g_interceptorFarIndices);

    Mesh_BuildTowJawA(g_towJawAVertices, g_towJawAIndices);
    Mesh_BuildTowJawB(g_towJawBVertices, g_towJawBIndices);

    Mesh_BuildRetrieverTop(g_retrieverTopVertices, g_retrieverTopIndices);
    Mesh_BuildRetrieverSkirt(g_retrieverSkirtVertices, g_retrieverSkirtIndices);
    Mesh_BuildRetrieverMagnetA(g_retrieverMagnetAVertices, g_retrieverMagnetAIndices);
    Mesh_BuildRetrieverMagnetB(g_retrieverMagnetBVertices, g_retrieverMagnetBIndices);
    Mesh_BuildRetrieverMagnetC(g_retrieverMagnetCVertices, g_retrieverMagnetCIndices);
    Mesh_BuildRetrieverFarTop(g_retrieverFarTopVertices, g_retrieverFarTopIndices);
    Mesh_BuildRetrieverFarSkirt(g_retrieverFarSkirtVertices, g_retrieverFarSkirtIndices);
    Mesh_BuildRetrieverFarMagnet(g_retrieverFarMagnetVertices, g_retrieverFarMagnetIndices);

    Mesh_BuildDumpsterBody(g_dumpsterBodyVertices, g_dumpsterBodyIndices);
    Mesh_BuildDumpsterLid(g_dumpsterLidVertices, g_dumpsterLidIndices);
    Mesh_BuildDumpsterFarBody(g_dumpsterFarBodyVertices, g_dumpsterFarBodyIndices);
    Mesh_BuildDumpsterFarLid(g_dumpsterFarLidVertices, g_dumpsterFarLidIndices);

    Mesh_BuildCheckpointBeacon(g_checkpointBeaconVertices, g_checkpointBeaconIndices);
    Mesh_BuildGuideArrow(g_guideArrowVertices, g_guideArrowIndices);

    // The dust continues the program's one random sequence.
    Mesh_BuildSpaceDust(g_spaceDustVertices);

    Mesh_BuildPageQuad(g_pageQuadVertices, g_pageQuadIndices);
    Mesh_BuildMeterFrame(g_meterFrameVertices, g_meterFrameIndices);
    Mesh_BuildMeterBar(g_meterBarVertices, g_meterBarIndices);
    Mesh_BuildClockBarTrack(g_clockBarTrackVertices, g_clockBarTrackIndices);
    Mesh_BuildClockTimeBar(g_clockTimeBarVertices, g_clockTimeBarIndices);
    Mesh_BuildClockFace(g_clockFaceVertices, g_clockFaceIndices);
    Mesh_BuildClockRing(g_clockRingVertices, g_clockRingIndices);
    Mesh_BuildClockPendulumRod(g_clockPendulumRodVertices, g_clockPendulumRodIndices);
    Mesh_BuildClockPendulumBob(g_clockPendulumBobVertices, g_clockPendulumBobIndices);

    // The 94 glyphs: capitals A to Z, small letters a to z, digits 0 to 9, then the two
    // symbol groups, each glyph with its slot of its width table (the glyph table's order).
    buildGlyphs();
    return 0;
}
