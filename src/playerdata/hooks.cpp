#include "playerdata/hooks.h"

PlayerDataHooks g_playerDataHooks;
