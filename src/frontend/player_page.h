// The player page's own state shared between the page and its prompts.
#pragma once

class GfxDevice;

// The page acts on Enter only while this is 0; it takes the value of this frame's Enter at the end
// of the page's Enter handling, and a delete or copy prompt that took the press sets it to 1 first.
extern int g_playerPageEnterLatch;

// Each prompt acts on Enter only while its latch is 0; a shown prompt's latch takes this frame's
// Enter at the end of its turn.
extern int g_switchPromptEnterLatch;
extern int g_deleteDirtyPromptEnterLatch;
extern int g_deletePromptEnterLatch;
extern int g_copyDirtyPromptEnterLatch;

// True while any of the four prompts is open.
bool PlayerPage_PromptOpen();

// The page's prompt step: draws each open prompt in the order switch, delete while unsaved, delete
// confirmation, copy while unsaved, moves its cursor and hands its answer back to the roster.
void PlayerPage_RunPrompts(GfxDevice* device);
