// Stand-in for the skill page's flying-skill value until the skill page lands with it.
#include "frontend/flying_skill.h"

int g_flyingSkillFactor = 2;
