#include "Orvanta.h"

#include "About.h"
#include "FindField.h"
#include "GalaxyFacts.h"
#include "ViewInput.h"
#include "WindowFit.h"
#include "WindowShortcuts.h"

#include <Animator.h>
#include <ErrorGuard.h>
#include <SceneView.h>
#include <TrackBar.h>

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QUrl>

#include <stdexcept>
#include <string>

namespace orvanta {

namespace {

constexpr int StatusLineHeight = 22;

} // namespace

TForm1::TForm1(const QString& folder)
    : viewer_(std::make_unique<GalaxyViewer>(folder, QLocale::system().groupSeparator())) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvanta " ORVANTA_VERSION));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);
    resize(1137, 800);

    BuildPanel();
    ConnectPanel();
    view_ = new tk::SceneView(this);
    view_->setObjectName(QStringLiteral("View"));
    view_->SetScene(viewer_->SceneForView());
    view_->SetBackground(0xFF000000);
    BuildViewExtras();
    StartAnimator();
    AddWindowShortcuts(*this);
    warningReporter_ = [this](const QString& message) {
        QMessageBox::warning(this, QStringLiteral("Orvanta"), message);
    };
    SyncPanel();
}

TForm1::~TForm1() {
    // The view reads the scene when it paints; detach it before the scene goes.
    view_->SetScene(nullptr);
}

void TForm1::SetWarningReporter(std::function<void(const QString&)> reporter) {
    warningReporter_ = std::move(reporter);
}

void TForm1::BuildPanel() {
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("Layer3D1"));
    panel_->setAutoFillBackground(true);
    QPalette light = panel_->palette();
    light.setColor(QPalette::Window, QColor(0xEC, 0xEC, 0xEC));
    panel_->setPalette(light);
    QFont small = panel_->font();
    small.setPixelSize(11);
    panel_->setFont(small);
    widgets_.Build(panel_);

    CBxGalaxySet = widgets_.List(Control::CBxGalaxySet);
    BtnRender = widgets_.Button(Control::BtnRender);
    TBPositionZ = widgets_.Bar(Control::TBPositionZ);
    TBRaiseLowerGridAlongZ = widgets_.Bar(Control::TBRaiseLowerGridAlongZ);
    TBRotX = widgets_.Bar(Control::TBRotX);
    TBRotY = widgets_.Bar(Control::TBRotY);
    TBRotZ = widgets_.Bar(Control::TBRotZ);
    BnBitmapOnOff = widgets_.Button(Control::BnBitmapOnOff);
    BnAbout = widgets_.Button(Control::BnAbout);
}

// The reset control stands in the free corner of the map and About group, left of About:
// no control of the panel moves and the panel keeps its height at every width.
void TForm1::BuildViewExtras() {
    selection_ =
        std::make_unique<GalaxySelection>(viewer_->Built(), viewer_->Set(), viewer_->Switches());
    input_ = new ViewInput(view_, *viewer_, widgets_, *selection_, this);
    connect(input_, &ViewInput::SelectionChanged, this, &TForm1::ShowSelection);

    reset_ =
        new QPushButton(QStringLiteral("Reset view"), widgets_.GroupWidget(PanelGroup::Layout6));
    reset_->setObjectName(QStringLiteral("BnResetView"));
    reset_->setGeometry(2, 4, 64, 22);
    reset_->setToolTip(QStringLiteral("Turn, zoom and grid height back to the start (Home)"));
    reset_->setFocusPolicy(Qt::TabFocus); // as the panel's buttons: Tab and Space
    connect(reset_, &QPushButton::clicked, input_, &ViewInput::ResetView);

    // Below the reset control, in the group's free corner above the Bitmap row.
    open_ = new QPushButton(QStringLiteral("Open..."), widgets_.GroupWidget(PanelGroup::Layout6));
    open_->setObjectName(QStringLiteral("BnOpen"));
    open_->setGeometry(2, 30, 64, 22);
    open_->setToolTip(
        QStringLiteral("Open a set file or a table: CSV, TSV, VOTable, FITS (Ctrl+O)"));
    open_->setFocusPolicy(Qt::TabFocus);
    connect(open_, &QPushButton::clicked, this, &TForm1::ChooseFilesToOpen);
    setAcceptDrops(true);

    // Tab goes from the panel's last button to these controls and then into the view.
    QWidget::setTabOrder(widgets_.Button(Control::BnAbout), reset_);
    QWidget::setTabOrder(reset_, open_);
    QWidget::setTabOrder(open_, view_);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusLine"));
    status_->setTextFormat(Qt::PlainText);
    status_->setContentsMargins(8, 0, 8, 0);
    status_->setAutoFillBackground(true);
    QPalette colours = status_->palette();
    colours.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    colours.setColor(QPalette::WindowText, QColor(0xF0, 0xF0, 0xF0));
    status_->setPalette(colours);
    status_->hide();

    find_ = new FindField(*viewer_, this);
    connect(find_, &FindField::Chosen, input_, &ViewInput::Select);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, &TForm1::OpenFindField);
}

