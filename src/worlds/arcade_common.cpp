/*
 * Runs the screen cycle shared by the arcade games. Each game's update first calls
 * Arcade_UpdateScreens, which advances the intro, "Game Over", initials and bonus screens and
 * tells whether the frame is a play frame; a play frame then calls Arcade_RunTimer, the game's own
 * object update, Arcade_Complete and Arcade_TimeOut, in that order. Arcade_Render reads the same
 * ArcadeState flags to choose one screen and gives each screen its own circling light. The state
 * is shared with the shell through g_arcadeState, g_score, g_enteringInitials, g_worldComplete and
 * g_highScoreTable.
 */
#include "worlds/arcade_common.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "objects/cue_ball.h"
#include "objects/interceptor.h"
#include "objects/object_common.h"
#include "objects/player_craft.h"
#include "platform/gfx.h"
#include "playerdata/highscores.h"
#include "playerdata/settings.h"
#include "shell/draw_scratch.h"
#include "shell/frame.h"
#include "shell/text3d.h"
#include "worlds/world.h"
#include "worlds/world_frame.h"
#include "worlds/world_runner.h"
#include "worlds/world_shared.h"

namespace {

constexpr float kLevelIntroSeconds = 2.0f;
constexpr float kGameOverSeconds = 3.0f;
constexpr float kBetweenSeconds = 3.0f;
// Arcade_Complete starts the next level only once g_worldCompleteSeconds exceeds this.
constexpr float kCompletionWait = 5.0f;

// At a frame factor of 1 a frame counts 0.05 s, so 20 such frames make a second of the timers.
float frameSeconds() { return g_frameFactor * 0.05f; }

// A key counts in the initials only once it went down while the entry stood on the screen. A
// frame acts on the keys read in the frame before, and a world frame reads them before it draws:
// the keys of the entry's first two frames were pressed while "Game Over" still showed (a player
// firing as the clock ran out).
bool initialsKeysCount(const ArcadeState* s) { return s->initialsDrawn >= 2; }

// Screens, each with its own circling light.
enum { SCREEN_LEVEL_INTRO, SCREEN_INITIALS, SCREEN_PLAY, SCREEN_BONUS, SCREEN_OVER };

// x and y run on a circle of radius 500, one turn per 60 units of frame factor; z swings between
// -350 and -50 every 90 units. Each screen keeps its own angle, so returning to a screen resumes
// its light where it left off.
void circleLight(ArcadeState* s, int screen) {
    float& a = s->lightAngles[screen];
    a += g_frameFactor;
    const float k30 = static_cast<float>(3.14159265358979323846 / 30.0);
    const float k45 = static_cast<float>(3.14159265358979323846 / 45.0);
    World_PlaceLight(500.0 * std::cos(a * k30), 500.0 * std::sin(a * k30), 150.0 * std::sin(a * k45) - 200.0);
}

// The overlay texts: one laid-out text per line, made on first use and laid out again each frame.
enum TextSlot {
    TEXT_SCORE, TEXT_HIGH, TEXT_TIME, TEXT_LEVEL, TEXT_ENTER, TEXT_INITIALS, TEXT_TYPE_HINT,
    TEXT_REMAINING, TEXT_REMAINING_N, TEXT_BONUS, TEXT_BONUS_N, TEXT_TOTAL, TEXT_TOTAL_N, TEXT_OVER,
    TEXT_SLOTS
};

// Each slot holds one Text3D, created from g_textBuf on its first draw and re-laid with the new
// text on every later draw.
void drawText(GfxDevice* device, int slot, double x, double y, double size, float hue, int align) {
    static Text3D* texts[TEXT_SLOTS];
    const double pos[3] = {x, y, 20.0};
    if (!texts[slot])
        texts[slot] = new Text3D(g_textBuf, pos, size, hue, align);
    else
        texts[slot]->SetText(g_textBuf, pos, size, hue, align);
    texts[slot]->Draw(device);
}

void drawLine(GfxDevice* device, int slot, const char* text, double x, double y, double size, float hue, int align) {
    // Copying through "%s" keeps a percent sign in the text from being read as a format.
    std::snprintf(g_textBuf, sizeof g_textBuf, "%s", text);
    drawText(device, slot, x, y, size, hue, align);
}

void drawNumber(GfxDevice* device, int slot, const char* format, int n, double x, double y, double size, float hue,
                int align) {
    std::snprintf(g_textBuf, sizeof g_textBuf, format, n);
    drawText(device, slot, x, y, size, hue, align);
}

void drawHeadsUp(GfxDevice* device, const ArcadeState* s) {
    drawNumber(device, TEXT_SCORE, "score %d", g_score, -13.0, 9.5, 0.3, 0.0f, TEXT_ALIGN_LEFT);
    // The top score shown follows a running score that beats the table: 5000 against a best of
    // 4000 shows 5000.
    if (g_score > g_highScoreTable.scores[0]) g_highScoreTable.topScore = g_score;
    else g_highScoreTable.topScore = g_highScoreTable.scores[0];
    drawNumber(device, TEXT_HIGH, "highscore %d", g_highScoreTable.topScore, 13.0, 9.5, 0.3, 2.0f, TEXT_ALIGN_RIGHT);
    drawNumber(device, TEXT_TIME, "time %d", static_cast<int>(s->timeLeft), -1.0, 9.5, 0.3, 4.0f, TEXT_ALIGN_LEFT);
}

// Returns to the arcade menu page and unloads the world.
void endGame() {
    g_screenState = SCREEN_ARCADE;
    g_menuMode = 1;
    World_Unload();
}

// Every object texture the arcade draws with, after "BRICK" and the skies.
struct Slot {
    const char* name;
    MipTexture** slot;
};

}  // namespace

