// Orvanta.h - the main window: the control panel above the 3D view of the galaxy set.
//
// TForm1 builds the panel and the view, owns the window logic (GalaxyViewer) and routes
// every control's event through the error guard to its handler. After each handler it
// mirrors the panel state into the widgets.
#pragma once

#include "GalaxyViewer.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QPushButton;

namespace tk {
class Animator;
class SceneView;
class TrackBar;
class ColorBox;
} // namespace tk

namespace orvanta {

class TForm2;

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // folder: where the list file and the set files are (with its trailing separator);
    // the program passes its own folder.
    explicit TForm1(const QString& folder);
    ~TForm1() override;

    // Sizes the window, fills the set list from the list file, selects the first entry and
    // renders it. Errors leave it to the caller (start-up ends the program).
    void Form3DCreate();

    void BtnRenderClick();
    void BnAboutClick();
    void BnBitmapOnOffClick();

    void SetAboutWindow(TForm2* about) { form2_ = about; }
    // Warnings (a set with more galaxies than can be shown) are shown after a render;
    // tests replace the message box.
    void SetWarningReporter(std::function<void(const QString&)> reporter);

    GalaxyViewer& Viewer() { return *viewer_; }
    tk::SceneView* View() const { return view_; }
    QWidget* Panel() const { return panel_; }

    QComboBox* CBxGalaxySet = nullptr;
    QPushButton* BtnRender = nullptr;
    tk::TrackBar* TBPositionZ = nullptr;
    tk::TrackBar* TBRaiseLowerGridAlongZ = nullptr;
    tk::TrackBar* TBRotX = nullptr;
    tk::TrackBar* TBRotY = nullptr;
    tk::TrackBar* TBRotZ = nullptr;
    QPushButton* BnBitmapOnOff = nullptr;
    QPushButton* BnAbout = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildPanel();
    QWidget* BuildSetGroup();
    QWidget* BuildAnimationGroup();
    QWidget* BuildRotationGroup();
    QWidget* BuildSwitchGroup();
    QWidget* BuildBitmapGroup();
    void BindTrackBar(tk::TrackBar* widget, TrackBarState& state);
    void ConnectButtons(QWidget* group,
                        const std::vector<std::pair<const char*, std::function<void()>>>& handlers);
    void StartAnimator();
    void Handle(const std::function<void()>& handler);
    void FindPanelWidgets();
    void SyncPanel();
    void ShowWarnings();

    std::unique_ptr<GalaxyViewer> viewer_;
    QWidget* panel_ = nullptr;
    tk::SceneView* view_ = nullptr;
    TForm2* form2_ = nullptr;
    tk::Animator* animator_ = nullptr;
    std::vector<std::pair<tk::TrackBar*, TrackBarState*>> trackBars_;
    // Each panel text and box colour of the state with the widget that shows it.
    std::vector<std::pair<const QString*, std::function<void(const QString&)>>> textSetters_;
    std::vector<std::pair<const quint32*, tk::ColorBox*>> boxes_;
    std::function<void(const QString&)> warningReporter_;
};

} // namespace orvanta
