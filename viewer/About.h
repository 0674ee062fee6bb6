// About.h - the About window: a picture of a deep field crowded with galaxies, the
// program's name and its web address, and below them its version and licence and where
// the sample data and the picture come from. It carries no logic; the main window's About
// button shows and hides it, and Esc closes it.
#pragma once

#include <QWidget>

class QLabel;

namespace orvanta {

class TForm2 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm2(QWidget* mainWindow);

    // Places the window centred on the main window (done each time it is shown).
    void CentreOnMainWindow();

    QLabel* ImageViewer1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LbVersion = nullptr;
    QLabel* LbCredits = nullptr;

  private:
    QWidget* mainWindow_;
};

} // namespace orvanta
