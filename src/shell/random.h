// The program's one random generator. Every module that draws random numbers draws from this one
// shared state, so a run is repeatable: the state starts at 1 when the program starts and is never
// seeded; each draw advances it as state * 214013 + 2531011 (mod 2^32) and returns bits 16..30.
#pragma once
#include <cstdint>

constexpr int RANDOM_MAX = 32767;

int Random_Next();  // 0 .. 32767

// For tests: put the generator back to a given state (1 is the state at program start).
void Random_SetState(uint32_t state);
uint32_t Random_GetState();
