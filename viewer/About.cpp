#include "About.h"

#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QShortcut>

// The picture is compiled into the viewer's static library; a static library's resources
// are registered only when asked for.
static void RegisterAboutPicture() {
    Q_INIT_RESOURCE(resources);
}

namespace orvanta {

namespace {

QLabel* WhiteTitle(QWidget* parent, const QString& text, int pointSize, const QRect& place) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

// Small print in the strip below the address, on a dark band so that it reads over the
// bright parts of the picture.
QLabel* SmallPrint(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(8);
    label->setFont(font);
    label->setStyleSheet(
        QStringLiteral("color: white; background: rgba(0, 0, 0, 150); padding: 0 4px;"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setWordWrap(true);
    label->setGeometry(place);
    return label;
}

// The same credits as the README's licence section.
const char* const Credits =
    "Sample sets: a public deep-sky catalogue (GPL-2+; positions from SIMBAD, distances from "
    "NED) and galpy's table of Milky Way satellites (BSD-3-Clause). Picture: Hubble eXtreme "
    "Deep Field (NASA, public domain).";

} // namespace

TForm2::TForm2(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(400, 300);

    RegisterAboutPicture();
    ImageViewer1 = new QLabel(this);
    ImageViewer1->setObjectName(QStringLiteral("ImageViewer1"));
    ImageViewer1->setPixmap(QPixmap(QStringLiteral(":/orvanta/about.png")));
    ImageViewer1->setGeometry(0, 0, 400, 300);

    Label1 = WhiteTitle(this, QStringLiteral("Orvanta"), 50, QRect(16, 16, 369, 137));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = WhiteTitle(this, QStringLiteral("orvanta.example.org"), 30, QRect(32, 167, 337, 49));
    Label2->setObjectName(QStringLiteral("Label2"));
    // The address is longer than its box at 30 pt in most fonts; let it shrink to fit
    // rather than be cut off.
    QFont font = Label2->font();
    while (font.pointSize() > 12 && QFontMetrics(font).horizontalAdvance(Label2->text()) > 337) {
        font.setPointSize(font.pointSize() - 1);
    }
    Label2->setFont(font);

    LbVersion =
        SmallPrint(this, QStringLiteral("Version " ORVANTA_VERSION " \u00B7 GPL-3.0-or-later"),
                   QRect(100, 222, 200, 18));
    LbVersion->setObjectName(QStringLiteral("LbVersion"));
    LbCredits = SmallPrint(this, QString::fromUtf8(Credits), QRect(8, 242, 384, 54));
    LbCredits->setObjectName(QStringLiteral("LbCredits"));

    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void TForm2::CentreOnMainWindow() {
    const QRect main = mainWindow_->frameGeometry();
    move(main.center() - QPoint(width() / 2, height() / 2));
}

} // namespace orvanta
