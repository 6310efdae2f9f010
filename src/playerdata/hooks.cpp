/*
 * Holds the installed callbacks and builds the failed-save sentence, dropped when showFailure is
 * absent.
 */
#include "playerdata/hooks.h"

#include <string>

PlayerDataHooks g_playerDataHooks;

void PlayerData_TellFailedSave(const char* what, const char* fileName, const char* reason) {
    if (!g_playerDataHooks.showFailure) return;
    const std::string text =
        std::string("Could not save ") + what + " to \"" + fileName + "\": " + reason + ".";
    g_playerDataHooks.showFailure(text.c_str());
}