ArcadeState* g_arcadeState;

// betweenTimer's 4 seconds is replaced by 3 on the first update, since the bonus screen is not
// showing then.
void Arcade_Start(ArcadeState* s) {
    *s = ArcadeState{};
    s->level = 1;
    s->timeLeft = 120.0f;
    s->levelIntro = 1;
    s->introTimer = kLevelIntroSeconds;
    s->gameOverTimer = kGameOverSeconds;
    s->betweenTimer = 4.0f;
    // Starts at -1 so the end of the first intro advances it to sky 0.
    s->skyIndex = -1;
    g_arcadeState = s;
    g_enteringInitials = 0;
    g_score = 0;
}

int Arcade_LoadAssets(ArcadeState* s, void (*voices)()) {
    World_ClearTextureList();
    char sky[96];
    World_SkyName(sky, sizeof sky, "WORLDTHREE", 3);  // High also for the very high setting
    const Slot slots[] = {
        {"BRICK", &g_texBrick},
        {sky, &g_texSky},
        {"BackGrounds/Low/BKCLOUDS", &s->cloudsSky},
        {"BackGrounds/Low/BACKGROUND", &s->backgroundSky},
        {"CHEAPERBOX", &g_texCheaperBox},
        {"BUMPER", &g_texBumper},
        {"BUMPERB", &g_texBumperB},
        {"CHEAPTETBUMPERS", &g_texCheapTetBumpers},
        {"CHEAPBUMPERS", &g_texCheapBumpers},
        {"CHEAPBUMPERSB", &g_texCheapBumpersB},
        {"BARREL", &g_texBarrel},
        {"KATHORBASE", &g_texCraftBase},
        {"KATHORARMS", &g_texCraftArms},
        {"KATHORENGINES", &g_texCraftEngines},
        {"KATHORNOZZLES", &g_texCraftNozzles},
        {"KATHORJAW", &g_texCraftJaw},
        {"KATHORCRANE", &g_texCraftCrane},
        {"ENEMYSOCKET", &g_texEnemySocket},
        {"ENEMYBARREL", &g_texEnemyBarrel},
        {"ENEMYBASE", &g_texEnemyBase},
        {"ENEMYARMS", &g_texEnemyArms},
        {"ENEMYMOUNT", &g_texEnemyMount},
        {"ENEMYENGINES", &g_texEnemyEngines},
    };
    // Stops at the first texture that fails. The games' clean-ups call World_ReleaseTextures
    // either way.
    for (const Slot& t : slots)
        if (!World_LoadTexture(t.name, t.slot)) return 0;

    static const char* const kMusic[] = {"vortex.voc", "megopolis.voc"};
    World_LoadPlaylist(kMusic, 2, 0);
    World_LoadEffectSounds();
    if (voices) voices();
    World_LoadCommonSounds();
    return 1;
}

