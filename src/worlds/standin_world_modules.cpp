// Empty worlds until each world's own module lands: they load nothing, move nothing and draw
// nothing, so a world can be started, run and left. Each real module replaces its block here.
#include "worlds/world_modules.h"

void Mission3_SetUp() {}
void Mission3_CleanUp() {}
void Mission3_Update() {}
void Mission3_UpdateIntro() {}
void Mission3_Render(GfxDevice*) {}

void Mission4_SetUp() {}
void Mission4_CleanUp() {}
void Mission4_Update() {}
void Mission4_UpdateIntro() {}
void Mission4_Render(GfxDevice*) {}

