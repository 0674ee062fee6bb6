#include "About.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>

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
}

void TForm2::CentreOnMainWindow() {
    const QRect main = mainWindow_->frameGeometry();
    move(main.center() - QPoint(width() / 2, height() / 2));
}

} // namespace orvanta