int Arcade_UpdateScreens(ArcadeState* s, void (*levelStarts)(int level)) {
    const float dt = frameSeconds();
    // 1. The level intro.
    if (s->levelIntro) {
        s->introTimer -= dt;
        // When the intro ends, play begins: the sky cycles 0, 1, 2, 3, 0, and levelStarts tunes
        // the new level.
        if (s->introTimer < 0.0f) {
            s->levelIntro = 0;
            s->gameOver = 0;
            s->playing = 1;
            g_enteringInitials = 0;
            s->skyIndex += 1;
            if (s->skyIndex >= 4) s->skyIndex = 0;
            if (levelStarts) levelStarts(s->level);
        }
    } else {
        // Kept full whenever no intro shows, so every intro lasts its whole 2 seconds.
        s->introTimer = kLevelIntroSeconds;
    }
    // 2. "Game Over", then the initials or the arcade page.
    if (s->gameOver) {
        s->gameOverTimer -= dt;
        if (s->gameOverTimer < 0.0f) {
            s->levelIntro = 0;
            s->gameOver = 0;
            s->playing = 0;
            // A score equal to the table's last entry also qualifies. initialsDrawn restarts at 0
            // so the entry's first two frames ignore keys.
            if (g_score >= g_highScoreTable.scores[HIGH_SCORE_ENTRIES - 1]) {
                std::snprintf(g_highScoreTable.typedInitials, sizeof g_highScoreTable.typedInitials, "___");
                g_highScoreTable.cursor = 0;
                g_enteringInitials = 1;
                s->initialsDrawn = 0;
            } else {
                g_enteringInitials = 0;
                endGame();
                return 0;
            }
        }
    } else {
        s->gameOverTimer = kGameOverSeconds;
    }
    // 3. The initials: Enter files them.
    if (g_enteringInitials && g_enterKey.pressed && initialsKeysCount(s)) {
        g_screenState = SCREEN_ARCADE;
        g_menuMode = 1;
        g_enteringInitials = 0;
        g_highScoreTable.Insert();
        World_Unload();
        return 0;
    }
    // 4. The bonus screen.
    if (s->betweenLevels) {
        s->betweenTimer -= dt;
        if (s->betweenTimer < 0.0f) {
            s->levelIntro = 1;
            s->betweenLevels = 0;
            s->playing = 0;
            s->gameOver = 0;
            g_enteringInitials = 0;
        }
        return 0;
    }
    s->betweenTimer = kBetweenSeconds;
    // 5.
    return s->playing;
}

void Arcade_RunTimer(ArcadeState* s) {
    if (!g_worldComplete) s->timeLeft -= frameSeconds();
}

// A cleared level sets g_worldComplete, which stops the timer; this function only reads and zeroes
// g_worldCompleteSeconds.
int Arcade_Complete(ArcadeState* s, int cleared, const int* bonusTable, int lastBonus) {
    if (cleared) g_worldComplete = 1;
    if (!(g_worldCompleteSeconds > kCompletionWait)) return 0;
    g_worldCompleteSeconds = 0.0f;
    g_worldComplete = 0;
    s->level += 1;
    s->betweenLevels = 1;
    s->levelIntro = 0;
    s->playing = 0;
    s->gameOver = 0;
    g_enteringInitials = 0;
    // Clearing level 1 makes level 2 and index 0; with lastBonus 18, level 25 and later all use
    // index 18.
    s->bonusIndex = s->level - 2 < lastBonus ? s->level - 2 : lastBonus;
    s->bonusGiven = bonusTable[s->bonusIndex];
    // The bonus is already included here, so the bonus screen shows timeLeft minus bonusGiven as
    // the time that remained.
    s->timeLeft += static_cast<float>(s->bonusGiven);
    return 1;
}

void Arcade_TimeOut(ArcadeState* s) {
    // A level cleared in the frame the time runs out (or during its wait) is won, not lost.
    if (g_worldComplete || !s->playing) return;
    if (s->timeLeft <= 0.0f) {
        s->gameOver = 1;
        s->levelIntro = 0;
        s->playing = 0;
        g_enteringInitials = 0;
    }
}

