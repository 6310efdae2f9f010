// Every world is a module of five free functions named after it: its set-up, play update, intro
// update (the tutorial and the missions only), render and clean-up. The runner picks the module by
// the world id (the arcade by its variant) and calls only these.
#pragma once

class GfxDevice;

void Radiality_SetUp();
void Radiality_CleanUp();
void Radiality_Update();
void Radiality_Render(GfxDevice* device);

void Orthogonality_SetUp();
void Orthogonality_CleanUp();
void Orthogonality_Update();
void Orthogonality_Render(GfxDevice* device);

void Arena_SetUp();
void Arena_CleanUp();
void Arena_Update();
void Arena_Render(GfxDevice* device);

void ScratchPad_SetUp();
void ScratchPad_CleanUp();
void ScratchPad_Update();
void ScratchPad_Render(GfxDevice* device);

void Tutorial_SetUp();
void Tutorial_CleanUp();
void Tutorial_Update();
void Tutorial_UpdateIntro();
void Tutorial_Render(GfxDevice* device);

void Mission1_SetUp();
void Mission1_CleanUp();
void Mission1_Update();
void Mission1_UpdateIntro();
void Mission1_Render(GfxDevice* device);

void Mission2_SetUp();
void Mission2_CleanUp();
void Mission2_Update();
void Mission2_UpdateIntro();
void Mission2_Render(GfxDevice* device);

void Mission3_SetUp();
void Mission3_CleanUp();
void Mission3_Update();
void Mission3_UpdateIntro();
void Mission3_Render(GfxDevice* device);

void Mission4_SetUp();
void Mission4_CleanUp();
void Mission4_Update();
void Mission4_UpdateIntro();
void Mission4_Render(GfxDevice* device);

void Mission5_SetUp();
void Mission5_CleanUp();
void Mission5_Update();
void Mission5_UpdateIntro();
void Mission5_Render(GfxDevice* device);

void ArcadeBoxes_SetUp();
void ArcadeBoxes_CleanUp();
void ArcadeBoxes_Update();
void ArcadeBoxes_Render(GfxDevice* device);

void ArcadeBoxesBumpers_SetUp();
void ArcadeBoxesBumpers_CleanUp();
void ArcadeBoxesBumpers_Update();
void ArcadeBoxesBumpers_Render(GfxDevice* device);

// One world's operations as the runner calls them.
struct WorldModule {
    void (*setUp)();
    void (*cleanUp)();
    void (*update)();
    void (*updateIntro)();  // none for the worlds that open without a fly-by
    void (*render)(GfxDevice* device);
};

// The module of a world id (for the arcade, of its variant: 1 the boxes, anything else the boxes
// and bumpers); none for an id that has no world.
const WorldModule* World_FindModule(int worldId, int arcadeVariant);

// Test seam: while set, every world id with a module runs this one in its place (the intro and
// the mode still follow the id). Null restores the real modules.
void WorldTest_ReplaceModules(const WorldModule* module);