void TForm1::OpenFindField() {
    find_->Open(view_);
}

// The status line takes its room below the view only while a galaxy is selected; the view
// then ends above it and its picture stays where it was.
void TForm1::ShowSelection() {
    if (selection_->HasSelection()) {
        status_->setText(
            StatusText(FactsOf(viewer_->Set(), viewer_->Built(), selection_->Index())));
        status_->show();
    } else {
        status_->hide();
    }
    ArrangeChildren();
}

// Esc clears the selection also when the view does not have the keyboard.
void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && selection_->HasSelection()) {
        input_->ClearSelection();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Every button's click runs its handler; a bar moved by the user puts its value into the
// panel state, whose change handler does the work.
void TForm1::ConnectPanel() {
    for (const ControlEntry& entry : PanelControls()) {
        const Control control = entry.id;
        if (IsButton(entry.kind)) {
            tk::ConnectClick(widgets_.Button(control), [this, control] { Click(control); });
        } else if (entry.kind == ControlKind::TrackBar) {
            tk::TrackBar* widget = widgets_.Bar(control);
            tk::ConnectChange(widget, [this, widget, control] {
                if (widget->Value() != viewer_->Panel().Bar(control).Value())
                    Handle([this, widget, control] {
                        viewer_->MoveTrackBar(control, widget->Value());
                    });
            });
        }
    }
}

// The window's own buttons; the others belong to the window logic. About only shows or
// hides a window, so it needs no guard and changes nothing the panel shows. A disabled
// button ignores the click, as it does by hand: a script's click is a click.
void TForm1::Click(Control button) {
    if (IsButton(Entry(button).kind) && !widgets_.Button(button)->isEnabled())
        return;
    switch (button) {
    case Control::BtnRender:
        Handle([this] { BtnRenderClick(); });
        return;
    case Control::BnBitmapOnOff:
        Handle([this] { BnBitmapOnOffClick(); });
        return;
    case Control::BnAbout:
        BnAboutClick();
        return;
    default:
        Handle([this, button] {
            if (!viewer_->Click(button))
                throw std::logic_error(Entry(button).name + std::string(" is not a button"));
        });
    }
}

// The animations run on the animator's clock; after each tick the panel shows the values
// their progress handlers wrote.
void TForm1::StartAnimator() {
    animator_ = new tk::Animator(this);
    viewer_->SetClock([animator = animator_] { return animator->Now(); });
    for (tk::FloatAnimation* animation : viewer_->AnimationsToTick())
        animator_->Add(animation);
    animator_->SetAfterTick([this] { SyncPanel(); });
}

// Runs a handler of the window logic and then shows what it changed, also when it failed
// half way (the error itself travels on to the guard).
void TForm1::Handle(const std::function<void()>& handler) {
    struct SyncOnExit {
        TForm1* form;
        ~SyncOnExit() {
            form->SyncPanel();
            if (form->selection_)
                form->selection_->KeepLabelShown(); // the label switch may have hidden it
            if (form->animator_)
                form->animator_->Wake(); // the handler may have started an animation
        }
    } sync{this};
    handler();
}

void TForm1::SyncPanel() {
    widgets_.Show(viewer_->Panel());
    widgets_.ShowSwitches(viewer_->Switches());
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangeChildren();
}

// Also called directly: a hidden window gets no resize event, and exports draw the view of
// a window that is never shown.
void TForm1::ArrangeChildren() {
    const int panelHeight = panel_->layout()->heightForWidth(width());
    const int statusHeight = status_->isHidden() ? 0 : StatusLineHeight;
    panel_->setGeometry(0, 0, width(), panelHeight);
    view_->setGeometry(0, panelHeight, width(), std::max(0, height() - panelHeight - statusHeight));
    view_->SetWindowOffset(panelHeight);
    view_->SetRowsBelow(statusHeight);
    status_->setGeometry(0, height() - statusHeight, width(), statusHeight);
}

void TForm1::OpenFiles(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    Handle([this, &paths] {
        int first = -1;
        for (const QString& path : paths) {
            const int index = opened_.Add(*CBxGalaxySet, path);
            first = first < 0 ? index : first;
        }
        CBxGalaxySet->setCurrentIndex(first);
    });
    BtnRender->click(); // the Render button's own path, guard and warnings included
}

void TForm1::ChooseFilesToOpen() {
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Open a set file or a table"), QString(),
        QStringLiteral("Sets and tables (*.txt *.csv *.tsv *.tab *.dat *.xml *.vot *.fits *.fit "
                       "*.fts);;All files (*)"));
    tk::Guarded([this, &paths] { OpenFiles(paths); });
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            return;
        }
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    event->acceptProposedAction();
    tk::Guarded([this, &paths] { OpenFiles(paths); });
}

