// The game's only clock: milliseconds since start, and sleep. Tests switch it to a manual
// clock that moves only when told to.
#pragma once
#include <cstdint>

uint32_t Clock_Milliseconds();  // wraps like a 32-bit millisecond timer
void Clock_Sleep(uint32_t ms);  // on the manual clock: advances it, never blocks

void Clock_SetManual(bool manual, uint32_t startMs = 0);
bool Clock_IsManual();
void Clock_Advance(uint32_t ms);  // manual clock only
