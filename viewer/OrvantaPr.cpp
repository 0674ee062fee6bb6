// The program entry. Without arguments: the main window first (its creation renders the
// first set), then the About window, then the event loop until the main window closes.
// With arguments: set files, a view script and exports (CommandLine.h).
#include "About.h"
#include "CommandLine.h"
#include "Orvanta.h"
#include "ViewExport.h"
#include "WindowScriptTarget.h"

#include <Animator.h>
#include <ErrorGuard.h>
#include <SceneView.h>

#include <QApplication>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

using orvanta::ViewerOptions;

void PrintLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

// On a terminal one line counts the frames up; in a log, a line at every twentieth of the
// run and the last.
void ShowProgress(int written, int count) {
    static const bool terminal = isatty(fileno(stderr)) != 0;
    if (terminal) {
        std::fprintf(stderr, "\rframe %d of %d%s", written, count, written == count ? "\n" : "");
    } else if (written == count || written * 20 / count != (written - 1) * 20 / count) {
        std::fprintf(stderr, "frame %d of %d\n", written, count);
    }
    std::fflush(stderr);
}

// The script's actions on the window, on the manual clock: the same result on every machine.
void RunScript(orvanta::TForm1& form, const orvanta::ViewScript& script) {
    form.Animator()->SetClock(tk::AnimationClock::Manual);
    orvanta::WindowScriptTarget target(form);
    orvanta::RunViewScript(script, target);
}

// With a script, what goes wrong before the window shows is a command-line matter: it goes
// to stderr and ends the program with status 1. Then the window is used as usual, the
// animations carry on from the script's time on the real clock, and errors show in boxes.
int RunWindow(const ViewerOptions& options, const orvanta::ViewScript& script) {
    if (!script.empty())
        tk::SetErrorReporter([](const QString& message) { PrintLine(stderr, message); });
    std::unique_ptr<orvanta::TForm1> form1;
    std::unique_ptr<orvanta::TForm2> form2;
    return tk::RunApplication([&] {
        form1 = std::make_unique<orvanta::TForm1>(ProgramFolder());
        form1->Form3DCreate(options.SetFiles, options.SetEntry);
        form1->View()->SetDeclutterTexts(options.Declutter);
        if (options.Size.isValid())
            form1->SetViewSize(options.Size);
        if (!script.empty()) {
            RunScript(*form1, script);
            form1->Animator()->SetClock(tk::AnimationClock::Timer);
            tk::SetErrorReporter({});
        }
        form2 = std::make_unique<orvanta::TForm2>(form1.get());
        form1->SetAboutWindow(form2.get());
        form1->ShowFitted();
    });
}

// Exports never show a window and never wait for the user: errors and warnings go to
// stderr, and the first error ends the run with status 1 before anything more is written.
class Export {
  public:
    explicit Export(const ViewerOptions& options) : options_(options) {
        tk::SetErrorReporter([this](const QString& message) { errors_ << message; });
        form_.SetWarningReporter([](const QString& warning) { PrintLine(stderr, warning); });
        form_.Animator()->SetClock(tk::AnimationClock::Manual);
    }

    int Run(const orvanta::ViewScript& script) {
        form_.View()->SetDeclutterTexts(options_.Declutter);
        if (!Step([&] { form_.Form3DCreate(options_.SetFiles, options_.SetEntry); }) ||
            !Step([&] { RunScript(form_, script); }))
            return 1;
        if (!options_.Snapshot.isEmpty() &&
            !Step([&] { orvanta::WritePicture(Grab(), options_.Snapshot); }))
            return 1;
        if (!options_.FramesFolder.isEmpty() && !Step([&] { WriteFrames(); }))
            return 1;
        return 0;
    }

  private:
    // Runs one step inside the error guard; the animations' ticks report through it too.
    bool Step(const std::function<void()>& step) {
        tk::Guarded(step);
        for (const QString& error : errors_)
            PrintLine(stderr, error);
        return errors_.isEmpty();
    }

    QImage Grab() { return form_.GrabView(options_.Size); }

    void WriteFrames() {
        orvanta::FrameRun run;
        run.Folder = options_.FramesFolder;
        run.Count = options_.FrameCount();
        run.Step = 1.0 / options_.FramesPerSecond;
        run.Grab = [this] { return Grab(); };
        run.Advance = [this](double seconds) {
            form_.Animator()->Advance(seconds);
            if (!errors_.isEmpty()) // a progress handler failed inside a tick
                throw std::runtime_error(errors_.takeFirst().toStdString());
        };
        run.Progress = [](int written, int count) { ShowProgress(written, count); };
        orvanta::WriteFrames(run);
    }

    const ViewerOptions& options_;
    QStringList errors_;
    orvanta::TForm1 form_{ProgramFolder()};
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    const orvanta::CommandLineResult commandLine =
        orvanta::ParseViewerCommandLine(QCoreApplication::arguments());
    if (!commandLine.Help.isEmpty()) {
        PrintLine(stdout, commandLine.Help);
        return 0;
    }
    if (!commandLine.Options) {
        PrintLine(stderr, QStringLiteral("orvanta: ") + commandLine.Error);
        return 1;
    }
    const ViewerOptions& options = *commandLine.Options;
    orvanta::ViewScript script;
    try {
        script = orvanta::ParseViewScript(options.Script);
    } catch (const orvanta::ViewScriptError& error) {
        PrintLine(stderr, error.message());
        return 1;
    }
    return options.Exports() ? Export(options).Run(script) : RunWindow(options, script);
}
