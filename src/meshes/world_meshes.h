// The built-in meshes of the world objects: the sky sphere, the balls, the ball boxes, the
// bumpers, the dumpster, the checkpoint beacon, the far interceptor, the craft's tow crane,
// the tow jaws with the guide arrow, and the retriever.
//
// Every mesh is a pair of fixed global arrays filled once per game start by its builder
// (see meshes/mesh_setup.h) and only read afterwards. The counts below are the array sizes
// and the counts every draw site passes; builder and drawer share them so they cannot drift.
// Indexed meshes are triangle lists; the four low-detail ball strips are triangle strips
// without indices (and, together, one list). Every builder returns 0.
#pragma once
#include <cstdint>
#include "platform/d3dtypes.h"

// ---- Sky sphere: a closed shell around the world origin, seen from inside ----
constexpr int NEBULA_SPHERE_VERTEX_COUNT = 168;
constexpr int NEBULA_SPHERE_INDEX_COUNT = 768;
extern D3DVERTEX g_nebulaSphereVertices[NEBULA_SPHERE_VERTEX_COUNT];
extern uint16_t g_nebulaSphereIndices[NEBULA_SPHERE_INDEX_COUNT];
int Mesh_BuildNebulaSphere(D3DVERTEX* vertices, uint16_t* indices);

// ---- Balls, radius 10 ----
// High detail: 32 triangles in slots 0..95; slots 96..119 of both arrays stay zero and are
// drawn as eight empty triangles, since the draw passes the full counts.
constexpr int BALL_HIGH_VERTEX_COUNT = 120;
constexpr int BALL_HIGH_INDEX_COUNT = 120;
constexpr int BALL_HIGH_FILLED_COUNT = 96;
extern D3DVERTEX g_ballHighVertices[BALL_HIGH_VERTEX_COUNT];
extern uint16_t g_ballHighIndices[BALL_HIGH_INDEX_COUNT];
int Mesh_BuildBallHigh(D3DVERTEX* vertices, uint16_t* indices);

// Low detail: a cuboctahedron as four triangle strips, in this order. The strips lie one after
// the other in one array, so the whole ball is also one indexed triangle list: the strips'
// twenty triangles in their order, each facing as the strip draws it.
constexpr int BALL_LOW_STRIP1_VERTEX_COUNT = 10;
constexpr int BALL_LOW_STRIP2_VERTEX_COUNT = 10;
constexpr int BALL_LOW_STRIP3_VERTEX_COUNT = 4;
constexpr int BALL_LOW_STRIP4_VERTEX_COUNT = 4;
constexpr int BALL_LOW_VERTEX_COUNT = 28;
constexpr int BALL_LOW_INDEX_COUNT = 60;
extern D3DVERTEX g_ballLowVertices[BALL_LOW_VERTEX_COUNT];
extern D3DVERTEX* const g_ballLowStrip1Vertices;  // the start of g_ballLowVertices
extern D3DVERTEX* const g_ballLowStrip2Vertices;
extern D3DVERTEX* const g_ballLowStrip3Vertices;
extern D3DVERTEX* const g_ballLowStrip4Vertices;
extern const uint16_t* const g_ballLowIndices;  // BALL_LOW_INDEX_COUNT, fixed

// The twelve unit directions of the cuboctahedron, written by strip 1, read by strips 2 to 4.
constexpr int BALL_DIRECTION_COUNT = 12;
extern float g_ballDirections[BALL_DIRECTION_COUNT][3];
constexpr float g_ballLowRadius = 10.0f;

int Mesh_BuildBallLowStrip1(D3DVERTEX* vertices);  // also fills g_ballDirections
int Mesh_BuildBallLowStrip2(D3DVERTEX* vertices);  // after strip 1
int Mesh_BuildBallLowStrip3(D3DVERTEX* vertices);  // after strip 1
int Mesh_BuildBallLowStrip4(D3DVERTEX* vertices);  // after strip 1

// ---- Ball boxes: the 160 x 120 x 200 cage at three levels of detail ----
constexpr int BALL_BOX_FRAME_NEAR_VERTEX_COUNT = 960;
constexpr int BALL_BOX_FRAME_NEAR_INDEX_COUNT = 960;
extern D3DVERTEX g_ballBoxFrameNearVertices[BALL_BOX_FRAME_NEAR_VERTEX_COUNT];
extern uint16_t g_ballBoxFrameNearIndices[BALL_BOX_FRAME_NEAR_INDEX_COUNT];
int Mesh_BuildBallBoxFrameNear(D3DVERTEX* vertices, uint16_t* indices);

