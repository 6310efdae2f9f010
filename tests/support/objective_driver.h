// Objectives of a running world driven at the objects, as play would leave them: boxes have
// balls converted, lattices and pyramids are exploded, the cue ball is put where a test wants
// it, pickups are collected by holding the ball on them. The frames in between run through the
// real frame step, by whatever runs them (a test fixture's frames or a program run's passes).
//
// A fixture that derives from ObjectiveDriver calls these as its own; other code names them
// through the class.
#pragma once
#include <functional>

#include "objects/object_common.h"
#include "worlds/world_objects.h"

namespace sk_test {

struct ObjectiveDriver {
    // The cue ball at rest at p; the craft lets go of it, as at a respawn (it takes it again by
    // itself).
    static void PutCueBall(const double p[3]);

    // The first `count` red balls of box `index` turn blue at once, as a chain of conversions in
    // one update does: the box's automatic completion does not run for them.
    static void ConvertBalls(int index, int count);
    static void ConvertAll(int index) { ConvertBalls(index, 128); }
    // Every element of the lattice or pyramid exploded, its chain reaction marked started, its
    // count full: as a finished cluster is left.
    static void ExplodeAll(ObjectiveKind kind, int index);
    // The first `count` elements of the lattice or pyramid exploded, as hits leave them; its
    // exploded count follows at its next update.
    static void ExplodeElements(ObjectiveKind kind, int index, int count);
    // Passes the objective at the table entry: a box all converted, a cluster all exploded.
    static void Finish(ObjectiveKind kind, int index);
    // Every box, lattice and pyramid of the world finished at once (a mission's objects all
    // passed; its pickups, if any, are still to be collected).
    static void FinishAll();

    // The cue ball put on spare-ball pickup `index` and `frame` run until the pickup has flown
    // into it and is gone (a locked pickup must have unlocked, or it never appears): the frames
    // taken, or limit + 1.
    static int CollectPickup(int index, int limit, const std::function<void()>& frame);
    // Every pickup of the world collected in turn, then frames until the world reports its
    // completion: the frames taken, or limit + 1.
    static int CollectPickupsToCompletion(const std::function<void()>& frame, int limit = 600);
    // Every objective finished at once, then CollectPickupsToCompletion.
    static int CompleteWorld(const std::function<void()>& frame, int limit = 600) {
        FinishAll();
        return CollectPickupsToCompletion(frame, limit);
    }

    // Filled entries of an object table (g_ballBoxes, g_dumpsters ...), counted from the first.
    template <class T>
    static int Filled(T* const* table) {
        int n = 0;
        while (n < OBJECT_TABLE_SLOTS && table[n]) ++n;
        return n;
    }
};

}  // namespace sk_test
