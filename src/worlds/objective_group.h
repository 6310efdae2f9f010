// A timed objective: ball boxes, lattices and pyramids that must all be finished before the
// countdown clock runs out, with the interceptors and retrievers of the same scene. The first hit
// on a member starts the clock, each change of the finished count adds bonus seconds, finishing
// all stops the clock, and an expiry puts every member back to its start.
#pragma once

// Index ranges are half-open (first .. end - 1) into the object tables. The owner fills the record
// once, and every frame writes `finishedLastFrame` and `finished` before ObjectiveGroup_Update.
struct ObjectiveGroup {
    int active;  // 1 while the group's clock runs
    int boxFirst, boxEnd;
    int latticeFirst, latticeEnd;
    int pyramidFirst, pyramidEnd;
    int interceptorFirst, interceptorEnd;
    int retrieverFirst, retrieverEnd;
    int total;              // members that must be finished
    int finished;           // members finished now
    int finishedLastFrame;  // the owner's `finished` of the previous frame
    float clockRemaining;   // the seconds the clock starts with
    float clockBase;        // the lower end of the clock's scale
    float clockTotal;       // the upper end of the clock's scale
    float bonusSeconds;     // added whenever `finished` changes
};
static_assert(sizeof(ObjectiveGroup) == 18 * 4, "eighteen four-byte fields");

// One frame of the group against g_countdownClock, its members in the object tables.
void ObjectiveGroup_Update(ObjectiveGroup* group);

// The same rules over members reached through `hits` (the sum of the members' converted balls and
// exploded elements) and `reset` (every member and every interceptor and retriever of the group
// back to its start, in that order).
struct ObjectiveMembers {
    int (*hits)(const ObjectiveGroup* group);
    void (*reset)(const ObjectiveGroup* group);
};
void ObjectiveGroup_Run(ObjectiveGroup* group, const ObjectiveMembers& members);
