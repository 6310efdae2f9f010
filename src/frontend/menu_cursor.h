// The selection marker of the choice pages: a small spinning ball that glides between up to 10
// stops, one per choice line, with the Down and Up keys. The page reads `index` on Enter and owns
// the meaning of each index.
#pragma once

class GfxDevice;

constexpr int MENU_CURSOR_MAX_STOPS = 10;

class MenuCursor {
public:
    double stops[MENU_CURSOR_MAX_STOPS][3];  // only the first stopCount are set
    double drawnPosition[3];                 // where the ball is drawn this frame
    int stopCount;                           // 1 to 10 (a choice page has at least 2)
    double spinAngles[3];                    // radians
    double size;                             // scale of the ball mesh (radius 10)
    float spinPhase;                         // spin time, 0 to 30
    float glide;                             // animated position in stops
    int index;                               // the selected choice
    int glideDirection;                      // +1 toward a higher index, -1 toward a lower one, 0 at rest
    int downKey, prevDownKey;
    int upKey, prevUpKey;

    // Copies the stops; the ball starts on stop 0 at rest. A count above 10 keeps the first 10;
    // a count below 1 (or no stops) gives one stop at the origin.
    MenuCursor(const double (*stops)[3], int stopCount, double size);
    // Once per frame with this frame's Down and Up values (any non-zero value counts as held):
    // a key that goes down moves the choice by one, and the ball glides after it.
    void Update(int down, int up);
    // Once per frame after Update, inside the page's scene. Leaves the brick texture set.
    void Render(GfxDevice* device);
};

// Draws the ball mesh with the current world transform and material: the indexed high-detail
// ball when the display's ball detail is high, else the four low-detail strips.
void MenuCursor_DrawBall(GfxDevice* device);

// The cursors of the pages; each is made on its page's first frame and deleted by
// Menu_FreeObjects (the skill page keeps its own as a static object).
extern MenuCursor* g_playerCursor;
extern MenuCursor* g_switchPromptCursor;
extern MenuCursor* g_deleteDirtyPromptCursor;
extern MenuCursor* g_deletePromptCursor;
extern MenuCursor* g_copyDirtyPromptCursor;
extern MenuCursor* g_savePromptCursor;
extern MenuCursor* g_campaignCursor;
extern MenuCursor* g_instantCursor;
extern MenuCursor* g_arcadeCursor;
extern MenuCursor* g_tutorialFirstCursor;
extern MenuCursor* g_modeChoiceCursor;
