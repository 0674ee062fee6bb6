#include "Orvanta.h"

#include "About.h"

#include <Animator.h>
#include <ColorBox.h>
#include <ErrorGuard.h>
#include <FlowLayout.h>
#include <SceneView.h>
#include <TrackBar.h>

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>

namespace orvanta {

namespace {

constexpr int PanelRowHeight = 90;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place,
                  bool centred = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

tk::TrackBar* MakeTrackBar(QWidget* parent, const char* name, QRect place, float min, float max,
                           float value) {
    auto* bar = new tk::TrackBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setGeometry(place);
    bar->SetRange(min, max);
    bar->SetValue(value);
    return bar;
}

tk::ColorBox* MakeBox(QWidget* parent, const char* name, QRect place,
                      quint32 colour = PanelState::IdleColour) {
    auto* box = new tk::ColorBox(parent, colour);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    return box;
}

QWidget* MakeGroup(const char* name, int width) {
    auto* group = new QWidget;
    group->setObjectName(QString::fromLatin1(name));
    group->setFixedSize(width, PanelRowHeight);
    return group;
}

// A "+" box with its "-" box beside it; the pair shows as two adjacent boxes.
void MakeBoxPair(QWidget* parent, const char* plusBox, const char* plusButton, const char* minusBox,
                 const char* minusButton, QPoint place) {
    auto* plus = MakeBox(parent, plusBox, QRect(place, QSize(37, 19)));
    MakeButton(plus, plusButton, QStringLiteral("+"), QRect(5, 2, 27, 15));
    auto* minus = MakeBox(parent, minusBox, QRect(place + QPoint(37, 0), QSize(37, 19)));
    MakeButton(minus, minusButton, QStringLiteral("-"), QRect(5, 2, 27, 15));
}

} // namespace

TForm1::TForm1(const QString& folder)
    : viewer_(std::make_unique<GalaxyViewer>(folder, QLocale::system().groupSeparator())) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvanta 6.7"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);
    resize(1137, 800);

    BuildPanel();
    FindPanelWidgets();
    view_ = new tk::SceneView(this);
    view_->setObjectName(QStringLiteral("View"));
    view_->SetScene(&viewer_->Scene);
    view_->SetBackground(0xFF000000);
    StartAnimator();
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

    auto* flow = new tk::FlowLayout(panel_);
    flow->setObjectName(QStringLiteral("FlowLayout1"));
    flow->addWidget(BuildSetGroup());
    flow->addWidget(BuildAnimationGroup());
    flow->addWidget(BuildRotationGroup());
    flow->addWidget(BuildSwitchGroup());
    flow->addWidget(BuildBitmapGroup());
}

QWidget* TForm1::BuildSetGroup() {
    QWidget* g = MakeGroup("Layout1", 385);
    CBxGalaxySet = new QComboBox(g);
    CBxGalaxySet->setObjectName(QStringLiteral("CBxGalaxySet"));
    CBxGalaxySet->setGeometry(5, 10, 365, 22);
    BtnRender = MakeButton(g, "BtnRender", QStringLiteral("Render"), QRect(5, 33, 50, 51));
    tk::ConnectClick(BtnRender, [this] { Handle([this] { BtnRenderClick(); }); });

    MakeLabel(g, "LbCameraZ", QStringLiteral("Zoom In/Out"), QRect(58, 41, 85, 17));
    TBPositionZ = MakeTrackBar(g, "TBPositionZ", QRect(140, 41, 114, 19), -120, -10, -70);
    BindTrackBar(TBPositionZ, viewer_->Panel.TBPositionZ);
    MakeLabel(g, "LbCameraZValue", QStringLiteral("-70"), QRect(255, 41, 50, 17), true);

    MakeLabel(g, "LbRaiseLowerZGrid", QStringLiteral("Raise / Lower Grid"), QRect(58, 63, 125, 17));
    TBRaiseLowerGridAlongZ =
        MakeTrackBar(g, "TBRaiseLowerGridAlongZ", QRect(166, 63, 88, 19), -50, 50, 15);
    BindTrackBar(TBRaiseLowerGridAlongZ, viewer_->Panel.TBRaiseLowerGridAlongZ);
    MakeLabel(g, "LbRaiseLowerGridAlongZ", QStringLiteral("15"), QRect(255, 65, 50, 17), true);

    MakeBoxPair(g, "ColBx_AnimateZoomPLUS", "BnAnimateZoom", "ColBx_AnimateZoomMINUS",
                "BnAnimateZoomMINUS", QPoint(308, 40));
    MakeBoxPair(g, "ColBx_AnimateZGridPLUS", "BnAnimateZGrid", "ColBx_AnimateZGridMINUS",
                "BnAnimateZGridMINUS", QPoint(308, 65));
    GalaxyViewer* v = viewer_.get();
    ConnectButtons(g, {{"BnAnimateZoom", [v] { v->BnAnimateZoomClick(); }},
                       {"BnAnimateZoomMINUS", [v] { v->BnAnimateZoomMINUSClick(); }},
                       {"BnAnimateZGrid", [v] { v->BnAnimateZGridClick(); }},
                       {"BnAnimateZGridMINUS", [v] { v->BnAnimateZGridMINUSClick(); }}});
    return g;
}

