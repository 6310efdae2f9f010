// The built-in meshes of the player craft, the interceptor, the tetrahedra, the space dust
// and the interface (page quad, level meter, countdown clock), with the point tables that
// their builders fill.
//
// Every mesh is a pair of fixed global arrays filled once per game start by its builder
// (see meshes/mesh_setup.h) and only read afterwards. The counts below are the array sizes
// and the counts every draw site passes. Indexed meshes are triangle lists; the space dust
// is a point list without indices. Every builder returns 0.
#pragma once
#include <cstdint>
#include "platform/d3dtypes.h"

// ---- Tetrahedra: circumradius 20, apex (0, 20, 0) ----
constexpr int TETRAHEDRON_VERTEX_COUNT = 4;
constexpr int TETRAHEDRON_INDEX_COUNT = 12;
extern D3DVERTEX g_tetrahedronVertices[TETRAHEDRON_VERTEX_COUNT];
extern uint16_t g_tetrahedronIndices[TETRAHEDRON_INDEX_COUNT];
int Mesh_BuildTetrahedron(D3DVERTEX* vertices, uint16_t* indices);

constexpr int TETRA_SIDES_VERTEX_COUNT = 9;
constexpr int TETRA_SIDES_INDEX_COUNT = 9;
extern D3DVERTEX g_tetraSidesVertices[TETRA_SIDES_VERTEX_COUNT];
extern uint16_t g_tetraSidesIndices[TETRA_SIDES_INDEX_COUNT];
int Mesh_BuildTetraSides(D3DVERTEX* vertices, uint16_t* indices);

constexpr int TETRA_BASE_VERTEX_COUNT = 3;
constexpr int TETRA_BASE_INDEX_COUNT = 3;
extern D3DVERTEX g_tetraBaseVertices[TETRA_BASE_VERTEX_COUNT];
extern uint16_t g_tetraBaseIndices[TETRA_BASE_INDEX_COUNT];
int Mesh_BuildTetraBase(D3DVERTEX* vertices, uint16_t* indices);

// ---- Player craft ----
// The 32 hull points that the craft's flight model carries, written by Mesh_BuildCraftBarrel.
constexpr int CRAFT_HULL_POINT_COUNT = 32;
extern double g_craftHullPoints[CRAFT_HULL_POINT_COUNT][3];
// The craft's working points, written by Mesh_BuildCraftBase and read by the arms, engines
// and nozzles builders during the set-up only.
constexpr int CRAFT_PART_POINT_COUNT = 212;
extern float g_craftPartPoints[CRAFT_PART_POINT_COUNT][3];

constexpr int CRAFT_BARREL_VERTEX_COUNT = 144;
constexpr int CRAFT_BARREL_INDEX_COUNT = 144;
extern D3DVERTEX g_craftBarrelVertices[CRAFT_BARREL_VERTEX_COUNT];
extern uint16_t g_craftBarrelIndices[CRAFT_BARREL_INDEX_COUNT];
int Mesh_BuildCraftBarrel(D3DVERTEX* vertices, uint16_t* indices);  // also fills g_craftHullPoints

constexpr int CRAFT_BASE_VERTEX_COUNT = 84;
constexpr int CRAFT_BASE_INDEX_COUNT = 84;
extern D3DVERTEX g_craftBaseVertices[CRAFT_BASE_VERTEX_COUNT];
extern uint16_t g_craftBaseIndices[CRAFT_BASE_INDEX_COUNT];
int Mesh_BuildCraftBase(D3DVERTEX* vertices, uint16_t* indices);  // also fills g_craftPartPoints

constexpr int CRAFT_ARMS_VERTEX_COUNT = 288;
constexpr int CRAFT_ARMS_INDEX_COUNT = 288;
extern D3DVERTEX g_craftArmsVertices[CRAFT_ARMS_VERTEX_COUNT];
extern uint16_t g_craftArmsIndices[CRAFT_ARMS_INDEX_COUNT];
int Mesh_BuildCraftArms(D3DVERTEX* vertices, uint16_t* indices);  // after Mesh_BuildCraftBase

constexpr int CRAFT_ENGINES_VERTEX_COUNT = 120;
constexpr int CRAFT_ENGINES_INDEX_COUNT = 120;
extern D3DVERTEX g_craftEnginesVertices[CRAFT_ENGINES_VERTEX_COUNT];
extern uint16_t g_craftEnginesIndices[CRAFT_ENGINES_INDEX_COUNT];
int Mesh_BuildCraftEngines(D3DVERTEX* vertices, uint16_t* indices);  // after Mesh_BuildCraftBase

