// Settings hot keys, active on every screen but the player page and the initials entry, and the
// short notices they show: a slider with a level meter for values, ON/OFF for switches.
#pragma once

extern float g_sliderMessageTimer;  // visible while 0 or more
extern float g_toggleMessageTimer;  // visible while 0 or more
extern float g_sliderMessageLevel;  // 0..1
extern int g_toggleMessageOn;
extern char g_messageSettingName[64];

// One frame of the hot keys; the notice timers fall only here.
void HotKeys_Step();

int Overlay_DrawSliderMessage();
int Overlay_DrawToggleMessage();

void HotKeys_Reset();  // start values (tests)
