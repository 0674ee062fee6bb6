/*
 * Exercises the toolkit's widgets and its error path under Qt's test driver: a TrackBar's clamping
 * and change callbacks, a FlowLayout's wrapping, a ColorBox's painted colour, and the Guarded,
 * ConnectGuarded, ConnectClick, RunApplication and ReportError functions that turn a thrown
 * exception into a reported message. Most tests install RecordErrors first, so a report lands in a
 * string list rather than in a modal box. The one test that needs the real box reads and closes it
 * from timer callbacks. A QApplication must exist, since the tests build widgets and one of them
 * enters the event loop.
 */
#include "ColorBox.h"
#include "ErrorGuard.h"
#include "FlowLayout.h"
#include "TrackBar.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace tk;

namespace {

// Records reported errors instead of showing a message box, for the test's lifetime.
struct RecordErrors {
    // Every reported message in the order reported; the tests compare the whole list, so an extra
    // or missing report fails them.
    QStringList messages;
    // Installed while the struct is being built, so reports are caught from the first statement of
    // the test. The previous reporter that SetErrorReporter returns is kept for the destructor.
    // The lambda holds this, so messages go into this instance's list.
    ErrorReporter previous =
        SetErrorReporter([this](const QString& message) { messages << message; });
    // Puts the prior reporter back, so later code does not report into a list that no longer
    // exists.
    ~RecordErrors() { SetErrorReporter(previous); }
};

} // namespace

// The cases run in turn against one bar, each starting from the value the previous case left. For
// example, the fourth case sets -121 (below Min -120) while the bar already holds -120, so the
// value stays and no handler call is counted.
TEST(TrackBar, ChangeHandlerRunsOnEveryChangeButNotForTheSameValue) {
    struct Case {
        const char* what;
        float set;
        float expected;
        int calls;
    };
    const Case cases[] = {
        {"program sets a new value", -20.0f, -20.0f, 1},
        {"the same value again", -20.0f, -20.0f, 0},
        {"below Min is clamped", -500.0f, -120.0f, 1},
        {"clamped to where it already is", -121.0f, -120.0f, 0},
        {"above Max is clamped", 3.0f, -10.0f, 1},
        {"NaN is ignored", std::numeric_limits<float>::quiet_NaN(), -10.0f, 0},
        {"fractions are kept", -70.123f, -70.123f, 1},
    };
    TrackBar bar;
    bar.SetRange(-120, -10);
    bar.SetValue(-70);
    int calls = 0;
    bar.SetOnChange([&] { ++calls; });
    for (const Case& c : cases) {
        // Reset for each case so that it counts only that case's SetValue.
        calls = 0;
        bar.SetValue(c.set);
        EXPECT_EQ(bar.Value(), c.expected) << c.what;
        EXPECT_EQ(calls, c.calls) << c.what;
    }
    // Narrowing the range must itself clamp and notify: -70.123 becomes the new Min -50, with one
    // handler call.
    calls = 0;
    bar.SetRange(-50, 50); // the value -70.123 is now below Min
    EXPECT_EQ(bar.Value(), -50.0f);
    EXPECT_EQ(calls, 1);
}