// Only the first matching screen is drawn, in the order intro, initials, play, bonus, "Game Over".
// The scene is skipped while the menu mode is set.
void Arcade_Render(GfxDevice* device, ArcadeState* s, void (*scene)(GfxDevice*)) {
    if (s->levelIntro) {
        circleLight(s, SCREEN_LEVEL_INTRO);
        drawNumber(device, TEXT_LEVEL, "level %d", s->level, 0.0, 0.0, 0.4, 4.0f, TEXT_ALIGN_CENTRE);
    } else if (g_enteringInitials) {
        circleLight(s, SCREEN_INITIALS);
        drawHeadsUp(device, s);
        drawLine(device, TEXT_ENTER, "Enter Your Initials", 0.0, 0.0, 0.4, 2.0f, TEXT_ALIGN_CENTRE);
        // Typing is accepted only from the third entry frame, matching initialsKeysCount in the
        // update; the count stops at 2.
        if (initialsKeysCount(s)) g_highScoreTable.TypeInitials();
        if (s->initialsDrawn < 2) s->initialsDrawn += 1;
        drawLine(device, TEXT_INITIALS, g_highScoreTable.typedInitials, 0.0, -2.0, 0.4, 0.0f, TEXT_ALIGN_CENTRE);
        drawLine(device, TEXT_TYPE_HINT, "Type up to 3 letters and press enter", 0.0, -6.0, 0.4, 4.0f,
                 TEXT_ALIGN_CENTRE);
    } else if (s->playing && !g_menuMode) {
        circleLight(s, SCREEN_PLAY);
        drawHeadsUp(device, s);
        if (scene) scene(device);
    } else if (s->betweenLevels) {
        circleLight(s, SCREEN_BONUS);
        drawLine(device, TEXT_REMAINING, "Time Remaining:", -5.0, 1.0, 0.4, 4.0f, TEXT_ALIGN_LEFT);
        drawNumber(device, TEXT_REMAINING_N, "%d", static_cast<int>(s->timeLeft - static_cast<float>(s->bonusGiven)),
                   5.0, 1.0, 0.4, 0.0f, TEXT_ALIGN_RIGHT);
        drawLine(device, TEXT_BONUS, "Bonus Time:", -5.0, 0.0, 0.4, 4.0f, TEXT_ALIGN_LEFT);
        drawNumber(device, TEXT_BONUS_N, "%d", s->bonusGiven, 5.0, 0.0, 0.4, 0.0f, TEXT_ALIGN_RIGHT);
        drawLine(device, TEXT_TOTAL, "Total Time", -5.0, -1.5, 0.4, 4.0f, TEXT_ALIGN_LEFT);
        drawNumber(device, TEXT_TOTAL_N, "%d", static_cast<int>(s->timeLeft), 5.0, -1.5, 0.4, 2.0f, TEXT_ALIGN_RIGHT);
    } else if (s->gameOver) {
        circleLight(s, SCREEN_OVER);
        drawHeadsUp(device, s);
        drawLine(device, TEXT_OVER, "Game Over", 0.0, 0.0, 0.4, 0.0f, TEXT_ALIGN_CENTRE);
    }
}

void Arcade_DrawSceneBackground(GfxDevice* device, const ArcadeState* s) {
    if (!g_cueBall || !g_playerCraft) return;
    World_PlaceSceneLight();
    device->SetTransform(D3DTRANSFORMSTATE_VIEW, &g_playerCraft->viewMatrix);
    const int nebula = g_displaySettings.nebulaOn;
    // With the nebula on, skies 0 to 2 draw textures and index 3 draws space dust, so one level in
    // four flies through dust.
    if (nebula && s->skyIndex >= 0 && s->skyIndex <= 2) {
        MipTexture* const skies[3] = {g_texSky, s->cloudsSky, s->backgroundSky};
        World_DrawSkyTexture(device, skies[s->skyIndex]);
    }
    const double target[3] = {0.0, 0.0, 0.0};
    const double scale[3] = {1.0, 1.0, 1.0};
    g_cueBall->Render(device, 0, target, 10.0, 100.0, scale);
    if (!nebula || s->skyIndex == 3) SpaceDust_Draw(device, g_playerCraft->position);
}

Interceptor* Arcade_NewInterceptor(const double at[3], double (*guardPoints)[3], int guardCount, int** counter,
                                   int total) {
    // These are defaults; levelStarts later overrides fireWindow, wanderScale and leadAiming by
    // level.
    InterceptorParams p{};
    std::memcpy(p.position, at, sizeof p.position);
    p.guardPoints = guardPoints;
    p.guardCount = guardCount;
    p.wanderScale = 4.0f;
    p.fireWindow = 10;
    p.fireCycle = 80;
    p.shotPower = 10.0f;
    p.predictiveGuarding = 0;
    p.fireRamp = TriggerList{0, nullptr, 0, 1};
    p.rampMinimum = 0.0f;
    p.rampMaximum = 1.0f;
    p.destroy = TriggerList{1, counter, 1, total};
    p.intensity = 1.0f;
    return new Interceptor(&p);
}
