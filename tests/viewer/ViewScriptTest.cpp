// The action language: parsing --do texts and script files, and running a script on the
// window logic as the scene dump does.
#include "ViewScriptRunner.h"
#include "ViewerScriptTarget.h"
#include "ViewerTestSupport.h"

#include <vector>

using namespace orvanta;
using namespace orvanta::fixture;

namespace {

// Returns the parse error's message, or "(parsed)" when the parse succeeds, so a test that
// expected an error shows a readable mismatch.
QString ErrorOf(const std::vector<ScriptSource>& sources) {
    try {
        ParseViewScript(sources);
    } catch (const ViewScriptError& error) {
        return error.message();
    }
    return QStringLiteral("(parsed)");
}

TEST(ViewScript, DoTextsAndFilesGiveTheActionsInCommandLineOrder) {
    QTemporaryDir dir;
    const QString file = WriteFile(dir, "views.txt",
                                   "# a turning view\r\n"
                                   "\r\n"
                                   "  set   TBRotX  180.5  # from above\r\n"
                                   "select  Local  Group  \r\n"
                                   "wait 1e1");
    // The sources are parsed in the given order. A --do text splits on ';', and empty actions are
    // skipped but still counted, which is why the set action is action 3. A file skips '#'
    // comments and blank lines, accepts CRLF line ends, and numbers its actions by file line.
    const std::vector<ScriptSource> sources = {
        ScriptSource::Do(" click BtnRender ;; set TBRotY -0.25;"),
        ScriptSource::File(file),
        ScriptSource::Do("wait 0"),
    };
    const ViewScript script = ParseViewScript(sources);
    ASSERT_EQ(script.size(), 6u);
    struct Expected {
        ActionKind kind;
        Control control;
        double number;
        const char* entry;
        const char* text;
        QString where;
    };
    // An action's text is trimmed at both ends and loses its trailing comment, but inner spaces
    // stay. The select entry keeps its double space, and "1e1" is read as 10. Select and wait name
    // no control, so the control is only compared for click and set.
    const Expected expected[] = {
        {ActionKind::Click, Control::BtnRender, 0, "", "click BtnRender", "--do 1, action 1"},
        {ActionKind::Set, Control::TBRotY, -0.25, "", "set TBRotY -0.25", "--do 1, action 3"},
        {ActionKind::Set, Control::TBRotX, 180.5, "", "set   TBRotX  180.5", file + ":3"},
        {ActionKind::Select, {}, 0, "Local  Group", "select  Local  Group", file + ":4"},
        {ActionKind::Wait, {}, 10, "", "wait 1e1", file + ":5"},
        {ActionKind::Wait, {}, 0, "", "wait 0", "--do 2, action 1"},
    };
    for (size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE(i);
        const ViewAction& a = script[i];
        const Expected& e = expected[i];
        EXPECT_EQ(a.kind, e.kind);
        if (a.kind == ActionKind::Click || a.kind == ActionKind::Set) {
            EXPECT_EQ(a.control, e.control);
        }
        EXPECT_EQ(a.number, e.number);
        EXPECT_EQ(a.entry, e.entry);
        EXPECT_EQ(a.text, e.text);
        EXPECT_EQ(a.where, e.where);
    }
}

TEST(ViewScript, UnknownActionsNamesAndValuesNameTheActionAndItsPlace) {
    struct Case {
        const char* actions;
        const char* message;
    };
    // Every message has the form place: "action text": reason. Action names and control names are
    // matched exactly, including case. A number written with a comma, NaN, an infinity or a value
    // that overflows is rejected, and a wait must lie within 0 to 86400 seconds.
    const Case cases[] = {
        {"clik BtnRender",
         "--do 1, action 1: \"clik BtnRender\": unknown action \"clik\"; the actions are "
         "click, set, select and wait"},
        {"Click BtnRender", "--do 1, action 1: \"Click BtnRender\": unknown action \"Click\"; "
                            "the actions are click, set, select and wait"},
        {"click BtnRender; ; click btnrender",
         "--do 1, action 3: \"click btnrender\": no panel control is called \"btnrender\""},
        {"click", "--do 1, action 1: \"click\": click takes one button name, as in \"click "
                  "BtnRender\""},
        {"click BtnRender twice", "--do 1, action 1: \"click BtnRender twice\": click takes one "
                                  "button name, as in \"click BtnRender\""},
        {"click TBRotY",
         "--do 1, action 1: \"click TBRotY\": TBRotY is a track bar; move it with \"set TBRotY "
         "VALUE\""},
        {"click CBxGalaxySet", "--do 1, action 1: \"click CBxGalaxySet\": CBxGalaxySet is the "
                               "set list; pick an entry with \"select ENTRY\""},
        {"click ColBxYAnimation",
         "--do 1, action 1: \"click ColBxYAnimation\": ColBxYAnimation is not a button"},
        {"set BtnRender 1",
         "--do 1, action 1: \"set BtnRender 1\": BtnRender is a button; use \"click BtnRender\""},
        {"set LbCameraZValue 1",
         "--do 1, action 1: \"set LbCameraZValue 1\": LbCameraZValue is not a track bar"},
        {"set TBRotY", "--do 1, action 1: \"set TBRotY\": set takes a track bar name and a "
                       "value, as in \"set TBRotY 45\""},
        {"set TBRotY 1,5", "--do 1, action 1: \"set TBRotY 1,5\": \"1,5\" is not a number"},
        {"set TBRotY nan", "--do 1, action 1: \"set TBRotY nan\": \"nan\" is not a number"},
        {"set TBRotY -inf", "--do 1, action 1: \"set TBRotY -inf\": \"-inf\" is not a number"},
        {"set TBRotY 1e999", "--do 1, action 1: \"set TBRotY 1e999\": \"1e999\" is not a number"},
        {"select", "--do 1, action 1: \"select\": select takes a set list entry, as in \"select "
                   "Local Group\""},
        {"wait", "--do 1, action 1: \"wait\": wait takes a number of seconds, as in \"wait "
                 "2.5\""},
        {"wait -1", "--do 1, action 1: \"wait -1\": a wait is 0 to 86400 seconds"},
        {"wait 86400.5", "--do 1, action 1: \"wait 86400.5\": a wait is 0 to 86400 seconds"},
        {"wait 2s", "--do 1, action 1: \"wait 2s\": \"2s\" is not a number"},
        // A control character is shown as an escape: the message stays one line.
        {"click Btn\nRender",
         "--do 1, action 1: \"click Btn\\nRender\": click takes one button name, as in \"click "
         "BtnRender\""},
        {"click Btn\x01", "--do 1, action 1: \"click Btn\\x01\": no panel control is called "
                          "\"Btn\\x01\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf({ScriptSource::Do(QString::fromUtf8(c.actions))}).toStdString(),
                  c.message);
}

// The first mistake stops the parse; its place counts --do texts and file lines.
TEST(ViewScript, MistakesInLaterTextsAndInFilesNameTheirPlace) {
    QTemporaryDir dir;
    const QString file = WriteFile(dir, "bad.txt", "click BtnRender\n# wait\n\nwait soon\n");
    // The third text fails at its second action, so the fourth text's "clik" is never reported.
    EXPECT_EQ(ErrorOf({ScriptSource::Do("click BtnRender"), ScriptSource::Do("wait 1"),
                       ScriptSource::Do("wait 1; set TBRotZ"), ScriptSource::Do("clik")}),
              "--do 3, action 2: \"set TBRotZ\": set takes a track bar name and a value, as in "
              "\"set TBRotY 45\"");
    EXPECT_EQ(ErrorOf({ScriptSource::File(file)}),
              file + ":4: \"wait soon\": \"soon\" is not a number");
    // A missing file is named in quotes, and a folder passed as a file fails with the same kind of
    // message.
    const QString missing = ErrorOf({ScriptSource::File(dir.filePath("none.txt"))});
    EXPECT_TRUE(missing.startsWith("Cannot open file \"" + dir.filePath("none.txt") + "\". "))
        << missing.toStdString();
    EXPECT_TRUE(ErrorOf({ScriptSource::File(dir.path())}).startsWith("Cannot open file"));
}

// The window logic as the scene dump drives it, the clock ticked as an animator does.
class ViewerScript : public ViewerTest {
  protected:
    // One clock is shared by the script and the animations. A wait adds its seconds to now, then
    // ticks each enabled, unpaused animation at the new time. The viewer reads the same now, so
    // the two always agree.
    double now = 0;
    // The base class is built before this member, so viewer already exists when the target is
    // constructed.
    ViewerScriptTarget target{*viewer, [this](double seconds) {
                                  now += seconds;
                                  for (tk::FloatAnimation* a : viewer->AnimationsToTick())
                                      if (a->Enabled() && !a->Paused())
                                          a->Tick(now);
                              }};
    void SetUp() override {
        viewer->SetClock([this] { return now; });
        Render("set", SetFileBuilder().Record("A", "0", "0", "1").Record("B", "3", "10", "2"));
    }
    // Parses and runs one --do text. It returns the error's message, or an empty string when every
    // action has run.
    QString Run(const QString& actions) {
        try {
            RunViewScript(ParseViewScript(std::vector{ScriptSource::Do(actions)}), target);
        } catch (const ViewScriptError& error) {
            return error.message();
        }
        return QString();
    }
};

TEST_F(ViewerScript, ActionsRunTheHandlersOfThePanel) {
    // The label shows the rig's Y angle with two decimals, and the button shows "Pause Y" while
    // the turn runs.
    EXPECT_EQ(Run("click BnStartAnimation; wait 10; click BnAnimationSpeed2; wait 1"), "");
    // 10 s of 40 from 0 to 360, then 1 s more of 100.
    EXPECT_FLOAT_EQ(viewer->Fixed().Dummy1.RotationAngle().Y, 39.6f);
    EXPECT_EQ(viewer->Panel().Text(Control::LbYRotValue), "39.60");
    EXPECT_EQ(viewer->Panel().Text(Control::BnStartAnimation), "Pause Y");

    // A value far above the bar's range is clamped to 359, and the rig takes the clamped value.
    // The camera's Z follows its bar to -30.
    EXPECT_EQ(Run("set TBRotZ 1e300; click BtnLinesOnOff; set TBPositionZ -30"), "");
    EXPECT_EQ(viewer->Panel().Bar(Control::TBRotZ).Value(), 359.0f); // clamped
    EXPECT_EQ(viewer->Fixed().Dummy1.RotationAngle().Z, 359.0f);
    EXPECT_FALSE(viewer->Switches().LinesOn());
    EXPECT_EQ(viewer->Fixed().Camera1.Position().Z, -30.0f);

    EXPECT_EQ(Run("click BtnRender"), ""); // reads the same set again and stops the turn
    EXPECT_FALSE(viewer->Animations().YRotationRunning());
    EXPECT_TRUE(viewer->Switches().LinesOn());
    EXPECT_EQ(viewer->Built().GalaxyCount, 2);
}

// Nothing runs when any action is refused; an action that fails at run time is named, after
// the actions before it have run.
TEST_F(ViewerScript, RefusedAndFailedActionsAreNamed) {
    // Both refusals happen before anything runs, so the first click never toggles the lines, as
    // the check that follows shows.
    EXPECT_EQ(Run("click BtnLinesOnOff; select set"),
              "--do 1, action 2: \"select set\": select works in the viewer only (the scene "
              "dump has no set list)");
    EXPECT_EQ(Run("click BtnLinesOnOff;click BnAbout"),
              "--do 1, action 2: \"click BnAbout\": BnAbout works in the viewer only (it shows "
              "the About window)");
    EXPECT_TRUE(viewer->Switches().LinesOn());

    // With the set file deleted, the render fails at run time. The legend click after it never
    // runs, and the failed render leaves no galaxies.
    ASSERT_TRUE(QFile::remove(dir.filePath("set.txt")));
    const QString failed = Run("click BtnLinesOnOff; click BtnRender; click BtnLegendOnOff");
    EXPECT_TRUE(failed.startsWith("--do 1, action 2: \"click BtnRender\": Cannot open file \""))
        << failed.toStdString();
    EXPECT_TRUE(viewer->Switches().LegendOn());
    EXPECT_EQ(viewer->Built().GalaxyCount, 0);
}

} // namespace
