/*
 * Defines the program's sound handle variables and the two routines that reset them to SOUND_NONE.
 * The full reset covers the effect pools and both music handles, then runs the common reset.
 */
#include "shell/sound_handles.h"

#include "shell/sound.h"

int g_sndCraftHitsCue[4];
int g_sndEnemyShot[4];
int g_sndCraftShot2[4];
int g_sndCraftShot[4];
int g_sndCueHitsRed[4];
int g_sndRedToRed[8];
int g_sndRetrieverEngines[4];
int g_sndCueStolen[4];
int g_worldMusicSound = SOUND_NONE;
int g_menuMusicSound = SOUND_NONE;
int g_sndTocLow;
int g_sndTimeExpired;
int g_sndCueLost;
int g_sndCueReacquired;
int g_sndSpareCueAppearing;
int g_sndSpareCueAcquired;
int g_sndDroneExplosion;
int g_sndBumperExplode[8];

void SoundHandles_ResetCommon() {
    for (int* h : {&g_sndTocLow, &g_sndTimeExpired, &g_sndCueLost, &g_sndCueReacquired, &g_sndSpareCueAppearing,
                   &g_sndSpareCueAcquired, &g_sndDroneExplosion})
        *h = SOUND_NONE;
    for (int i = 0; i < 4; ++i) g_sndRetrieverEngines[i] = g_sndCueStolen[i] = SOUND_NONE;
    for (int& h : g_sndBumperExplode) h = SOUND_NONE;
}

// The five four-handle pools, the eight red-to-red handles and the two music handles make 30. The
// common reset adds the other 23, for 53 in all.
void SoundHandles_Reset() {
    for (int* pool : {g_sndCraftHitsCue, g_sndEnemyShot, g_sndCraftShot2, g_sndCraftShot, g_sndCueHitsRed})
        for (int i = 0; i < 4; ++i) pool[i] = SOUND_NONE;
    for (int& h : g_sndRedToRed) h = SOUND_NONE;
    g_worldMusicSound = g_menuMusicSound = SOUND_NONE;
    SoundHandles_ResetCommon();
}
