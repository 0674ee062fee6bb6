// ColorBox.h - an indicator box: a plain rectangle filled with one ARGB colour.
#pragma once

#include <QWidget>

namespace tk {

// Buttons are placed on it as ordinary child widgets.
class ColorBox : public QWidget {
    Q_OBJECT

  public:
    explicit ColorBox(QWidget* parent = nullptr, quint32 argb = 0xFFD3D3D3);

    quint32 Color() const { return color_; }
    void SetColor(quint32 argb);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    quint32 color_;
};

} // namespace tk
