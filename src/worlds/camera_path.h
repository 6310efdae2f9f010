// The intro fly-by of the tutorial and the missions: a keyed camera path sampled plainly or
// smoothed over a window, the skip that eases the camera to the end of its path, and the
// per-frame step that flies the camera, fades the briefing and the intro music and hands over to
// the world's music.
#pragma once
#include <cstdint>

constexpr int CAMERA_PATH_KEYS = 200;

class CameraPath {
public:
    int keyCount;        // keys in use, at most CAMERA_PATH_KEYS
    int segment;         // start key of the segment of the last sample
    double fraction;     // weight of the segment's start key in the last sample
    double skipBlend;    // 0..1 progress of the skip blend
    int skipActive;      // the skip flag as the last smoothed sample saw it
    int skipStartMs;     // the path time at which the skip began
    uint32_t keyTimes[CAMERA_PATH_KEYS];        // milliseconds from the start of the intro, rising
    double keyPositions[CAMERA_PATH_KEYS][3];

    // Every time, position and other field zero.
    explicit CameraPath(int keyCount);

    // The position at time t (milliseconds), held at the end key (keyCount - 2) beyond it;
    // *inRange is 1 while t has not passed the end key, else 0.
    void Sample(uint32_t t, double out[3], int* inRange);

    // The sample averaged over a window of count x step milliseconds about t, eased in from the
    // first key over the first second and out onto the exact path over the last, then blended
    // toward the end key while g_introSkip is set (clearing g_introRunning when the blend is done).
    void SampleSmoothed(uint32_t t, double out[3], int* inRange, int step, int count);
};

// Fly-by state.
extern CameraPath* g_introEyePath;
extern CameraPath* g_introTargetPath;
extern double g_introEye[3];
extern double g_introTarget[3];
extern int g_introStartMs;
extern int g_introElapsedMs;
extern int g_introVoiceSound;   // the briefing voice, loaded by the set-up
extern int g_introMusicSound;   // the intro music, one of the playlist's tracks
extern int g_introVoiceVolume;  // 0..100
extern int g_introMusicVolume;  // 0..100

// One frame of the fly-by: the camera's place and view, the intro sounds and the hand-over to the
// world's music. Returns the keyboard read that ends it.
int World_UpdateIntroFlyBy();
