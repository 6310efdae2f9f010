// The skill page's setting that lives outside the settings record.
#pragma once

// The exponent of the craft's response to the turn input: 2 (squared, "easy") or 1 (linear,
// "medium" and "hard"). 2 at program start and kept in no file; the player craft copies it when
// it is set up or restarted.
extern int g_flyingSkillFactor;
