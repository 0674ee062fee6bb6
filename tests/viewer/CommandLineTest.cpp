/*
 * Checks how the viewer's command line is turned into ViewerOptions, into an error that names the
 * wrong option, or into help text. Also checks that pictures and frame runs are written out as
 * files. A frame run is driven through a FrameRun whose Grab and Advance callbacks here read and
 * move a local clock, so each frame's pixel shows the moment it was grabbed.
 */
#include "CommandLine.h"
#include "ViewExport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using namespace orvanta;

namespace {

// The parser gets the list the way the program receives it, with the program's name first, so each
// test lists only the real arguments.
CommandLineResult Parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("orvanta"));
    return ParseViewerCommandLine(arguments);
}

TEST(CommandLine, NoArgumentsIsTheNormalStart) {
    const CommandLineResult result = Parse({});
    ASSERT_TRUE(result.Options);
    EXPECT_FALSE(result.Options->Exports());
    EXPECT_TRUE(result.Options->SetFiles.isEmpty());
    EXPECT_FALSE(result.Options->Size.isValid());
    EXPECT_FALSE(result.Options->Declutter);
}

// Set files may come both before and after options, and --do=value means the same as --do value.
// --fps 30 with --seconds 2.5 gives 30 × 2.5 = 75 frames.
TEST(CommandLine, OptionsAreTakenAsGiven) {
    const CommandLineResult result = Parse(
        {"a.txt", "--do", "click BtnLinesOnOff", "b.txt", "--script", "-turn.txt", "--set",
         "Local Group", "--do=wait 2", "--frames", "out", "--fps", "30", "--seconds", "2.5",
         "--size", "640x480", "--declutter"});
    ASSERT_TRUE(result.Options) << result.Error.toStdString();
    const ViewerOptions& options = *result.Options;
    EXPECT_EQ(options.SetFiles, QStringList({"a.txt", "b.txt"}));
    EXPECT_EQ(options.SetEntry, "Local Group");
    // Script pieces keep their command-line order; a script file may look like an option.
    ASSERT_EQ(options.Script.size(), 3u);
    EXPECT_EQ(options.Script[0].text, "click BtnLinesOnOff");
    EXPECT_EQ(options.Script[1].kind, ScriptSource::Kind::File);
    // -turn.txt is taken as the value of --script even though it starts with a dash.
    EXPECT_EQ(options.Script[1].text, "-turn.txt");
    EXPECT_EQ(options.Script[2].text, "wait 2");
    EXPECT_TRUE(options.Exports());
    EXPECT_EQ(options.FrameCount(), 75);
    EXPECT_EQ(options.Size, QSize(640, 480));
    EXPECT_TRUE(options.Declutter);
}

// Each wrong command line must give no options and an error containing the listed text. For the
// size and seconds cases that text is only the quoted value. 8193 is too wide and 10 too narrow,
// and 240 fps for 1000 s makes 240000 frames, which is refused.
TEST(CommandLine, WrongOptionsAreNamed) {
    const struct {
        QStringList arguments;
        const char* error;
    } cases[] = {
        {{"--size", "640"}, "--size: '640' is not a size such as 1306x765"},
        {{"--size", "8193x100"}, "--size: '8193x100'"},
        {{"--size", "10x100"}, "--size: '10x100'"},
        {{"--fps", "25"}, "--fps needs --frames DIR"},
        {{"--frames", "out"}, "--frames needs --seconds S"},
        {{"--frames", "out", "--seconds", "0"}, "--seconds: '0' is not a number of seconds"},
        {{"--frames", "out", "--seconds", "nan"}, "--seconds: 'nan'"},
        {{"--frames", "out", "--seconds", "inf"}, "--seconds: 'inf'"},
        {{"--frames", "out", "--fps", "0", "--seconds", "1"}, "--fps: '0' is not a whole number"},
        {{"--frames", "out", "--fps", "240", "--seconds", "1000"}, "makes 240000 frames"},
        {{"--snapshot", ""}, "--snapshot is given an empty value"},
        {{"--colour"}, "Unknown option 'colour'"},
        {{"a.txt", "--do"}, "--do needs a value"},
    };
    for (const auto& c : cases) {
        const CommandLineResult result = Parse(c.arguments);
        EXPECT_FALSE(result.Options) << c.error;
        // Matching uses contains, so each expected text only needs to be part of the message.
        EXPECT_TRUE(result.Error.contains(QString::fromUtf8(c.error)))
            << result.Error.toStdString() << " / expected " << c.error;
    }
}

TEST(CommandLine, HelpListsOptionsAndActions) {
    const CommandLineResult result = Parse({"--help"});
    for (const char* word : {"--snapshot", "--frames", "--size", "click NAME", "wait SECONDS",
                             "set TBRotY 45", "select Local Group"})
        EXPECT_TRUE(result.Help.contains(QString::fromUtf8(word))) << word;
}

// WritePicture leaves only the finished file in its folder. It throws a runtime_error naming the
// path when the folder is missing or the image is null.
TEST(ViewExport, PicturesAndFramesAreWrittenWholeOrNotAtAll) {
    QTemporaryDir folder;
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(0xFF336699);
    const QString path = folder.filePath("view.png");
    WritePicture(picture, path);
    EXPECT_EQ(QImage(path).pixel(1, 1), 0xFF336699u);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"view.png"}));

    EXPECT_THROW(WritePicture(picture, folder.filePath("missing/view.png")), std::runtime_error);
    try {
        WritePicture(QImage(), path);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(path));
    }

    double clock = 0;
    int grabbed = 0;
    FrameRun run;
    run.Folder = folder.filePath("frames/one");
    run.Count = 3;
    run.Step = 0.04;
    // Grab paints the red channel with the clock in milliseconds and counts how often it is
    // called.
    run.Grab = [&] {
        ++grabbed;
        QImage frame(2, 2, QImage::Format_RGB32);
        frame.fill(qRgb(int(clock * 1000), 0, 0));
        return frame;
    };
    run.Advance = [&](double seconds) { clock += seconds; };
    // Unlike WritePicture, WriteFrames creates the nested frames/one folder itself.
    WriteFrames(run);
    EXPECT_EQ(grabbed, 3);
    // Frames are numbered from 1 with five digits, one file per grab.
    EXPECT_EQ(QDir(run.Folder).entryList(QDir::Files),
              QStringList({"frame-00001.png", "frame-00002.png", "frame-00003.png"}));
    // The first frame shows the start, each next one a step later.
    EXPECT_EQ(qRed(QImage(FrameFileName(run.Folder, 1)).pixel(0, 0)), 0);
    // Frame 3 is two steps of 0.04 s in, so its red is 0.08 × 1000 = 80.
    EXPECT_EQ(qRed(QImage(FrameFileName(run.Folder, 3)).pixel(0, 0)), 80);
}

} // namespace
