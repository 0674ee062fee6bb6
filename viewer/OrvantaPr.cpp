// The program entry: the main window first (its creation renders the first set), then the
// About window, then the event loop until the main window closes.
#include "About.h"
#include "Orvanta.h"

#include <ErrorGuard.h>

#include <QApplication>
#include <QDir>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanta"));
    std::unique_ptr<orvanta::TForm1> form1;
    std::unique_ptr<orvanta::TForm2> form2;
    return tk::RunApplication([&] {
        form1 = std::make_unique<orvanta::TForm1>(QCoreApplication::applicationDirPath() +
                                                  QLatin1Char('/'));
        form1->Form3DCreate();
        form2 = std::make_unique<orvanta::TForm2>(form1.get());
        form1->SetAboutWindow(form2.get());
        form1->show();
    });
}
