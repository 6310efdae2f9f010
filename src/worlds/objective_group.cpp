#include "worlds/objective_group.h"

#include "worlds/countdown_clock.h"
#include "worlds/world_objects.h"

namespace {
int tableHits(const ObjectiveGroup* g) {
    int h = 0;
    for (int i = g->boxFirst; i < g->boxEnd; ++i) h += WorldObjects_Hits(OBJECTIVE_BOX, i);
    for (int i = g->latticeFirst; i < g->latticeEnd; ++i) h += WorldObjects_Hits(OBJECTIVE_LATTICE, i);
    for (int i = g->pyramidFirst; i < g->pyramidEnd; ++i) h += WorldObjects_Hits(OBJECTIVE_PYRAMID, i);
    return h;
}

void tableReset(const ObjectiveGroup* g) {
    for (int i = g->boxFirst; i < g->boxEnd; ++i) WorldObjects_Reset(OBJECTIVE_BOX, i);
    for (int i = g->latticeFirst; i < g->latticeEnd; ++i) WorldObjects_Reset(OBJECTIVE_LATTICE, i);
    for (int i = g->pyramidFirst; i < g->pyramidEnd; ++i) WorldObjects_Reset(OBJECTIVE_PYRAMID, i);
    for (int i = g->interceptorFirst; i < g->interceptorEnd; ++i) WorldObjects_Reset(OBJECTIVE_INTERCEPTOR, i);
    for (int i = g->retrieverFirst; i < g->retrieverEnd; ++i) WorldObjects_Reset(OBJECTIVE_RETRIEVER, i);
}
}  // namespace

void ObjectiveGroup_Update(ObjectiveGroup* group) { ObjectiveGroup_Run(group, {tableHits, tableReset}); }

void ObjectiveGroup_Run(ObjectiveGroup* g, const ObjectiveMembers& members) {
    CountdownClock& clock = g_countdownClock;
    // The clock ran out: everything of the objective back to its start, and the group waits for
    // its next first hit.
    if (clock.expired && g->active == 1) {
        members.reset(g);
        g->active = 0;
    }
    // Not in the frame of an expiry: the expiry belongs to the group whose clock ran out, and a
    // group updated before it would otherwise take the clock and wipe the expiry unseen, leaving
    // that group running with its objects never reset. The next frame finds the clock free.
    const int hits = members.hits(g);
    if (hits != 0 && g->finished != g->total && !clock.active && !clock.expired) {
        clock.Start(g->clockRemaining, g->clockBase, g->clockTotal);
        g->active = 1;
    }
    if (!g->active) return;
    if (g->finished != g->finishedLastFrame) clock.AddTime(g->bonusSeconds);
    if (g->finished == g->total) {
        clock.active = 0;
        g->active = 0;
    }
}