void TForm1::Form3DCreate(const QStringList& setFiles, const QString& firstEntry) {
    resize(NormalSize);
    const QStringList names = ReadSetList(viewer_->GalaxySetFolder() + SetListFileName);
    CBxGalaxySet->addItems(names);
    // Files named on the command line join the list for this run (tables imported first).
    for (const QString& file : setFiles)
        opened_.Add(*CBxGalaxySet, file);
    if (CBxGalaxySet->count() == 0)
        return; // nothing to show: an empty list starts with an empty scene
    int first = setFiles.isEmpty() ? 0 : int(names.size());
    if (!firstEntry.isEmpty()) {
        first = CBxGalaxySet->findText(firstEntry, Qt::MatchExactly);
        if (first < 0)
            throw std::runtime_error(QStringLiteral("There is no set \"%1\" in the list.")
                                         .arg(firstEntry)
                                         .toStdString());
    }
    CBxGalaxySet->setCurrentIndex(first);
    const QString path = CBxGalaxySet->currentData().toString();
    if (path.isEmpty())
        viewer_->SelectSet(CBxGalaxySet->currentText());
    else
        viewer_->SelectSetFile(path);
    Handle([this] { viewer_->RenderGalaxies(); });
    ShowWarnings();
}

void TForm1::ShowFitted() {
    const QScreen* where = screen();
    const WindowFit fit = FitWindow(size(), where ? where->availableGeometry() : QRect());
    if (fit.shrunk) {
        resize(fit.size);
        move(fit.topLeft);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    show();
}

void TForm1::ToggleFullScreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void TForm1::SetViewSize(QSize size) {
    const int panelHeight = panel_->layout()->heightForWidth(size.width());
    resize(size.width(), size.height() + panelHeight);
    ArrangeChildren();
}

QImage TForm1::GrabView(QSize size) {
    if (!size.isValid()) {
        ArrangeChildren();
        return view_->RenderOffscreen(1.0);
    }
    const int panelHeight = panel_->layout()->heightForWidth(NormalSize.width());
    view_->setGeometry(0, panelHeight, size.width(), size.height());
    view_->SetWindowOffset(panelHeight);
    view_->SetRowsBelow(0); // the picture is exactly the size asked for
    return view_->RenderOffscreen(1.0);
}

// The selected galaxy belongs to the scene this render replaces.
void TForm1::BtnRenderClick() {
    input_->ClearSelection();
    const QString path = CBxGalaxySet->currentData().toString();
    if (path.isEmpty())
        viewer_->BtnRenderClick(CBxGalaxySet->currentText());
    else
        viewer_->RenderSetFile(path);
    ShowWarnings();
}

void TForm1::BnAboutClick() {
    if (!form2_)
        return;
    if (form2_->isVisible()) {
        form2_->hide();
    } else {
        form2_->CentreOnMainWindow();
        form2_->show();
        // Shown by a key press too: it takes the keys, so that Esc closes it again.
        form2_->raise();
        form2_->activateWindow();
    }
}

void TForm1::BnBitmapOnOffClick() {
    viewer_->BnBitmapOnOffClick();
}

void TForm1::ShowWarnings() {
    for (const QString& warning : viewer_->TakeWarnings())
        warningReporter_(warning);
}

} // namespace orvanta
