#include "FloatAnimation.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tk;

namespace {

struct Animated {
    float value = 0;
    int progress = 0;
    int finished = 0;
    FloatAnimation animation{[this] { return value; }, [this](float v) { value = v; }};
    Animated(float start, float stop, float duration, bool reverse, Interpolation easing) {
        value = start;
        animation.SetStopValue(stop);
        animation.SetDuration(duration);
        animation.SetLoop(true);
        animation.SetAutoReverse(reverse);
        animation.SetInterpolation(easing);
        animation.SetOnProcess([this] { ++progress; });
        animation.SetOnFinish([this] { ++finished; });
    }
};

TEST(FloatAnimation, RunShapesFollowTheEasingAndTheLoop) {
    struct Case {
        bool reverse;
        Interpolation easing;
        double at;
        float expected;
    };
    // From 100 to 360 over 40 s, or back and forth.
    const Case cases[] = {
        {false, Interpolation::Linear, 10, 165},
        {false, Interpolation::Linear, 39.999, 359.9935f},
        {false, Interpolation::Linear, 50, 165},       // jumped back to the start
        {true, Interpolation::Linear, 50, 295},        // on its way back
        {true, Interpolation::Linear, 90, 165},        // forward again
        {false, Interpolation::Quadratic, 10, 132.5f}, // e(0.25) = 0.125
        {false, Interpolation::Quadratic, 30, 327.5f}, // e(0.75) = 0.875
    };
    for (const Case& c : cases) {
        Animated a(100, 360, 40, c.reverse, c.easing);
        a.animation.SetEnabled(true, 0);
        a.animation.Tick(c.at);
        EXPECT_NEAR(a.value, c.expected, 1e-3) << c.at;
    }
}

TEST(FloatAnimation, EnablePauseDurationAndDisable) {
    Animated a(20, 100, 10, false, Interpolation::Linear);
    a.animation.SetEnabled(true, 5);
    EXPECT_EQ(a.value, 20.0f);
    EXPECT_EQ(a.progress, 1); // the start raises one progress event
    a.animation.Tick(7.5);    // a quarter
    EXPECT_FLOAT_EQ(a.value, 40);
    a.animation.SetPause(true, 7.5);
    a.animation.Tick(100);
    EXPECT_FLOAT_EQ(a.value, 40);
    const int beforeResume = a.progress;
    a.animation.SetPause(false, 100);
    a.animation.Tick(101); // 3.5 s of running time
    EXPECT_FLOAT_EQ(a.value, 48);
    EXPECT_EQ(a.progress, beforeResume + 1);
    a.animation.SetDuration(7); // keeps the time position: 3.5 s of 7 is half way
    a.animation.Tick(101);
    EXPECT_FLOAT_EQ(a.value, 60);
    a.animation.SetEnabled(true, 101); // already running: nothing
    EXPECT_FLOAT_EQ(a.value, 60);
    a.animation.SetEnabled(false, 102);
    EXPECT_EQ(a.value, 100.0f); // the stop value, then the finish event
    EXPECT_EQ(a.finished, 1);
    a.animation.SetEnabled(false, 103);
    EXPECT_EQ(a.finished, 1);
}

// A speed change keeps t and the direction of the current run; a t beyond the new, shorter
// duration ends the run at the next tick.
TEST(FloatAnimation, NewDurationKeepsThePlaceInTheCurrentRun) {
    struct Step {
        double at;
        float expected;
        bool reversing;
    };
    struct Case {
        const char* what;
        bool reverse;
        float start, stop, duration;
        double changeAt;
        float newDuration;
        bool paused; // the change falls in a pause that ends at the first step
        std::vector<Step> steps;
    };
    // One case a line reads as a table.
    // clang-format off
    const Case cases[] = {
        // 50 s at 40 s a turn is 10 s into the second turn (90 degrees); 10 s of 100 is 36.
        {"turn slowed after a full run", false, 0, 360, 40, 50, 100, false,
         {{50, 36, false}, {60, 72, false}}},
        // 45 s at 30 s a way: 15 s from the far end, running back; 15 s of 75 is -58.
        {"zoom slowed on its way back", true, -70, -10, 30, 45, 75, false,
         {{45, -58, true}, {46, -58.8f, true}}},
        {"turn sped up past its end starts again", false, 0, 360, 100, 50, 40, false,
         {{51, 0, false}, {61, 90, false}}},
        {"zoom sped up past its end turns back", true, -70, -10, 75, 50, 30, false,
         {{51, -10, true}, {61, -30, true}}},
        {"turn slowed while paused", false, 0, 360, 40, 50, 100, true,
         {{60, 36, false}, {70, 72, false}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Animated a(c.start, c.stop, c.duration, c.reverse, Interpolation::Linear);
        a.animation.SetEnabled(true, 0);
        a.animation.Tick(c.changeAt);
        if (c.paused)
            a.animation.SetPause(true, c.changeAt);
        a.animation.SetDuration(c.newDuration);
        if (c.paused) {
            const int progress = a.progress;
            a.animation.Tick(c.steps.front().at);
            EXPECT_EQ(a.progress, progress) << c.what; // no progress while paused
            a.animation.SetPause(false, c.steps.front().at);
        }
        for (const Step& step : c.steps) {
            a.animation.Tick(step.at);
            EXPECT_NEAR(a.value, step.expected, 1e-3) << c.what << " at " << step.at;
            EXPECT_EQ(a.animation.Reversing(), step.reversing) << c.what << " at " << step.at;
        }
    }
}

} // namespace
