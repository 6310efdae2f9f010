// The world runner's services to the world modules: the effect sounds every world shares and the
// effect-volume mixer that the world update runs every frame.
#pragma once

class PlayerCraft;

// Loads the shared effects ("newersounds/...") into their handles: clock tick and alarm, cue lost
// and reacquired, spare cue appearing and acquired, drone explosion, two retriever-engine and two
// cue-stolen handles, and up to eight bumper explosions (g_sndBumperExplodeLast the last made).
void World_LoadCommonSounds();

// Marks every handle that World_LoadCommonSounds fills as holding no sound: a world that loads
// only some of them must not leave the others naming slots of the world before, which its own
// sounds may now occupy (the world update stops the stolen-ball and engine handles every frame).
void World_ClearCommonSounds();

// The effect volume factors from the ducking level and the active player's gun-shot and misc
// volume settings, each clamped to 0..1. The craft is not read.
void Mixer_UpdateShotVolumes(const PlayerCraft* craft, float* lowShot, float* highShot, float* enemyShot,
                             float* shotHit);
void Mixer_UpdateMiscVolumes(float* misc, float* collision);
