// The flying skill chosen on the skill page: the exponent of the craft's response to its turn
// inputs (2 easy, 1 medium and hard). Kept in no file; 2 at every program start.
#pragma once

extern int g_flyingSkillFactor;