QWidget* TForm1::BuildAnimationGroup() {
    QWidget* g = MakeGroup("Layout2", 297);
    MakeLabel(g, "LbXYAnimations", QStringLiteral("Animations"), QRect(0, 0, 200, 20), true);
    auto* yBox = MakeBox(g, "ColBxYAnimation", QRect(0, 22, 100, 62));
    MakeButton(yBox, "BnStartAnimation", QStringLiteral("Start Y"), QRect(5, 9, 90, 17));
    MakeButton(yBox, "BnEndAnimation", QStringLiteral("End Y"), QRect(5, 36, 90, 17));
    auto* xBox = MakeBox(g, "ColBxXAnimation", QRect(100, 22, 100, 60));
    MakeButton(xBox, "BnStartXAnimation", QStringLiteral("Start X"), QRect(5, 9, 90, 17));
    MakeButton(xBox, "BnEndXAnimation", QStringLiteral("End X"), QRect(5, 36, 90, 17));

    auto* speeds = new QWidget(g);
    speeds->setObjectName(QStringLiteral("Layout3"));
    speeds->setGeometry(200, 0, 90, 90);
    MakeLabel(speeds, "lb_speed", QStringLiteral("Speed"), QRect(0, 0, 90, 17), true);
    const char* texts[] = {"1", "0.4", "0.2", "0.1", ".05", ".02", ".01"};
    for (int i = 0; i < 7; ++i) {
        const bool left = i < 4;
        const QRect place =
            left ? QRect(0, 17 + 18 * i, 45, 18) : QRect(50, 17 + 18 * (i - 4), 40, 18);
        const QByteArray boxName = "ColBx_AnimationSpeed" + QByteArray::number(i + 1);
        const QByteArray buttonName = "BnAnimationSpeed" + QByteArray::number(i + 1);
        auto* box = MakeBox(speeds, boxName.constData(), place,
                            i == 0 ? PanelState::ActiveColour : PanelState::IdleColour);
        const int height = i == 3 ? 18 : 15;
        MakeButton(box, buttonName.constData(), QString::fromLatin1(texts[i]),
                   QRect((place.width() - 30) / 2, (18 - height) / 2, 30, height));
    }
    GalaxyViewer* v = viewer_.get();
    std::vector<std::pair<const char*, std::function<void()>>> handlers = {
        {"BnStartAnimation", [v] { v->BnStartAnimationClick(); }},
        {"BnEndAnimation", [v] { v->BnEndAnimationClick(); }},
        {"BnStartXAnimation", [v] { v->BnStartXAnimationClick(); }},
        {"BnEndXAnimation", [v] { v->BnEndXAnimationClick(); }}};
    static const char* const speedButtons[] = {
        "BnAnimationSpeed1", "BnAnimationSpeed2", "BnAnimationSpeed3", "BnAnimationSpeed4",
        "BnAnimationSpeed5", "BnAnimationSpeed6", "BnAnimationSpeed7"};
    for (int speed = 1; speed <= 7; ++speed)
        handlers.emplace_back(speedButtons[speed - 1],
                              [v, speed] { v->BnAnimationSpeedClick(speed); });
    ConnectButtons(g, handlers);
    return g;
}

