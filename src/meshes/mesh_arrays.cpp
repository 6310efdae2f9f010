// Storage of every built-in mesh array and point table, zero until the set-up fills them.
#include "meshes/craft_meshes.h"
#include "meshes/world_meshes.h"

// World objects.
D3DVERTEX g_nebulaSphereVertices[NEBULA_SPHERE_VERTEX_COUNT];
uint16_t g_nebulaSphereIndices[NEBULA_SPHERE_INDEX_COUNT];
D3DVERTEX g_ballHighVertices[BALL_HIGH_VERTEX_COUNT];
uint16_t g_ballHighIndices[BALL_HIGH_INDEX_COUNT];
D3DVERTEX g_ballLowVertices[BALL_LOW_VERTEX_COUNT];
// The four strip pointers split g_ballLowVertices into consecutive runs. Strip 1 starts at the
// array's first entry, and each later strip starts where the previous one's vertex count ends.
D3DVERTEX* const g_ballLowStrip1Vertices = g_ballLowVertices;
D3DVERTEX* const g_ballLowStrip2Vertices = g_ballLowStrip1Vertices + BALL_LOW_STRIP1_VERTEX_COUNT;
D3DVERTEX* const g_ballLowStrip3Vertices = g_ballLowStrip2Vertices + BALL_LOW_STRIP2_VERTEX_COUNT;
D3DVERTEX* const g_ballLowStrip4Vertices = g_ballLowStrip3Vertices + BALL_LOW_STRIP3_VERTEX_COUNT;
// This checks at compile time that the four strips exactly fill the shared array. If a strip count
// changes without the total, the build stops here instead of a strip running past the array's end.
static_assert(BALL_LOW_STRIP1_VERTEX_COUNT + BALL_LOW_STRIP2_VERTEX_COUNT + BALL_LOW_STRIP3_VERTEX_COUNT +
                  BALL_LOW_STRIP4_VERTEX_COUNT == BALL_LOW_VERTEX_COUNT);

