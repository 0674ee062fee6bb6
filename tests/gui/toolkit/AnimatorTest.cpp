#include "Animator.h"
#include "FloatAnimation.h"

#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace tk;

namespace {

// From 0 to 600 over 10 s on an animator with the manual clock, counting the ticks.
struct ManualRun {
    Animator animator{nullptr, AnimationClock::Manual};
    float value = 0;
    int progress = 0;
    int afterTicks = 0;
    FloatAnimation animation{[this] { return value; }, [this](float v) { value = v; }};
    ManualRun() {
        animation.SetStopValue(600);
        animation.SetDuration(10);
        animation.SetLoop(true);
        animation.SetOnProcess([this] { ++progress; });
        animator.Add(&animation);
        animator.SetAfterTick([this] { ++afterTicks; });
        animation.SetEnabled(true, animator.Now());
        progress = 0; // the start's own event
    }
};

} // namespace

TEST(Animator, ManualClockAdvancesInTicksThatAddUpExactly) {
    struct Case {
        double seconds;
        int ticks;
    };
    // A whole number of ticks, a span a rounding hair over three ticks, less than one tick,
    // and a span whose last tick is shortened.
    const Case cases[] = {{1, 60}, {0.05, 3}, {0.001, 1}, {0.025, 2}, {0, 0}};
    for (const Case& c : cases) {
        ManualRun run;
        run.animator.Advance(2);
        const int before = run.progress;
        run.animator.Advance(c.seconds);
        EXPECT_EQ(run.animator.Now(), 2 + c.seconds) << c.seconds;
        EXPECT_EQ(run.progress - before, c.ticks) << c.seconds;
        EXPECT_EQ(run.afterTicks, 120 + c.ticks) << c.seconds;
        EXPECT_FLOAT_EQ(run.animation.TimePosition(), 2 + c.seconds) << c.seconds;
        EXPECT_FLOAT_EQ(run.value, float(60 * (2 + c.seconds))) << c.seconds;
    }
}

// Time stands still between calls: no timer moves anything, even when woken, and a paused
// animation neither moves nor raises the after-tick work.
TEST(Animator, ManualClockMovesOnlyWhenAdvanced) {
    ManualRun run;
    run.animator.Wake();
    QTest::qWait(60);
    EXPECT_EQ(run.progress, 0);
    EXPECT_EQ(run.animator.Now(), 0.0);
    run.animation.SetPause(true, run.animator.Now());
    run.animator.Advance(3);
    EXPECT_EQ(run.progress, 0);
    EXPECT_EQ(run.afterTicks, 0);
    run.animation.SetPause(false, run.animator.Now());
    run.animator.Advance(0.5);
    EXPECT_FLOAT_EQ(run.value, 30);
}

TEST(Animator, AdvanceRefusesTheTimerAndSpansThatCannotBeWaited) {
    Animator timer;
    EXPECT_THROW(timer.Advance(1), std::logic_error);
    ManualRun run;
    for (double bad :
         {-1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(run.animator.Advance(bad), std::invalid_argument) << bad;
    EXPECT_EQ(run.animator.Now(), 0.0);
}

// A script runs on the manual clock and the window then goes on with the timer: the time
// carries over, so the running animation goes on from where the script left it.
TEST(Animator, SwitchingClocksKeepsTheTime) {
    ManualRun run;
    run.animator.Advance(5);
    run.animator.SetClock(AnimationClock::Timer);
    EXPECT_GE(run.animator.Now(), 5.0);
    EXPECT_LT(run.animator.Now(), 6.0);
    QTRY_VERIFY_WITH_TIMEOUT(run.value > 301, 5000);
    EXPECT_LT(run.value, 420);
    run.animator.SetClock(AnimationClock::Manual);
    const double stopped = run.animator.Now();
    const float value = run.value;
    QTest::qWait(60);
    EXPECT_EQ(run.animator.Now(), stopped);
    EXPECT_EQ(run.value, value);
}
