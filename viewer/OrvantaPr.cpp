// The program entry. Without arguments: the main window first (its creation renders the
// first set), then the About window, then the event loop until the main window closes.
// With arguments: set files, a view script and exports (CommandLine.h).
#include "About.h"
#include "CommandLine.h"
#include "Orvanta.h"
#include "ViewExport.h"

#include <ErrorGuard.h>

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>

namespace {

void PrintLine(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

int RunWindow(const orvanta::ViewerOptions& options) {
    std::unique_ptr<orvanta::TForm1> form1;
    std::unique_ptr<orvanta::TForm2> form2;
    return tk::RunApplication([&] {
        form1 = std::make_unique<orvanta::TForm1>(ProgramFolder());
        form1->Form3DCreate(options.SetFiles, options.SetEntry);
        if (options.Size.isValid())
            form1->SetViewSize(options.Size);
        form2 = std::make_unique<orvanta::TForm2>(form1.get());
        form1->SetAboutWindow(form2.get());
        form1->show();
    });
}

// Exports never show a window and never wait for the user: errors and warnings go to
// stderr, and any error ends the run with status 1 before anything more is written.
int RunExport(const orvanta::ViewerOptions& options) {
    QStringList errors;
    tk::SetErrorReporter([&errors](const QString& message) { errors << message; });
    const auto failed = [&errors] {
        for (const QString& error : errors)
            PrintLine(stderr, error);
        return !errors.isEmpty();
    };
    orvanta::TForm1 form1(ProgramFolder());
    form1.SetWarningReporter([](const QString& warning) { PrintLine(stderr, warning); });
    tk::Guarded([&] { form1.Form3DCreate(options.SetFiles, options.SetEntry); });
    if (failed())
        return 1;
    try {
        if (!options.Snapshot.isEmpty())
            orvanta::WritePicture(form1.GrabView(options.Size), options.Snapshot);
    } catch (const std::exception& error) {
        PrintLine(stderr, QString::fromUtf8(error.what()));
        return 1;
    }
    return 0;
}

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
    const orvanta::ViewerOptions& options = *commandLine.Options;
    return options.Exports() ? RunExport(options) : RunWindow(options);
}