constexpr int BALL_BOX_FRAME_MIDDLE_VERTEX_COUNT = 48;
constexpr int BALL_BOX_FRAME_MIDDLE_INDEX_COUNT = 192;
extern D3DVERTEX g_ballBoxFrameMiddleVertices[BALL_BOX_FRAME_MIDDLE_VERTEX_COUNT];
extern uint16_t g_ballBoxFrameMiddleIndices[BALL_BOX_FRAME_MIDDLE_INDEX_COUNT];
int Mesh_BuildBallBoxFrameMiddle(D3DVERTEX* vertices, uint16_t* indices);

constexpr int BALL_BOX_FAR_VERTEX_COUNT = 16;
constexpr int BALL_BOX_FAR_INDEX_COUNT = 36;
extern D3DVERTEX g_ballBoxFarVertices[BALL_BOX_FAR_VERTEX_COUNT];
extern uint16_t g_ballBoxFarIndices[BALL_BOX_FAR_INDEX_COUNT];
int Mesh_BuildBallBoxFar(D3DVERTEX* vertices, uint16_t* indices);

// ---- Bumpers ----
constexpr int BUMPER_BODY_VERTEX_COUNT = 36;
constexpr int BUMPER_BODY_INDEX_COUNT = 36;
extern D3DVERTEX g_bumperBodyVertices[BUMPER_BODY_VERTEX_COUNT];
extern uint16_t g_bumperBodyIndices[BUMPER_BODY_INDEX_COUNT];
int Mesh_BuildBumperBody(D3DVERTEX* vertices, uint16_t* indices);

constexpr int BUMPER_LATTICE_FAR_VERTEX_COUNT = 16;
constexpr int BUMPER_LATTICE_FAR_INDEX_COUNT = 36;
extern D3DVERTEX g_bumperLatticeFarVertices[BUMPER_LATTICE_FAR_VERTEX_COUNT];
extern uint16_t g_bumperLatticeFarIndices[BUMPER_LATTICE_FAR_INDEX_COUNT];
int Mesh_BuildBumperLatticeFar(D3DVERTEX* vertices, uint16_t* indices);

constexpr int BUMPER_FRAGMENT_B_VERTEX_COUNT = 3;
constexpr int BUMPER_FRAGMENT_B_INDEX_COUNT = 3;
extern D3DVERTEX g_bumperFragmentBVertices[BUMPER_FRAGMENT_B_VERTEX_COUNT];
extern uint16_t g_bumperFragmentBIndices[BUMPER_FRAGMENT_B_INDEX_COUNT];
int Mesh_BuildBumperFragmentB(D3DVERTEX* vertices, uint16_t* indices);

constexpr int BUMPER_FRAGMENT_A_VERTEX_COUNT = 3;
constexpr int BUMPER_FRAGMENT_A_INDEX_COUNT = 3;
extern D3DVERTEX g_bumperFragmentAVertices[BUMPER_FRAGMENT_A_VERTEX_COUNT];
extern uint16_t g_bumperFragmentAIndices[BUMPER_FRAGMENT_A_INDEX_COUNT];
int Mesh_BuildBumperFragmentA(D3DVERTEX* vertices, uint16_t* indices);

constexpr int BUMPER_SPINDLE_VERTEX_COUNT = 6;
constexpr int BUMPER_SPINDLE_INDEX_COUNT = 24;
extern D3DVERTEX g_bumperSpindleVertices[BUMPER_SPINDLE_VERTEX_COUNT];
extern uint16_t g_bumperSpindleIndices[BUMPER_SPINDLE_INDEX_COUNT];
int Mesh_BuildBumperSpindle(D3DVERTEX* vertices, uint16_t* indices);

// ---- Tow crane: two halves from one shared table ----
constexpr int CRANE_HALF_A_VERTEX_COUNT = 152;
constexpr int CRANE_HALF_A_INDEX_COUNT = 252;
extern D3DVERTEX g_craneHalfAVertices[CRANE_HALF_A_VERTEX_COUNT];
extern uint16_t g_craneHalfAIndices[CRANE_HALF_A_INDEX_COUNT];
int Mesh_BuildCraneHalfA(D3DVERTEX* vertices, uint16_t* indices);

constexpr int CRANE_HALF_B_VERTEX_COUNT = 152;
constexpr int CRANE_HALF_B_INDEX_COUNT = 252;
extern D3DVERTEX g_craneHalfBVertices[CRANE_HALF_B_VERTEX_COUNT];
extern uint16_t g_craneHalfBIndices[CRANE_HALF_B_INDEX_COUNT];
int Mesh_BuildCraneHalfB(D3DVERTEX* vertices, uint16_t* indices);

