/*
 * Defines the texture slots, effect-volume factors, bumper-explosion count and converted-ball
 * count that the worlds and objects share.
 */
#include "worlds/world_shared.h"

MipTexture* g_texSky;
MipTexture* g_texBrick;
MipTexture* g_texCheaperBox;
MipTexture* g_texBumper;
MipTexture* g_texBumperB;
MipTexture* g_texCheapTetBumpers;
MipTexture* g_texCheapBumpers;
MipTexture* g_texCheapBumpersB;
MipTexture* g_texBarrel;
MipTexture* g_texCraftBase;
MipTexture* g_texCraftArms;
MipTexture* g_texCraftEngines;
MipTexture* g_texCraftNozzles;
MipTexture* g_texCraftJaw;
MipTexture* g_texCraftCrane;
MipTexture* g_texEnemySocket;
MipTexture* g_texEnemyBarrel;
MipTexture* g_texEnemyBase;
MipTexture* g_texEnemyArms;
MipTexture* g_texEnemyMount;
MipTexture* g_texEnemyEngines;
MipTexture* g_texRetrieverTop;
MipTexture* g_texRetrieverSkirt;
MipTexture* g_texMagnet;
MipTexture* g_texDumpster;

// Only the starting values: the mixer overwrites all six in every world update.
float g_lowShotVolumeFactor = 0.01f;
float g_highShotVolumeFactor = 0.01f;
float g_enemyShotVolumeFactor = 0.05f;
float g_shotHitVolumeFactor = 0.25f;
float g_miscVolumeFactor = 0.4f;
float g_collisionVolumeFactor = 0.4f;

// Set by World_LoadCommonSounds and cleared by World_ClearCommonSounds.
int g_sndBumperExplodeLast;

int g_ballsConverted;
