// Every sound handle variable of the program. They hold SOUND_NONE until something is loaded
// into them; the program presets all of them at start.
#pragma once

extern int g_sndCraftHitsCue[4];
extern int g_sndEnemyShot[4];
extern int g_sndCraftShot2[4];
extern int g_sndCraftShot[4];
extern int g_sndCueHitsRed[4];
extern int g_sndRedToRed[8];
extern int g_sndRetrieverEngines[4];
extern int g_sndCueStolen[4];
extern int g_worldMusicSound;
extern int g_menuMusicSound;
extern int g_sndTocLow;
extern int g_sndTimeExpired;
extern int g_sndCueLost;
extern int g_sndCueReacquired;
extern int g_sndSpareCueAppearing;
extern int g_sndSpareCueAcquired;
extern int g_sndDroneExplosion;
extern int g_sndBumperExplode[8];

// Sets all 53 handles to SOUND_NONE.
void SoundHandles_Reset();
// Sets to SOUND_NONE the handles of the sounds every world shares beyond its effects: toc low,
// time expired, cue lost and reacquired, spare cue appearing and acquired, drone explosion, the
// four retriever-engine and four cue-stolen handles and the eight bumper explosions.
void SoundHandles_ResetCommon();