constexpr int CRAFT_NOZZLES_VERTEX_COUNT = 792;
constexpr int CRAFT_NOZZLES_INDEX_COUNT = 792;
extern D3DVERTEX g_craftNozzlesVertices[CRAFT_NOZZLES_VERTEX_COUNT];
extern uint16_t g_craftNozzlesIndices[CRAFT_NOZZLES_INDEX_COUNT];
int Mesh_BuildCraftNozzles(D3DVERTEX* vertices, uint16_t* indices);  // after Mesh_BuildCraftBase

// ---- Interceptor ----
// The turret's point set, written by Mesh_BuildInterceptorBarrel, turned every frame.
constexpr int INTERCEPTOR_POINT_COUNT = 52;
extern double g_interceptorPoints[INTERCEPTOR_POINT_COUNT][3];
extern int g_interceptorPointCount;  // 52, never changed
// The interceptor's working points, written by Mesh_BuildInterceptorBase and read by the
// arms, mount, engines, nozzles and far-mesh builders during the set-up only.
constexpr int INTERCEPTOR_PART_POINT_COUNT = 168;
extern float g_interceptorPartPoints[INTERCEPTOR_PART_POINT_COUNT][3];

constexpr int INTERCEPTOR_SOCKET_VERTEX_COUNT = 132;
constexpr int INTERCEPTOR_SOCKET_INDEX_COUNT = 132;
extern D3DVERTEX g_interceptorSocketVertices[INTERCEPTOR_SOCKET_VERTEX_COUNT];
extern uint16_t g_interceptorSocketIndices[INTERCEPTOR_SOCKET_INDEX_COUNT];
int Mesh_BuildInterceptorSocket(D3DVERTEX* vertices, uint16_t* indices);

constexpr int INTERCEPTOR_BARREL_VERTEX_COUNT = 144;
constexpr int INTERCEPTOR_BARREL_INDEX_COUNT = 144;
extern D3DVERTEX g_interceptorBarrelVertices[INTERCEPTOR_BARREL_VERTEX_COUNT];
extern uint16_t g_interceptorBarrelIndices[INTERCEPTOR_BARREL_INDEX_COUNT];
int Mesh_BuildInterceptorBarrel(D3DVERTEX* vertices, uint16_t* indices);  // also fills g_interceptorPoints

constexpr int INTERCEPTOR_BASE_VERTEX_COUNT = 48;
constexpr int INTERCEPTOR_BASE_INDEX_COUNT = 48;
extern D3DVERTEX g_interceptorBaseVertices[INTERCEPTOR_BASE_VERTEX_COUNT];
extern uint16_t g_interceptorBaseIndices[INTERCEPTOR_BASE_INDEX_COUNT];
int Mesh_BuildInterceptorBase(D3DVERTEX* vertices, uint16_t* indices);  // also fills g_interceptorPartPoints

constexpr int INTERCEPTOR_ARMS_VERTEX_COUNT = 36;
constexpr int INTERCEPTOR_ARMS_INDEX_COUNT = 36;
extern D3DVERTEX g_interceptorArmsVertices[INTERCEPTOR_ARMS_VERTEX_COUNT];
extern uint16_t g_interceptorArmsIndices[INTERCEPTOR_ARMS_INDEX_COUNT];
int Mesh_BuildInterceptorArms(D3DVERTEX* vertices, uint16_t* indices);  // after Mesh_BuildInterceptorBase

constexpr int INTERCEPTOR_MOUNT_VERTEX_COUNT = 30;
constexpr int INTERCEPTOR_MOUNT_INDEX_COUNT = 30;
extern D3DVERTEX g_interceptorMountVertices[INTERCEPTOR_MOUNT_VERTEX_COUNT];
extern uint16_t g_interceptorMountIndices[INTERCEPTOR_MOUNT_INDEX_COUNT];
int Mesh_BuildInterceptorMount(D3DVERTEX* vertices, uint16_t* indices);  // after Mesh_BuildInterceptorBase

constexpr int INTERCEPTOR_ENGINES_VERTEX_COUNT = 108;
constexpr int INTERCEPTOR_ENGINES_INDEX_COUNT = 108;
extern D3DVERTEX g_interceptorEnginesVertices[INTERCEPTOR_ENGINES_VERTEX_COUNT];
extern uint16_t g_interceptorEnginesIndices[INTERCEPTOR_ENGINES_INDEX_COUNT];
int Mesh_BuildInterceptorEngines(D3DVERTEX* vertices, uint16_t* indices);  // after Mesh_BuildInterceptorBase

constexpr int INTERCEPTOR_NOZZLES_VERTEX_COUNT = 432;
constexpr int INTERCEPTOR_NOZZLES_INDEX_COUNT = 432;
extern D3DVERTEX g_interceptorNozzlesVertices[INTERCEPTOR_NOZZLES_VERTEX_COUNT];
extern uint16_t g_interceptorNozzlesIndices[INTERCEPTOR_NOZZLES_INDEX_COUNT];
int Mesh_BuildInterceptorNozzles(D3DVERTEX* vertices, uint16_t* indices);  // after Mesh_BuildInterceptorBase