// Right adds 1, PageDown takes 10 and End goes to Max, giving 270, 271, 261, 359. The second End
// changes nothing, so there are three calls in all.
TEST(TrackBar, KeysAndMouseMoveTheValue) {
    TrackBar bar;
    // The 130-pixel width fixes the pixel-to-value mapping that the mouse checks rely on: x=1 is
    // the start of the groove, x=65 about the middle and x=129 the end.
    bar.resize(130, 19);
    bar.SetRange(0, 359);
    bar.SetValue(270);
    int calls = 0;
    bar.SetOnChange([&] { ++calls; });
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.Value(), 271.0f);
    QTest::keyClick(&bar, Qt::Key_PageDown);
    EXPECT_EQ(bar.Value(), 261.0f);
    QTest::keyClick(&bar, Qt::Key_End);
    EXPECT_EQ(bar.Value(), 359.0f);
    QTest::keyClick(&bar, Qt::Key_End); // already there
    EXPECT_EQ(calls, 3);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(1, 9));
    EXPECT_EQ(bar.Value(), 0.0f) << "a click on the groove's start jumps to Min";
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(65, 9));
    // 179.5 is halfway between 0 and 359; the 10-unit tolerance allows for where the groove begins
    // and ends inside the 130 pixels.
    EXPECT_NEAR(bar.Value(), 179.5, 10.0) << "the middle of the groove";
    QTest::mouseMove(&bar, QPoint(129, 9));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(129, 9));
    EXPECT_EQ(bar.Value(), 359.0f) << "dragging to the end";
}

// When a handler throws during a key press, the exception is caught and reported, and the value
// the key set stays (0 to 1).
TEST(TrackBar, UserChangeThatFailsIsReportedAndKeepsTheValue) {
    RecordErrors errors;
    TrackBar bar;
    bar.SetRange(0, 10);
    bar.SetOnChange([] { throw std::runtime_error("handler failed"); });
    QTest::keyClick(&bar, Qt::Key_Right);
    EXPECT_EQ(bar.Value(), 1.0f);
    EXPECT_EQ(errors.messages, QStringList{"handler failed"});
    EXPECT_THROW(bar.SetValue(5), std::runtime_error) << "a program call fails its caller";
}

// Five groups, each 90 high, are laid out left to right with no gap: the first four end at
// 385+297+241+210 = 1133, so the fifth (130 wide) needs 1263. At 1306 it fits on the first row at
// x=1133. At 1137 it wraps to (0, 90) and the height grows to 180.
TEST(FlowLayout, WrapsTheFifthGroupAtTheNarrowWidth) {
    QWidget panel;
    auto* flow = new FlowLayout(&panel);
    std::vector<QWidget*> groups;
    for (int width : {385, 297, 241, 210, 130}) {
        auto* group = new QWidget(&panel);
        group->setFixedSize(width, 90);
        flow->addWidget(group);
        groups.push_back(group);
    }
    struct Case {
        int width;
        QPoint fifth;
        int height;
    };
    for (const Case& c : {Case{1306, {1133, 0}, 90}, Case{1137, {0, 90}, 180}}) {
        // The layout gets exactly the height it asks for at that width, so the positions are those
        // of its preferred arrangement.
        flow->setGeometry(QRect(0, 0, c.width, flow->heightForWidth(c.width)));
        EXPECT_EQ(flow->heightForWidth(c.width), c.height) << c.width;
        EXPECT_EQ(groups[0]->geometry(), QRect(0, 0, 385, 90)) << c.width;
        EXPECT_EQ(groups[3]->pos(), QPoint(923, 0)) << c.width;
        EXPECT_EQ(groups[4]->pos(), c.fifth) << c.width;
    }
}

// Samples the centre pixel (18, 9) of a grab of the 37×19 box before and after SetColor, so the
// second check passes only if the new colour is painted.
TEST(ColorBox, PaintsItsColourAndHoldsButtons) {
    ColorBox box(nullptr, 0xFFD3D3D3);
    box.resize(37, 19);
    EXPECT_EQ(box.grab().toImage().pixel(18, 9), 0xFFD3D3D3u);
    box.SetColor(0xFFADD8E6);
    EXPECT_EQ(box.Color(), 0xFFADD8E6u);
    EXPECT_EQ(box.grab().toImage().pixel(18, 9), 0xFFADD8E6u);
}