namespace {
// Triangle k of a strip from vertex o: o+k, o+k+1, o+k+2 for even k; o+k+1, o+k, o+k+2 for odd
// k, the order in which the strip draws it (same facing, same last vertex).
struct LowBallList {
    // One flat triangle list holds the triangles of all four strips, three indices per triangle.
    uint16_t index[BALL_LOW_INDEX_COUNT];
};
// Turns the four strips into a plain triangle list at compile time. A strip of n vertices yields n
// - 2 triangles. For example, a strip of five vertices starting at 0 gives 0,1,2 then 2,1,3 then
// 2,3,4.
constexpr LowBallList MakeLowBallList() {
    LowBallList list{};
    const int counts[4] = {BALL_LOW_STRIP1_VERTEX_COUNT, BALL_LOW_STRIP2_VERTEX_COUNT, BALL_LOW_STRIP3_VERTEX_COUNT,
                           BALL_LOW_STRIP4_VERTEX_COUNT};
    // at is the next free slot in the list. first is the array index of the current strip's first
    // vertex, so strip indices become indices into the whole shared array.
    int at = 0, first = 0;
    for (int count : counts) {
        // A strip with fewer than three vertices adds no triangles, because k + 2 < count never
        // holds.
        for (int k = 0; k + 2 < count; ++k) {
            const int a = first + k, b = first + k + 1;
            // On odd k the first two corners swap, so every triangle keeps the same winding while
            // still ending on vertex k + 2.
            list.index[at++] = static_cast<uint16_t>(k % 2 ? b : a);
            list.index[at++] = static_cast<uint16_t>(k % 2 ? a : b);
            list.index[at++] = static_cast<uint16_t>(first + k + 2);
        }
        // Moving first on by the strip's count mirrors the pointer arithmetic that places each
        // strip after the previous one.
        first += count;
    }
    return list;
}
// Being constexpr, the list is complete before the program runs. Unlike the zero-filled arrays
// here, it needs no set-up step.
constexpr LowBallList kLowBallList = MakeLowBallList();
// The list's last entry must be the array's last vertex. If BALL_LOW_INDEX_COUNT were larger than
// the strips need, the trailing entries would stay 0 and fail this check. If it were smaller,
// writing past the end would stop constant evaluation.
static_assert(kLowBallList.index[BALL_LOW_INDEX_COUNT - 1] == BALL_LOW_VERTEX_COUNT - 1, "20 triangles fill the list");
}  // namespace
// Other code reaches the compile-time list through this pointer. Because it points to const data,
// nothing can write these indices at set-up.
const uint16_t* const g_ballLowIndices = kLowBallList.index;
float g_ballDirections[BALL_DIRECTION_COUNT][3];
D3DVERTEX g_ballBoxFrameNearVertices[BALL_BOX_FRAME_NEAR_VERTEX_COUNT];
uint16_t g_ballBoxFrameNearIndices[BALL_BOX_FRAME_NEAR_INDEX_COUNT];
D3DVERTEX g_ballBoxFrameMiddleVertices[BALL_BOX_FRAME_MIDDLE_VERTEX_COUNT];
uint16_t g_ballBoxFrameMiddleIndices[BALL_BOX_FRAME_MIDDLE_INDEX_COUNT];
D3DVERTEX g_ballBoxFarVertices[BALL_BOX_FAR_VERTEX_COUNT];
uint16_t g_ballBoxFarIndices[BALL_BOX_FAR_INDEX_COUNT];
D3DVERTEX g_bumperBodyVertices[BUMPER_BODY_VERTEX_COUNT];
uint16_t g_bumperBodyIndices[BUMPER_BODY_INDEX_COUNT];
D3DVERTEX g_bumperLatticeFarVertices[BUMPER_LATTICE_FAR_VERTEX_COUNT];
uint16_t g_bumperLatticeFarIndices[BUMPER_LATTICE_FAR_INDEX_COUNT];
D3DVERTEX g_bumperFragmentBVertices[BUMPER_FRAGMENT_B_VERTEX_COUNT];
uint16_t g_bumperFragmentBIndices[BUMPER_FRAGMENT_B_INDEX_COUNT];
D3DVERTEX g_bumperFragmentAVertices[BUMPER_FRAGMENT_A_VERTEX_COUNT];
uint16_t g_bumperFragmentAIndices[BUMPER_FRAGMENT_A_INDEX_COUNT];
D3DVERTEX g_bumperSpindleVertices[BUMPER_SPINDLE_VERTEX_COUNT];
uint16_t g_bumperSpindleIndices[BUMPER_SPINDLE_INDEX_COUNT];
D3DVERTEX g_craneHalfAVertices[CRANE_HALF_A_VERTEX_COUNT];
uint16_t g_craneHalfAIndices[CRANE_HALF_A_INDEX_COUNT];
D3DVERTEX g_craneHalfBVertices[CRANE_HALF_B_VERTEX_COUNT];
uint16_t g_craneHalfBIndices[CRANE_HALF_B_INDEX_COUNT];
// Mesh_BuildInterceptorFar writes four vertices and copies INTERCEPTOR_FAR_INDEX_COUNT entries
// from its twelve-entry list. A buffer passed to it therefore needs at least four vertex slots,
// and the index count may not exceed twelve.
D3DVERTEX g_interceptorFarVertices[INTERCEPTOR_FAR_VERTEX_COUNT];
uint16_t g_interceptorFarIndices[INTERCEPTOR_FAR_INDEX_COUNT];
// The tow jaw index counts are also the template argument M that sizes the jaw builder's table and
// index list, so one constant governs both.
D3DVERTEX g_towJawAVertices[TOW_JAW_A_VERTEX_COUNT];
uint16_t g_towJawAIndices[TOW_JAW_A_INDEX_COUNT];
D3DVERTEX g_towJawBVertices[TOW_JAW_B_VERTEX_COUNT];
uint16_t g_towJawBIndices[TOW_JAW_B_INDEX_COUNT];
D3DVERTEX g_guideArrowVertices[GUIDE_ARROW_VERTEX_COUNT];
uint16_t g_guideArrowIndices[GUIDE_ARROW_INDEX_COUNT];
D3DVERTEX g_retrieverTopVertices[RETRIEVER_TOP_VERTEX_COUNT];
uint16_t g_retrieverTopIndices[RETRIEVER_TOP_INDEX_COUNT];
D3DVERTEX g_retrieverSkirtVertices[RETRIEVER_SKIRT_VERTEX_COUNT];
uint16_t g_retrieverSkirtIndices[RETRIEVER_SKIRT_INDEX_COUNT];
D3DVERTEX g_retrieverMagnetAVertices[RETRIEVER_MAGNET_A_VERTEX_COUNT];
uint16_t g_retrieverMagnetAIndices[RETRIEVER_MAGNET_A_INDEX_COUNT];
D3DVERTEX g_retrieverMagnetBVertices[RETRIEVER_MAGNET_B_VERTEX_COUNT];
uint16_t g_retrieverMagnetBIndices[RETRIEVER_MAGNET_B_INDEX_COUNT];
D3DVERTEX g_retrieverMagnetCVertices[RETRIEVER_MAGNET_C_VERTEX_COUNT];
uint16_t g_retrieverMagnetCIndices[RETRIEVER_MAGNET_C_INDEX_COUNT];
D3DVERTEX g_retrieverFarTopVertices[RETRIEVER_FAR_TOP_VERTEX_COUNT];
uint16_t g_retrieverFarTopIndices[RETRIEVER_FAR_TOP_INDEX_COUNT];
D3DVERTEX g_retrieverFarSkirtVertices[RETRIEVER_FAR_SKIRT_VERTEX_COUNT];
uint16_t g_retrieverFarSkirtIndices[RETRIEVER_FAR_SKIRT_INDEX_COUNT];
D3DVERTEX g_retrieverFarMagnetVertices[RETRIEVER_FAR_MAGNET_VERTEX_COUNT];
uint16_t g_retrieverFarMagnetIndices[RETRIEVER_FAR_MAGNET_INDEX_COUNT];
D3DVERTEX g_dumpsterBodyVertices[DUMPSTER_BODY_VERTEX_COUNT];
uint16_t g_dumpsterBodyIndices[DUMPSTER_BODY_INDEX_COUNT];
D3DVERTEX g_dumpsterLidVertices[DUMPSTER_LID_VERTEX_COUNT];
uint16_t g_dumpsterLidIndices[DUMPSTER_LID_INDEX_COUNT];
D3DVERTEX g_dumpsterFarBodyVertices[DUMPSTER_FAR_BODY_VERTEX_COUNT];
uint16_t g_dumpsterFarBodyIndices[DUMPSTER_FAR_BODY_INDEX_COUNT];
D3DVERTEX g_dumpsterFarLidVertices[DUMPSTER_FAR_LID_VERTEX_COUNT];
uint16_t g_dumpsterFarLidIndices[DUMPSTER_FAR_LID_INDEX_COUNT];
D3DVERTEX g_checkpointBeaconVertices[CHECKPOINT_BEACON_VERTEX_COUNT];
uint16_t g_checkpointBeaconIndices[CHECKPOINT_BEACON_INDEX_COUNT];

