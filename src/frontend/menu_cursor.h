// The selection marker of the choice pages: a small spinning ball that glides between up to 10
// stops, one per choice line, with the Down and Up keys.
#pragma once

class GfxDevice;

class MenuCursor {
public:
    double stops[10][3];
    double drawnPosition[3];
    int stopCount;
    double spinAngles[3];
    double size;
    float spinPhase;
    float glide;
    int index;
    int glideDirection;
    int downKey, prevDownKey;
    int upKey, prevUpKey;

    MenuCursor(const double (*stops)[3], int stopCount, double size);
    void Update(int down, int up);
    void Render(GfxDevice* device);
};

extern MenuCursor* g_playerCursor;
extern MenuCursor* g_switchPromptCursor;
extern MenuCursor* g_deleteDirtyPromptCursor;
extern MenuCursor* g_deletePromptCursor;
extern MenuCursor* g_copyDirtyPromptCursor;
extern MenuCursor* g_savePromptCursor;