QWidget* TForm1::BuildRotationGroup() {
    QWidget* g = MakeGroup("Layout4", 241);
    MakeLabel(g, "LbRotateAbout", QStringLiteral("Rotate:"), QRect(0, 0, 241, 17), true);
    struct Row {
        const char* label;
        const char* text;
        int y;
        const char* bar;
        int barY;
        const char* value;
        tk::TrackBar** widget;
        TrackBarState* state;
    };
    PanelState& panel = viewer_->Panel;
    const Row rows[] = {
        {"LbRotateAboutX", "about X", 21, "TBRotX", -1, "LbXRotValue", &TBRotX, &panel.TBRotX},
        {"LbRotateAboutY", "about Y", 44, "TBRotY", 2, "LbYRotValue", &TBRotY, &panel.TBRotY},
        {"LbRotateAboutZ", "about Z", 68, "TBRotZ", -1, "LbZRotValue", &TBRotZ, &panel.TBRotZ},
    };
    for (const Row& row : rows) {
        // The bar and the value label sit on the row's caption; they are placed in the
        // group so that nothing is clipped by the narrow caption.
        MakeLabel(g, row.label, QString::fromLatin1(row.text), QRect(5, row.y, 50, 16));
        *row.widget = MakeTrackBar(g, row.bar, QRect(55, row.y + row.barY, 130, 19), 0, 359,
                                   row.state->Value());
        BindTrackBar(*row.widget, *row.state);
        MakeLabel(g, row.value, QString(), QRect(190, row.y + 2, 45, 17), true);
    }
    return g;
}

