/*
 * Holds the voice queue's state and services it. VoiceQueue_Reset empties the slots and
 * VoiceQueue_ResetDucking restores full level. VoiceQueue_Update checks whether any listed message
 * still sounds, starts at most one waiting message when none does, and eases a duck level that
 * scales the world music's volume.
 */
#include "worlds/voice_queue.h"

#include "playerdata/settings.h"
#include "shell/frame.h"
#include "shell/sound.h"
#include "shell/sound_handles.h"
#include "worlds/world.h"

int g_voiceSlots[VOICE_SLOTS];
int g_voiceRequested[VOICE_SLOTS];
int g_voicePlayed[VOICE_SLOTS];
int g_voicePlaying;
float g_voiceDuckLevel = 1.0f;
float g_voiceDuckStep;

void VoiceQueue_Reset() {
    for (int i = 0; i < VOICE_SLOTS; ++i) {
        g_voiceRequested[i] = 0;
        g_voicePlayed[i] = 0;
        g_voiceSlots[i] = SOUND_NONE;
    }
}

void VoiceQueue_ResetDucking() {
    g_voiceDuckLevel = 1.0f;
    g_voiceDuckStep = 0.0f;
    g_voicePlaying = 0;
}

void VoiceQueue_Update() {
    const int wasPlaying = g_voicePlaying;
    g_voicePlaying = 0;
    // The scan stops at the first SOUND_NONE slot, so any message stored after a gap is never
    // checked or started.
    for (int i = 0; i < VOICE_SLOTS && g_voiceSlots[i] != SOUND_NONE; ++i)
        if (Sound_GetStatus(g_voiceSlots[i]) != 0) g_voicePlaying = 1;

    for (int i = 0; i < VOICE_SLOTS && g_voiceSlots[i] != SOUND_NONE; ++i) {
        // The break starts only the lowest-indexed requested, unstarted message. It still counts
        // as not playing until the next service, so ducking begins one service later.
        if (g_voiceRequested[i] == 1 && g_voicePlayed[i] == 0 && g_voicePlaying == 0) {
            Sound_SetVolume(g_voiceSlots[i], 100);
            Sound_Play(g_voiceSlots[i], 0);
            g_voicePlayed[i] = 1;
            break;
        }
    }

    // The step changes only on a start or stop edge. With a frame factor of 1 the level falls from
    // 1 to 0 in two services and climbs back in ten.
    if (!wasPlaying && g_voicePlaying)
        g_voiceDuckStep = -0.5f * g_frameFactor;
    else if (wasPlaying && !g_voicePlaying)
        g_voiceDuckStep = 0.1f * g_frameFactor;

    g_voiceDuckLevel += g_voiceDuckStep;
    if (g_voiceDuckLevel > 1.0f) g_voiceDuckLevel = 1.0f;
    if (g_voiceDuckLevel < 0.0f) g_voiceDuckLevel = 0.0f;

    // The volume is only written mid-fade. Example: level 0.5 and music volume 0.8 give
    // 0.5*0.8*100 + 0.5*16.25 = 48.125, stored as 48.
    if (g_voiceDuckLevel > 0.001f && g_voiceDuckLevel < 0.999f) {
        const float level = g_voiceDuckLevel;
        Sound_SetVolume(g_worldMusicSound,
                        static_cast<int>(level * g_activeSettings->musicVolume * 100.0 + (1.0 - level) * 16.25));
    }
}
