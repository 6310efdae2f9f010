// Empty worlds until each world's own module lands: they load nothing, move nothing and draw
// nothing, so a world can be started, run and left. Each real module replaces its block here.
#include "worlds/world_modules.h"

void Mission2_SetUp() {}
void Mission2_CleanUp() {}
void Mission2_Update() {}
void Mission2_UpdateIntro() {}
void Mission2_Render(GfxDevice*) {}

void Mission5_SetUp() {}
void Mission5_CleanUp() {}
void Mission5_Update() {}
void Mission5_UpdateIntro() {}
void Mission5_Render(GfxDevice*) {}
