// The spoken messages of a world, played one at a time: the world's logic requests a message by
// its index, and the queue, serviced once per play frame, starts the lowest-indexed waiting message
// whenever none is playing. While a message plays the world's music and effects are ducked.
#pragma once

constexpr int VOICE_SLOTS = 50;

extern int g_voiceSlots[VOICE_SLOTS];      // the messages' sound handles; the first SOUND_NONE ends the list
extern int g_voiceRequested[VOICE_SLOTS];  // 1 when the world wants message i played
extern int g_voicePlayed[VOICE_SLOTS];     // 1 once message i has been started
extern int g_voicePlaying;                 // some message was playing at the last service
extern float g_voiceDuckLevel;             // 1 no ducking .. 0 fully ducked; the tutorial moves it too
extern float g_voiceDuckStep;              // the change applied to g_voiceDuckLevel every service

// The world wants message `message` played (it starts when the queue reaches it).
inline void VoiceQueue_Request(int message) { g_voiceRequested[message] = 1; }

// Empties the queue before a world loads its messages: every flag 0, every handle SOUND_NONE.
void VoiceQueue_Reset();

// One service: notes whether a message plays, starts the next waiting one when none does, and
// moves the ducking level (and the music's volume with it).
void VoiceQueue_Update();

// Ducking back to none (level 1, no step, nothing playing): a world starts unducked whatever the
// last one left.
void VoiceQueue_ResetDucking();