// ---- Space dust: 6000 points on the faces of a cube of half-size 50000, a point list ----
constexpr int SPACE_DUST_VERTEX_COUNT = 6000;
extern D3DVERTEX g_spaceDustVertices[SPACE_DUST_VERTEX_COUNT];
int Mesh_BuildSpaceDust(D3DVERTEX* vertices);

// ---- Interface: page quad, level meter, countdown clock ----
constexpr int PAGE_QUAD_VERTEX_COUNT = 4;
constexpr int PAGE_QUAD_INDEX_COUNT = 6;
extern D3DVERTEX g_pageQuadVertices[PAGE_QUAD_VERTEX_COUNT];
extern uint16_t g_pageQuadIndices[PAGE_QUAD_INDEX_COUNT];
int Mesh_BuildPageQuad(D3DVERTEX* vertices, uint16_t* indices);

constexpr int METER_FRAME_VERTEX_COUNT = 302;
constexpr int METER_FRAME_INDEX_COUNT = 984;
extern D3DVERTEX g_meterFrameVertices[METER_FRAME_VERTEX_COUNT];
extern uint16_t g_meterFrameIndices[METER_FRAME_INDEX_COUNT];
int Mesh_BuildMeterFrame(D3DVERTEX* vertices, uint16_t* indices);

constexpr int METER_BAR_VERTEX_COUNT = 66;
constexpr int METER_BAR_INDEX_COUNT = 180;
extern D3DVERTEX g_meterBarVertices[METER_BAR_VERTEX_COUNT];
extern uint16_t g_meterBarIndices[METER_BAR_INDEX_COUNT];
int Mesh_BuildMeterBar(D3DVERTEX* vertices, uint16_t* indices);

constexpr int CLOCK_BAR_TRACK_VERTEX_COUNT = 85;
constexpr int CLOCK_BAR_TRACK_INDEX_COUNT = 147;
extern D3DVERTEX g_clockBarTrackVertices[CLOCK_BAR_TRACK_VERTEX_COUNT];
extern uint16_t g_clockBarTrackIndices[CLOCK_BAR_TRACK_INDEX_COUNT];
int Mesh_BuildClockBarTrack(D3DVERTEX* vertices, uint16_t* indices);

constexpr int CLOCK_TIME_BAR_VERTEX_COUNT = 41;
constexpr int CLOCK_TIME_BAR_INDEX_COUNT = 90;
extern D3DVERTEX g_clockTimeBarVertices[CLOCK_TIME_BAR_VERTEX_COUNT];
extern uint16_t g_clockTimeBarIndices[CLOCK_TIME_BAR_INDEX_COUNT];
int Mesh_BuildClockTimeBar(D3DVERTEX* vertices, uint16_t* indices);

constexpr int CLOCK_FACE_VERTEX_COUNT = 38;
constexpr int CLOCK_FACE_INDEX_COUNT = 102;
extern D3DVERTEX g_clockFaceVertices[CLOCK_FACE_VERTEX_COUNT];
extern uint16_t g_clockFaceIndices[CLOCK_FACE_INDEX_COUNT];
int Mesh_BuildClockFace(D3DVERTEX* vertices, uint16_t* indices);

constexpr int CLOCK_RING_VERTEX_COUNT = 80;
constexpr int CLOCK_RING_INDEX_COUNT = 120;
extern D3DVERTEX g_clockRingVertices[CLOCK_RING_VERTEX_COUNT];
extern uint16_t g_clockRingIndices[CLOCK_RING_INDEX_COUNT];
int Mesh_BuildClockRing(D3DVERTEX* vertices, uint16_t* indices);

constexpr int CLOCK_PENDULUM_ROD_VERTEX_COUNT = 8;
constexpr int CLOCK_PENDULUM_ROD_INDEX_COUNT = 12;
extern D3DVERTEX g_clockPendulumRodVertices[CLOCK_PENDULUM_ROD_VERTEX_COUNT];
extern uint16_t g_clockPendulumRodIndices[CLOCK_PENDULUM_ROD_INDEX_COUNT];
int Mesh_BuildClockPendulumRod(D3DVERTEX* vertices, uint16_t* indices);

constexpr int CLOCK_PENDULUM_BOB_VERTEX_COUNT = 13;
constexpr int CLOCK_PENDULUM_BOB_INDEX_COUNT = 12;
extern D3DVERTEX g_clockPendulumBobVertices[CLOCK_PENDULUM_BOB_VERTEX_COUNT];
extern uint16_t g_clockPendulumBobIndices[CLOCK_PENDULUM_BOB_INDEX_COUNT];
int Mesh_BuildClockPendulumBob(D3DVERTEX* vertices, uint16_t* indices);