QWidget* TForm1::BuildSwitchGroup() {
    QWidget* g = MakeGroup("Layout5", 210);
    struct Row {
        const char* caption;
        const char* text;
        int y;
        const char* onOff;
        const char* plus;
        const char* minus;
        const char* value;
    };
    const Row rows[] = {
        {"LbLabels", "Labels", 2, "BtnLabelsOnOff", "BnIncreaseLabelSize", "BnDecreaseLabelSize",
         "LbCurrentLabelSize"},
        {"LbLines", "Lines", 18, "BtnLinesOnOff", "BnIncreaseLineWidth", "BnDecreaseLineWidth",
         "LbCurrentLineSize"},
        {"LbSpheres", "Spheres", 36, nullptr, "BnIncreaseGalaxySize", "BnDecreaseGalaxySize",
         "LbCurrentSphereSize"},
        {"LbLegend", "Legend", 52, "BtnLegendOnOff", nullptr, nullptr, nullptr},
        {"Lbz0Grid", "2nd Grid", 69, "BnZGridOnOff", nullptr, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        MakeLabel(g, row.caption, QString::fromLatin1(row.text), QRect(0, row.y, 65, 16));
        if (row.onOff)
            MakeButton(g, row.onOff, QStringLiteral("ON-OFF"), QRect(60, row.y, 60, 15));
        if (row.plus)
            MakeButton(g, row.plus, QStringLiteral("+"), QRect(125, row.y, 25, 15));
        if (row.minus)
            MakeButton(g, row.minus, QStringLiteral("-"), QRect(151, row.y, 25, 15));
        if (row.value)
            MakeLabel(g, row.value, QStringLiteral("0"), QRect(181, row.y, 25, 17));
    }
    GalaxyViewer* v = viewer_.get();
    ConnectButtons(g, {{"BtnLabelsOnOff", [v] { v->BtnLabelsOnOffClick(); }},
                       {"BnIncreaseLabelSize", [v] { v->BnIncreaseLabelSizeClick(); }},
                       {"BnDecreaseLabelSize", [v] { v->BnDecreaseLabelSizeClick(); }},
                       {"BtnLinesOnOff", [v] { v->BtnLinesOnOffClick(); }},
                       {"BnIncreaseLineWidth", [v] { v->BnIncreaseLineWidthClick(); }},
                       {"BnDecreaseLineWidth", [v] { v->BnDecreaseLineWidthClick(); }},
                       {"BnIncreaseGalaxySize", [v] { v->BnIncreaseGalaxySizeClick(); }},
                       {"BnDecreaseGalaxySize", [v] { v->BnDecreaseGalaxySizeClick(); }},
                       {"BtnLegendOnOff", [v] { v->BtnLegendOnOffClick(); }},
                       {"BnZGridOnOff", [v] { v->BnZGridOnOffClick(); }}});
    return g;
}

QWidget* TForm1::BuildBitmapGroup() {
    QWidget* g = MakeGroup("Layout6", 130);
    MakeLabel(g, "LbBitmap", QStringLiteral("Bitmap"), QRect(0, 69, 65, 16));
    BnBitmapOnOff = MakeButton(g, "BnBitmapOnOff", QStringLiteral("ON-OFF"), QRect(60, 70, 60, 15));
    tk::ConnectClick(BnBitmapOnOff, [this] { Handle([this] { BnBitmapOnOffClick(); }); });
    BnAbout = MakeButton(g, "BnAbout", QStringLiteral("About"), QRect(69, 4, 50, 50));
    tk::ConnectClick(BnAbout, [this] { BnAboutClick(); });
    return g;
}

// Every button's click runs its handler of the window logic through the guard.
void TForm1::ConnectButtons(
    QWidget* group, const std::vector<std::pair<const char*, std::function<void()>>>& handlers) {
    for (const auto& [name, handler] : handlers) {
        auto* button = group->findChild<QPushButton*>(QString::fromLatin1(name));
        tk::ConnectClick(button, [this, handler = handler] { Handle(handler); });
    }
}

// The animations run on the animator's clock; after each tick the panel shows the values
// their progress handlers wrote.
void TForm1::StartAnimator() {
    animator_ = new tk::Animator(this);
    viewer_->Clock = [animator = animator_] { return animator->Now(); };
    for (tk::FloatAnimation* animation : {&viewer_->FloatAnimation1, &viewer_->FloatAnimation2,
                                          &viewer_->FloatAnimation3, &viewer_->FloatAnimation4})
        animator_->Add(animation);
    animator_->SetAfterTick([this] { SyncPanel(); });
}

// The widget shows the state's value; the user's input goes into the state, whose change
// handler does the work.
void TForm1::BindTrackBar(tk::TrackBar* widget, TrackBarState& state) {
    trackBars_.emplace_back(widget, &state);
    tk::ConnectChange(widget, [this, widget, &state] {
        if (widget->Value() != state.Value())
            Handle([widget, &state] { state.SetValue(widget->Value()); });
    });
}

// Runs a handler of the window logic and then shows what it changed, also when it failed
// half way (the error itself travels on to the guard).
void TForm1::Handle(const std::function<void()>& handler) {
    struct SyncOnExit {
        TForm1* form;
        ~SyncOnExit() {
            form->SyncPanel();
            if (form->animator_)
                form->animator_->Wake(); // the handler may have started an animation
        }
    } sync{this};
    handler();
}

// The widgets that show the panel state, found once: the panel is synchronised after every
// handler and every animation tick.
void TForm1::FindPanelWidgets() {
    for (const auto& [name, text] : viewer_->Panel.Texts) {
        if (auto* label = findChild<QLabel*>(name))
            textSetters_.emplace_back(&text, [label](const QString& t) { label->setText(t); });
        else if (auto* button = findChild<QPushButton*>(name))
            textSetters_.emplace_back(&text, [button](const QString& t) { button->setText(t); });
    }
    for (const auto& [name, colour] : viewer_->Panel.BoxColours) {
        if (auto* box = findChild<tk::ColorBox*>(name))
            boxes_.emplace_back(&colour, box);
    }
}

void TForm1::SyncPanel() {
    for (const auto& [text, set] : textSetters_)
        set(*text);
    for (const auto& [colour, box] : boxes_)
        box->SetColor(*colour);
    for (auto& [widget, bar] : trackBars_) {
        if (widget->Value() != bar->Value())
            widget->SetValue(bar->Value());
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int panelHeight = panel_->layout()->heightForWidth(width());
    panel_->setGeometry(0, 0, width(), panelHeight);
    view_->setGeometry(0, panelHeight, width(), std::max(0, height() - panelHeight));
    view_->SetWindowOffset(panelHeight);
}

void TForm1::Form3DCreate() {
    resize(1306, 855);
    const QStringList names = ReadSetList(viewer_->GalaxySetFolder + SetListFileName);
    CBxGalaxySet->addItems(names);
    if (names.isEmpty())
        return; // nothing to show: an empty list starts with an empty scene
    CBxGalaxySet->setCurrentIndex(0);
    viewer_->SelectSet(CBxGalaxySet->currentText());
    Handle([this] { viewer_->RenderGalaxies(); });
    ShowWarnings();
}

void TForm1::BtnRenderClick() {
    viewer_->BtnRenderClick(CBxGalaxySet->currentText());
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
