// What the two instant-action worlds (Radiality and Scratch Pad) do alike: the object textures
// every world loads, the light and view of a play frame, and the release of their single objects.
#pragma once

class GfxDevice;

// Loads the common object textures ("BRICK" first unless `withBrick` is 0, then the boxes, bumpers,
// craft and interceptor textures), and with `withRetrieverSet` the retriever, magnet and dumpster
// textures. 0 as soon as one fails (the set-up must stop).
int InstantWorld_LoadObjectTextures(int withBrick, int withRetrieverSet);

// Light at the cue ball (its anchor while it is not free), the craft's view matrix, then the sky
// or (nebula off) the cue ball and the space dust: everything of a play frame up to the objects.
// Writes the viewer position (the player craft's) to `viewer`.
void InstantWorld_BeginRender(GfxDevice* device, double viewer[3]);

// Deletes the cue ball, the player craft and the space dust and nulls their pointers.
void InstantWorld_DeleteSingles();