// Craft, interceptor, tetrahedra, space dust and interface.
D3DVERTEX g_tetrahedronVertices[TETRAHEDRON_VERTEX_COUNT];
uint16_t g_tetrahedronIndices[TETRAHEDRON_INDEX_COUNT];
D3DVERTEX g_tetraSidesVertices[TETRA_SIDES_VERTEX_COUNT];
uint16_t g_tetraSidesIndices[TETRA_SIDES_INDEX_COUNT];
D3DVERTEX g_tetraBaseVertices[TETRA_BASE_VERTEX_COUNT];
uint16_t g_tetraBaseIndices[TETRA_BASE_INDEX_COUNT];
double g_craftHullPoints[CRAFT_HULL_POINT_COUNT][3];
float g_craftPartPoints[CRAFT_PART_POINT_COUNT][3];
D3DVERTEX g_craftBarrelVertices[CRAFT_BARREL_VERTEX_COUNT];
uint16_t g_craftBarrelIndices[CRAFT_BARREL_INDEX_COUNT];
D3DVERTEX g_craftBaseVertices[CRAFT_BASE_VERTEX_COUNT];
uint16_t g_craftBaseIndices[CRAFT_BASE_INDEX_COUNT];
D3DVERTEX g_craftArmsVertices[CRAFT_ARMS_VERTEX_COUNT];
uint16_t g_craftArmsIndices[CRAFT_ARMS_INDEX_COUNT];
D3DVERTEX g_craftEnginesVertices[CRAFT_ENGINES_VERTEX_COUNT];
uint16_t g_craftEnginesIndices[CRAFT_ENGINES_INDEX_COUNT];
D3DVERTEX g_craftNozzlesVertices[CRAFT_NOZZLES_VERTEX_COUNT];
uint16_t g_craftNozzlesIndices[CRAFT_NOZZLES_INDEX_COUNT];
// Mesh_BuildInterceptorBarrel fills slots 0 to 51. These are the centre, three axes of length
// 11.25, twelve socket points on +x, twelve on -x, twelve inner barrel points and twelve muzzle
// points. INTERCEPTOR_POINT_COUNT must be at least 52.
double g_interceptorPoints[INTERCEPTOR_POINT_COUNT][3];
int g_interceptorPointCount = INTERCEPTOR_POINT_COUNT;
// Mesh_BuildInterceptorBase writes slots 0 to 167. The other body builders and
// Mesh_BuildInterceptorFar only read slots from this table, so they depend on the base builder
// having run first.
float g_interceptorPartPoints[INTERCEPTOR_PART_POINT_COUNT][3];
D3DVERTEX g_interceptorSocketVertices[INTERCEPTOR_SOCKET_VERTEX_COUNT];
uint16_t g_interceptorSocketIndices[INTERCEPTOR_SOCKET_INDEX_COUNT];
D3DVERTEX g_interceptorBarrelVertices[INTERCEPTOR_BARREL_VERTEX_COUNT];
uint16_t g_interceptorBarrelIndices[INTERCEPTOR_BARREL_INDEX_COUNT];
D3DVERTEX g_interceptorBaseVertices[INTERCEPTOR_BASE_VERTEX_COUNT];
uint16_t g_interceptorBaseIndices[INTERCEPTOR_BASE_INDEX_COUNT];
D3DVERTEX g_interceptorArmsVertices[INTERCEPTOR_ARMS_VERTEX_COUNT];
uint16_t g_interceptorArmsIndices[INTERCEPTOR_ARMS_INDEX_COUNT];
D3DVERTEX g_interceptorMountVertices[INTERCEPTOR_MOUNT_VERTEX_COUNT];
uint16_t g_interceptorMountIndices[INTERCEPTOR_MOUNT_INDEX_COUNT];
D3DVERTEX g_interceptorEnginesVertices[INTERCEPTOR_ENGINES_VERTEX_COUNT];
uint16_t g_interceptorEnginesIndices[INTERCEPTOR_ENGINES_INDEX_COUNT];
D3DVERTEX g_interceptorNozzlesVertices[INTERCEPTOR_NOZZLES_VERTEX_COUNT];
uint16_t g_interceptorNozzlesIndices[INTERCEPTOR_NOZZLES_INDEX_COUNT];
D3DVERTEX g_spaceDustVertices[SPACE_DUST_VERTEX_COUNT];
// Mesh_BuildPageQuad's four rows span 2 by 1.5 table units. Scaled by 750, they give a 1500 by
// 1125 rectangle centred on the origin.
D3DVERTEX g_pageQuadVertices[PAGE_QUAD_VERTEX_COUNT];
uint16_t g_pageQuadIndices[PAGE_QUAD_INDEX_COUNT];
// The meter frame's builder checks its row and index tables against these two counts with
// static_assert, so a count that no longer matches its table fails to compile.
D3DVERTEX g_meterFrameVertices[METER_FRAME_VERTEX_COUNT];
uint16_t g_meterFrameIndices[METER_FRAME_INDEX_COUNT];
// Likewise, the meter bar's counts are checked against its tables at compile time.
D3DVERTEX g_meterBarVertices[METER_BAR_VERTEX_COUNT];
uint16_t g_meterBarIndices[METER_BAR_INDEX_COUNT];
D3DVERTEX g_clockBarTrackVertices[CLOCK_BAR_TRACK_VERTEX_COUNT];
uint16_t g_clockBarTrackIndices[CLOCK_BAR_TRACK_INDEX_COUNT];
D3DVERTEX g_clockTimeBarVertices[CLOCK_TIME_BAR_VERTEX_COUNT];
uint16_t g_clockTimeBarIndices[CLOCK_TIME_BAR_INDEX_COUNT];
D3DVERTEX g_clockFaceVertices[CLOCK_FACE_VERTEX_COUNT];
uint16_t g_clockFaceIndices[CLOCK_FACE_INDEX_COUNT];
D3DVERTEX g_clockRingVertices[CLOCK_RING_VERTEX_COUNT];
uint16_t g_clockRingIndices[CLOCK_RING_INDEX_COUNT];
D3DVERTEX g_clockPendulumRodVertices[CLOCK_PENDULUM_ROD_VERTEX_COUNT];
uint16_t g_clockPendulumRodIndices[CLOCK_PENDULUM_ROD_INDEX_COUNT];
D3DVERTEX g_clockPendulumBobVertices[CLOCK_PENDULUM_BOB_VERTEX_COUNT];
uint16_t g_clockPendulumBobIndices[CLOCK_PENDULUM_BOB_INDEX_COUNT];
