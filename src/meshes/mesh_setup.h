// The one-time mesh set-up of game start.
#pragma once

// Calls every mesh and glyph builder once, in its fixed order, each with its own arrays (a
// glyph builder also with its width slot). Builders that fill a working point table run
// before the builders that read it. Needs no display: builders only write memory. The
// window is not used. Always returns 0.
int Mesh_BuildAll(void* window);
