// What the worlds share with the gameplay objects: the texture slots the object renders draw
// with, the effect-volume factors the world update recomputes every frame, the last loaded copy
// of the bumper explosion sound, and the count of converted balls.
#pragma once

struct MipTexture;

// One slot per named texture; a world's set-up loads into them, its clean-up releases them.
extern MipTexture* g_texSky;
extern MipTexture* g_texBrick;
extern MipTexture* g_texCheaperBox;
extern MipTexture* g_texBumper;
extern MipTexture* g_texBumperB;
extern MipTexture* g_texCheapTetBumpers;
extern MipTexture* g_texCheapBumpers;
extern MipTexture* g_texCheapBumpersB;
extern MipTexture* g_texBarrel;
extern MipTexture* g_texCraftBase;
extern MipTexture* g_texCraftArms;
extern MipTexture* g_texCraftEngines;
extern MipTexture* g_texCraftNozzles;
extern MipTexture* g_texCraftJaw;
extern MipTexture* g_texCraftCrane;
extern MipTexture* g_texEnemySocket;
extern MipTexture* g_texEnemyBarrel;
extern MipTexture* g_texEnemyBase;
extern MipTexture* g_texEnemyArms;
extern MipTexture* g_texEnemyMount;
extern MipTexture* g_texEnemyEngines;
extern MipTexture* g_texRetrieverTop;
extern MipTexture* g_texRetrieverSkirt;
extern MipTexture* g_texMagnet;
extern MipTexture* g_texDumpster;

// Effect volume factors 0..1 (a sound's volume is the integer part of factor x its constant).
extern float g_lowShotVolumeFactor;    // 0.01 at start
extern float g_highShotVolumeFactor;   // 0.01
extern float g_enemyShotVolumeFactor;  // 0.05
extern float g_shotHitVolumeFactor;    // 0.25
extern float g_miscVolumeFactor;       // 0.4
extern float g_collisionVolumeFactor;  // 0.4

// Index of the last loaded copy in g_sndBumperExplode (7 when the sound table had room).
extern int g_sndBumperExplodeLast;

// Balls converted in all boxes, by the cue ball or by other balls.
extern int g_ballsConverted;
