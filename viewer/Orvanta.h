// Orvanta.h - the main window: the control panel above the 3D view of the galaxy set.
//
// TForm1 builds the panel from the panel table and the view, owns the window logic
// (GalaxyViewer) and routes every control's event through the error guard to its handler.
// After each handler it mirrors the panel state into the widgets.
//
// Over the panel it adds the view's own input (ViewInput: gestures, picking), a
// find field (Ctrl+F), a reset control and a status line that shows the selected galaxy;
// the status line takes room below the view only while a galaxy is selected.
#pragma once

#include "GalaxySelection.h"
#include "GalaxyViewer.h"
#include "OpenedFiles.h"
#include "PanelWidgets.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace tk {
class Animator;
class SceneView;
class TrackBar;
} // namespace tk

namespace orvanta {

class FindField;
class TForm2;
class ViewInput;

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // folder: where the list file and the set files are (with its trailing separator);
    // the program passes its own folder.
    explicit TForm1(const QString& folder);
    ~TForm1() override;

    // Sizes the window, fills the set list from the list file, selects the first entry and
    // renders it. Errors leave it to the caller (start-up ends the program).
    // setFiles are added to the list after the list file's entries, each read from its own
    // folder, and the first of them is rendered instead; firstEntry, when given, names the
    // entry to render (an unknown one is an error).
    void Form3DCreate(const QStringList& setFiles = {}, const QString& firstEntry = {});

    // Shows the window at its size, or maximised at the screen's usable size when that is
    // smaller (WindowFit.h).
    void ShowFitted();
    // F11: full screen and back.
    void ToggleFullScreen();

    // Sizes the window so that its 3D view is `size`, and lays it out also while hidden.
    void SetViewSize(QSize size);
    // The 3D view's picture, one pixel a logical pixel, drawn offscreen: the same whether the
    // window is shown or not. With a size, the view is drawn at that size below a panel as
    // high as in the normal window, so that captions and legend keep their places whatever
    // the picture's width (for a window that is not shown: it lays the view out so).
    QImage GrabView(QSize size = {});

    void BtnRenderClick();
    void BnAboutClick();
    void BnBitmapOnOffClick();
    // What a click on one of the panel's buttons does; throws std::logic_error for a
    // control that is not a button. A click on a disabled button does nothing.
    void Click(Control button);

    void SetAboutWindow(TForm2* about) { form2_ = about; }
    // Warnings (a set with more galaxies than can be shown) are shown after a render;
    // tests replace the message box.
    void SetWarningReporter(std::function<void(const QString&)> reporter);

    const GalaxyViewer& Viewer() const { return *viewer_; }
    tk::SceneView* View() const { return view_; }
    // The animations' clock: the timer unless a script switches it to the manual clock.
    tk::Animator* Animator() const { return animator_; }
    QWidget* Panel() const { return panel_; }
    const PanelWidgets& Widgets() const { return widgets_; }
    // The view's input, the selected galaxy and what shows it, the find field and the reset
    // control.
    ViewInput* Input() const { return input_; }
    const GalaxySelection& Selection() const { return *selection_; }
    QLabel* StatusLine() const { return status_; }
    FindField* Finder() const { return find_; }
    QPushButton* ResetViewButton() const { return reset_; }
    QPushButton* OpenButton() const { return open_; }
    void OpenFindField();

    // Set files and tables (CSV, TSV, VOTable, FITS) opened for this run: each joins the set
    // list (a table imported first) and the first is rendered, through the error guard.
    void OpenFiles(const QStringList& paths);
    // The Open control and Ctrl+O: a file dialog, then OpenFiles.
    void ChooseFilesToOpen();

    // The controls the window itself works with, as the panel table built them.
    QComboBox* CBxGalaxySet = nullptr;
    QPushButton* BtnRender = nullptr;
    tk::TrackBar* TBPositionZ = nullptr;
    tk::TrackBar* TBRaiseLowerGridAlongZ = nullptr;
    tk::TrackBar* TBRotX = nullptr;
    tk::TrackBar* TBRotY = nullptr;
    tk::TrackBar* TBRotZ = nullptr;
    QPushButton* BnBitmapOnOff = nullptr;
    QPushButton* BnAbout = nullptr;

    // The window's size when it opens.
    static constexpr QSize NormalSize{1306, 855};

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildPanel();
    void ConnectPanel();
    void BuildViewExtras();
    void ShowSelection();
    void ArrangeChildren();
    void StartAnimator();
    void Handle(const std::function<void()>& handler);
    void SyncPanel();
    void ShowWarnings();

    std::unique_ptr<GalaxyViewer> viewer_;
    QWidget* panel_ = nullptr;
    PanelWidgets widgets_;
    tk::SceneView* view_ = nullptr;
    TForm2* form2_ = nullptr;
    tk::Animator* animator_ = nullptr;
    std::function<void(const QString&)> warningReporter_;
    std::unique_ptr<GalaxySelection> selection_;
    ViewInput* input_ = nullptr;
    FindField* find_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* open_ = nullptr;
    OpenedFiles opened_;
};

} // namespace orvanta