// ---- Far interceptor: one tetrahedron from the interceptor's part points ----
// Reads g_interceptorPartPoints (meshes/craft_meshes.h): runs after Mesh_BuildInterceptorBase.
constexpr int INTERCEPTOR_FAR_VERTEX_COUNT = 4;
constexpr int INTERCEPTOR_FAR_INDEX_COUNT = 12;
extern D3DVERTEX g_interceptorFarVertices[INTERCEPTOR_FAR_VERTEX_COUNT];
extern uint16_t g_interceptorFarIndices[INTERCEPTOR_FAR_INDEX_COUNT];
int Mesh_BuildInterceptorFar(D3DVERTEX* vertices, uint16_t* indices);

// ---- Tow jaws and the cue ball's guide arrow ----
constexpr int TOW_JAW_A_VERTEX_COUNT = 100;
constexpr int TOW_JAW_A_INDEX_COUNT = 264;
extern D3DVERTEX g_towJawAVertices[TOW_JAW_A_VERTEX_COUNT];
extern uint16_t g_towJawAIndices[TOW_JAW_A_INDEX_COUNT];
int Mesh_BuildTowJawA(D3DVERTEX* vertices, uint16_t* indices);

constexpr int TOW_JAW_B_VERTEX_COUNT = 100;
constexpr int TOW_JAW_B_INDEX_COUNT = 252;
extern D3DVERTEX g_towJawBVertices[TOW_JAW_B_VERTEX_COUNT];
extern uint16_t g_towJawBIndices[TOW_JAW_B_INDEX_COUNT];
int Mesh_BuildTowJawB(D3DVERTEX* vertices, uint16_t* indices);

constexpr int GUIDE_ARROW_VERTEX_COUNT = 84;
constexpr int GUIDE_ARROW_INDEX_COUNT = 102;
extern D3DVERTEX g_guideArrowVertices[GUIDE_ARROW_VERTEX_COUNT];
extern uint16_t g_guideArrowIndices[GUIDE_ARROW_INDEX_COUNT];
int Mesh_BuildGuideArrow(D3DVERTEX* vertices, uint16_t* indices);

// ---- Retriever: near top, skirt and magnet parts, and the far set ----
constexpr int RETRIEVER_TOP_VERTEX_COUNT = 58;
constexpr int RETRIEVER_TOP_INDEX_COUNT = 114;
extern D3DVERTEX g_retrieverTopVertices[RETRIEVER_TOP_VERTEX_COUNT];
extern uint16_t g_retrieverTopIndices[RETRIEVER_TOP_INDEX_COUNT];
int Mesh_BuildRetrieverTop(D3DVERTEX* vertices, uint16_t* indices);

constexpr int RETRIEVER_SKIRT_VERTEX_COUNT = 110;
constexpr int RETRIEVER_SKIRT_INDEX_COUNT = 324;
extern D3DVERTEX g_retrieverSkirtVertices[RETRIEVER_SKIRT_VERTEX_COUNT];
extern uint16_t g_retrieverSkirtIndices[RETRIEVER_SKIRT_INDEX_COUNT];
int Mesh_BuildRetrieverSkirt(D3DVERTEX* vertices, uint16_t* indices);

constexpr int RETRIEVER_MAGNET_A_VERTEX_COUNT = 42;
constexpr int RETRIEVER_MAGNET_A_INDEX_COUNT = 45;
extern D3DVERTEX g_retrieverMagnetAVertices[RETRIEVER_MAGNET_A_VERTEX_COUNT];
extern uint16_t g_retrieverMagnetAIndices[RETRIEVER_MAGNET_A_INDEX_COUNT];
int Mesh_BuildRetrieverMagnetA(D3DVERTEX* vertices, uint16_t* indices);

constexpr int RETRIEVER_MAGNET_B_VERTEX_COUNT = 52;
constexpr int RETRIEVER_MAGNET_B_INDEX_COUNT = 108;
extern D3DVERTEX g_retrieverMagnetBVertices[RETRIEVER_MAGNET_B_VERTEX_COUNT];
extern uint16_t g_retrieverMagnetBIndices[RETRIEVER_MAGNET_B_INDEX_COUNT];
int Mesh_BuildRetrieverMagnetB(D3DVERTEX* vertices, uint16_t* indices);

constexpr int RETRIEVER_MAGNET_C_VERTEX_COUNT = 41;
constexpr int RETRIEVER_MAGNET_C_INDEX_COUNT = 45;
extern D3DVERTEX g_retrieverMagnetCVertices[RETRIEVER_MAGNET_C_VERTEX_COUNT];
extern uint16_t g_retrieverMagnetCIndices[RETRIEVER_MAGNET_C_INDEX_COUNT];
int Mesh_BuildRetrieverMagnetC(D3DVERTEX* vertices, uint16_t* indices);

