#include <gtest/gtest.h>

#include "harness.h"
#include "platform/clock.h"

using namespace sk_test;

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    {
        ManualClock clock(1000);
        EXPECT_TRUE(Clock_IsManual());
        EXPECT_EQ(Clock_Milliseconds(), 1000u);
        EXPECT_EQ(Clock_Milliseconds(), 1000u);
        clock.AdvanceFrames(3);
        EXPECT_EQ(clock.Now(), 1000u + 3 * kFrameMs);
        Clock_Sleep(3600 * 1000);  // an hour: would hang the test if it blocked
        EXPECT_EQ(Clock_Milliseconds(), 1150u + 3600 * 1000);
        Clock_SetManual(true, 0xFFFFFFF0u);
        clock.Advance(0x20);
        EXPECT_EQ(Clock_Milliseconds(), 0x10u);  // wraps like a 32-bit timer
    }
    EXPECT_FALSE(Clock_IsManual());
    const uint32_t a = Clock_Milliseconds();
    Clock_Advance(1000000);  // ignored by the real clock
    Clock_Sleep(2);
    const uint32_t b = Clock_Milliseconds();
    EXPECT_GE(b, a);
    EXPECT_LT(b - a, 1000000u);
}
