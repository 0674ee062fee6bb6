// FlowLayout.h - places items left to right at their preferred sizes, wrapping to a new
// line when the next item no longer fits; every line is left-justified.
#pragma once

#include <QLayout>
#include <QList>

namespace tk {

class FlowLayout : public QLayout {
  public:
    // Spacing between items and between lines, in pixels (no margins by default).
    explicit FlowLayout(QWidget* parent = nullptr, int horizontalSpacing = 0,
                        int verticalSpacing = 0);
    ~FlowLayout() override;

    int HorizontalSpacing() const { return hSpacing_; }
    int VerticalSpacing() const { return vSpacing_; }

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

  private:
    // Lays the items out in `rect`; moves them only when `apply`. Returns the height used.
    int Arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int hSpacing_;
    int vSpacing_;
};

} // namespace tk
