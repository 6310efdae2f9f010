// What the instant-action worlds and the arena do alike: the object textures every world loads,
// their music and effect sounds, the light and view of a play frame, and the release of their
// single objects.
#pragma once

class GfxDevice;

// Loads the common object textures ("BRICK" first unless `withBrick` is 0, then the boxes, bumpers,
// craft and interceptor textures), and with `withRetrieverSet` the retriever, magnet and dumpster
// textures. 0 as soon as one fails (the set-up must stop).
int InstantWorld_LoadObjectTextures(int withBrick, int withRetrieverSet);

// The four tracks "system.voc", "andromeda.voc", "motherb.voc" and "vortex.voc" from
// `startIndex`, the effect sounds of every world and the common sounds.
void InstantWorld_LoadSounds(int startIndex);

// Light at the cue ball (its anchor while it is not free), the craft's view matrix, then the sky
// or (nebula off) the cue ball and the space dust: everything of a play frame up to the objects.
// Writes the viewer position (the player craft's) to `viewer`. The dust is seen from
// `dustViewer` when one is given, else from the viewer.
void InstantWorld_BeginRender(GfxDevice* device, double viewer[3], const double* dustViewer = nullptr);

// Makes the space dust, the cue ball at the origin and the player craft at g_craftStartPos with
// the display's detail radius and an approach range of `craftRange`, in that order.
void InstantWorld_NewSingles(double craftRange);

// Deletes the cue ball, the player craft and the space dust and nulls their pointers.
void InstantWorld_DeleteSingles();
