// What the two arcade games share: their screens (level intro, play, the wait after a cleared
// level, the bonus screen, "Game Over", the initials entry), the level timer with its bonus time,
// the textures and sounds of their set-up, the heads-up line and the circling light. Each game
// keeps one ArcadeState and adds its own objects, interceptor schedule and stage order.
#pragma once

class GfxDevice;
class Interceptor;
struct MipTexture;

struct ArcadeState {
    int level;             // 1 at the start
    float timeLeft;        // seconds; bonus time is added to it
    int levelIntro;        // the 2-second "level %d" screen is showing
    float introTimer;
    int playing;
    int gameOver;          // the 3-second "Game Over" screen is showing
    float gameOverTimer;
    int betweenLevels;     // the 3-second bonus screen is showing
    float betweenTimer;
    int skyIndex;          // 0 .. 3, advanced at the end of every level intro; -1 before the first
    int bonusIndex;
    int bonusGiven;        // the seconds of that bonus
    int initialsDrawn;     // frames that have drawn the initials entry
    float lightAngles[5];  // one circling light per screen
    MipTexture* cloudsSky;
    MipTexture* backgroundSky;
};

// The running arcade game's state, from its set-up to its clean-up; none otherwise.
extern ArcadeState* g_arcadeState;

// The start values of a new game; no initials being typed, a score of 0.
void Arcade_Start(ArcadeState* s);

// The textures, the music and the effect sounds of an arcade set-up. voices, when given, runs
// after the effect sounds and before the common sounds. 0 when a texture stopped the set-up.
int Arcade_LoadAssets(ArcadeState* s, void (*voices)());

// The screens before play, run first in every update: the level intro (its end calls levelStarts
// with the level), the "Game Over" screen and the initials entry (which end the world), the bonus
// screen. 1 when this frame is a play frame.
int Arcade_UpdateScreens(ArcadeState* s, void (*levelStarts)(int level));

// The level timer of a play frame: it stops while the level stands completed.
void Arcade_RunTimer(ArcadeState* s);

// Completion of a play frame. cleared: the level's objects are done; it stops the timer. Once the
// completion wait is over the next level is set up: the bonus from bonusTable at min(new level -
// 2, lastBonus) is added and 1 is returned (the game then resets its objects). Otherwise 0.
int Arcade_Complete(ArcadeState* s, int cleared, const int* bonusTable, int lastBonus);

// The end of a play frame: when the time has run out, "Game Over". A level already cleared is
// never lost to the timer.
void Arcade_TimeOut(ArcadeState* s);

// The render: the screen that shows, with scene(device) drawing the play scene after the
// heads-up line.
void Arcade_Render(GfxDevice* device, ArcadeState* s, void (*scene)(GfxDevice*));

// The scene's sky or dust and the cue ball: the light at the cue ball, the craft's view, the sky
// of this level (or the space dust), then the cue ball with its guide off.
void Arcade_DrawSceneBackground(GfxDevice* device, const ArcadeState* s);

// "Boxes and Bumpers": the stage being played (0 .. 8) and whether its interceptor takes part.
// The arcade's interceptor: it wanders about its guard points, fires every 80 ticks within a
// window of 10, and is destroyed when the counter it watches reaches total.
Interceptor* Arcade_NewInterceptor(const double at[3], double (*guardPoints)[3], int guardCount, int** counter,
                                   int total);

int ArcadeBoxesBumpers_CurrentStage();
int ArcadeBoxesBumpers_InterceptorsOn();