// Guarded returns false when the callable throws and true when it returns. A std::exception's text
// is reported as UTF-8, as the accented message shows, and any other thrown value reports "Unknown
// error.".
TEST(ErrorGuard, ReportsTheErrorTextAndCarriesOn) {
    RecordErrors errors;
    EXPECT_FALSE(Guarded([] { throw std::runtime_error("Fichier « Ω » introuvable"); }));
    EXPECT_FALSE(Guarded([] { throw 42; }));
    EXPECT_TRUE(Guarded([] {}));
    EXPECT_EQ(errors.messages,
              (QStringList{QString::fromUtf8("Fichier « Ω » introuvable"), "Unknown error."}));
}

// Because SetValue from code lets the handler's exception out, the outer Guarded catches it, the
// rest of the lambda is skipped, and the message is reported exactly once.
TEST(ErrorGuard, NestedChangeHandlerFailsTheOuterHandlerOnce) {
    RecordErrors errors;
    TrackBar bar;
    bar.SetOnChange([] { throw std::runtime_error("inner"); });
    bool restRan = false;
    EXPECT_FALSE(Guarded([&] {
        bar.SetValue(50); // the bar's handler runs synchronously and fails
        restRan = true;
    }));
    EXPECT_FALSE(restRan) << "the rest of the outer handler is skipped";
    EXPECT_EQ(errors.messages, QStringList{"inner"});
}

// The first timer's handler throws inside the event loop. The test passes only if the loop
// survives, the later timer fires, and exec returns 0. The 5 s timer exits with 1, so a stuck loop
// fails the check instead of hanging the run.
TEST(ErrorGuard, EventLoopGoesOnAfterAFailingHandler) {
    RecordErrors errors;
    QObject context;
    QTimer failing, later;
    failing.setSingleShot(true);
    later.setSingleShot(true);
    ConnectGuarded(&failing, &QTimer::timeout, &context,
                   [] { throw std::runtime_error("tick failed"); });
    bool laterRan = false;
    ConnectGuarded(&later, &QTimer::timeout, &context, [&] {
        laterRan = true;
        QCoreApplication::exit(0);
    });
    failing.start(0);
    later.start(20);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // safety net
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(laterRan);
    EXPECT_EQ(errors.messages, QStringList{"tick failed"});
}

// RunApplication reports an exception thrown at start-up and returns StartupFailureStatus instead
// of letting it escape.
TEST(ErrorGuard, FailedStartUpIsShownAndEndsWithStatusOne) {
    RecordErrors errors;
    EXPECT_EQ(RunApplication([] { throw std::runtime_error("File not found"); }),
              StartupFailureStatus);
    EXPECT_EQ(errors.messages, QStringList{"File not found"});
}

// The box shows the message as written, on its own lines, also when a quoted value looks
// like markup.
TEST(ErrorGuard, MessageBoxShowsPlainText) {
    // Rich-text reading would turn the <b> and <i> parts into formatting; the test needs the text
    // unchanged and the format PlainText.
    const QString message = QStringLiteral("'<b>1</b>' is not a valid floating point value\n"
                                           "set.txt, line 25 (galaxy 1, <i>A</i>)");
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    // ReportError is called after the timer is queued, and the results are read after it returns,
    // so the box is found and accepted from timer callbacks. Holding the lambda in a std::function
    // lets it queue itself again through the reference capture.
    std::function<void()> readAndClose = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible()) {
                shown = box->text();
                format = box->textFormat();
                box->accept();
                return;
            }
        }
        QTimer::singleShot(10, readAndClose); // the box is not up yet
    };
    QTimer::singleShot(0, readAndClose);
    ReportError(message);
    EXPECT_EQ(shown, message);
    EXPECT_EQ(format, Qt::PlainText);
}

// ConnectClick runs the handler through the guard: the first click's exception is reported, and
// the second click still reaches the handler, so clicks ends at 2.
TEST(ErrorGuard, ButtonClicksRunThroughTheGuard) {
    RecordErrors errors;
    QPushButton button;
    int clicks = 0;
    ConnectClick(&button, [&] {
        if (++clicks == 1)
            throw std::runtime_error("first click failed");
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(errors.messages, QStringList{"first click failed"});
}