constexpr int RETRIEVER_FAR_TOP_VERTEX_COUNT = 24;
constexpr int RETRIEVER_FAR_TOP_INDEX_COUNT = 30;
extern D3DVERTEX g_retrieverFarTopVertices[RETRIEVER_FAR_TOP_VERTEX_COUNT];
extern uint16_t g_retrieverFarTopIndices[RETRIEVER_FAR_TOP_INDEX_COUNT];
int Mesh_BuildRetrieverFarTop(D3DVERTEX* vertices, uint16_t* indices);

constexpr int RETRIEVER_FAR_SKIRT_VERTEX_COUNT = 24;
constexpr int RETRIEVER_FAR_SKIRT_INDEX_COUNT = 30;
extern D3DVERTEX g_retrieverFarSkirtVertices[RETRIEVER_FAR_SKIRT_VERTEX_COUNT];
extern uint16_t g_retrieverFarSkirtIndices[RETRIEVER_FAR_SKIRT_INDEX_COUNT];
int Mesh_BuildRetrieverFarSkirt(D3DVERTEX* vertices, uint16_t* indices);

constexpr int RETRIEVER_FAR_MAGNET_VERTEX_COUNT = 24;
constexpr int RETRIEVER_FAR_MAGNET_INDEX_COUNT = 36;
extern D3DVERTEX g_retrieverFarMagnetVertices[RETRIEVER_FAR_MAGNET_VERTEX_COUNT];
extern uint16_t g_retrieverFarMagnetIndices[RETRIEVER_FAR_MAGNET_INDEX_COUNT];
int Mesh_BuildRetrieverFarMagnet(D3DVERTEX* vertices, uint16_t* indices);

// ---- Dumpster: near body and lid, far body and lid ----
constexpr int DUMPSTER_BODY_VERTEX_COUNT = 56;
constexpr int DUMPSTER_BODY_INDEX_COUNT = 84;
extern D3DVERTEX g_dumpsterBodyVertices[DUMPSTER_BODY_VERTEX_COUNT];
extern uint16_t g_dumpsterBodyIndices[DUMPSTER_BODY_INDEX_COUNT];
int Mesh_BuildDumpsterBody(D3DVERTEX* vertices, uint16_t* indices);

constexpr int DUMPSTER_LID_VERTEX_COUNT = 24;
constexpr int DUMPSTER_LID_INDEX_COUNT = 36;
extern D3DVERTEX g_dumpsterLidVertices[DUMPSTER_LID_VERTEX_COUNT];
extern uint16_t g_dumpsterLidIndices[DUMPSTER_LID_INDEX_COUNT];
int Mesh_BuildDumpsterLid(D3DVERTEX* vertices, uint16_t* indices);

constexpr int DUMPSTER_FAR_BODY_VERTEX_COUNT = 28;
constexpr int DUMPSTER_FAR_BODY_INDEX_COUNT = 30;
extern D3DVERTEX g_dumpsterFarBodyVertices[DUMPSTER_FAR_BODY_VERTEX_COUNT];
extern uint16_t g_dumpsterFarBodyIndices[DUMPSTER_FAR_BODY_INDEX_COUNT];
int Mesh_BuildDumpsterFarBody(D3DVERTEX* vertices, uint16_t* indices);

constexpr int DUMPSTER_FAR_LID_VERTEX_COUNT = 8;
constexpr int DUMPSTER_FAR_LID_INDEX_COUNT = 6;
extern D3DVERTEX g_dumpsterFarLidVertices[DUMPSTER_FAR_LID_VERTEX_COUNT];
extern uint16_t g_dumpsterFarLidIndices[DUMPSTER_FAR_LID_INDEX_COUNT];
int Mesh_BuildDumpsterFarLid(D3DVERTEX* vertices, uint16_t* indices);

// ---- Checkpoint beacon ----
constexpr int CHECKPOINT_BEACON_VERTEX_COUNT = 36;
constexpr int CHECKPOINT_BEACON_INDEX_COUNT = 60;
extern D3DVERTEX g_checkpointBeaconVertices[CHECKPOINT_BEACON_VERTEX_COUNT];
extern uint16_t g_checkpointBeaconIndices[CHECKPOINT_BEACON_INDEX_COUNT];
int Mesh_BuildCheckpointBeacon(D3DVERTEX* vertices, uint16_t* indices);
