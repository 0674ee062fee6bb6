/*
 * Paints its whole rectangle in one ARGB colour and repaints only when SetColor gets a different
 * value.
 */
#include "ColorBox.h"

#include <QPainter>

namespace tk {

ColorBox::ColorBox(QWidget* parent, quint32 argb) : QWidget(parent), color_(argb) {}

void ColorBox::SetColor(quint32 argb) {
    if (color_ == argb)
        return;
    color_ = argb;
    update();
}

void ColorBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(color_));
}

} // namespace tk
