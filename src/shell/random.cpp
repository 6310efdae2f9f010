#include "shell/random.h"

namespace {
uint32_t g_randomState = 1;
}

// From state 1 the state becomes 2745024, and this draw returns 41.
int Random_Next() {
    g_randomState = g_randomState * 214013u + 2531011u;
    return static_cast<int>((g_randomState >> 16) & 0x7FFFu);
}

void Random_SetState(uint32_t state) { g_randomState = state; }
uint32_t Random_GetState() { return g_randomState; }
