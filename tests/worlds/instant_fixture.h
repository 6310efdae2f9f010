// A started game with the real instant-action worlds: every texture they load is written to the
// working folder, and a world is started the way the instant-action page starts it.
#pragma once
#include "shell_harness.h"

namespace sk_test {

class InstantWorldTest : public ShellTest {
protected:
    void SetUp() override;
    // Starts world `id` with the craft at `start` and runs the frame that loads it.
    void Start(int id, const double start[3]);
    // Every slot of the eight object tables empty, as a world that was left must leave them.
    static void ExpectObjectTablesEmpty();
};

}  // namespace sk_test
