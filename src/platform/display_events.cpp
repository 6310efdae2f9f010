/*
 * Peeks the SDL queue for a quit event, then empties the queue so each request is reported only
 * once.
 */
#include "platform/display_events.h"

#include <SDL.h>

bool Display_TakeQuitRequest() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_PumpEvents();
    const bool quit = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return quit;
}
