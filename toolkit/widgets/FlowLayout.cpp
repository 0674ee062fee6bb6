/*
 * Implements the wrapping layout. The layout owns its items and keeps them in insertion order. One
 * routine, Arrange, walks them either to place them or only to measure. setGeometry uses it to
 * move the items and heightForWidth uses it to report the height a width needs, so both break
 * lines in the same places. sizeHint assumes everything fits on one line, while minimumSize is
 * only the largest item's minimum plus the margins.
 */
#include "FlowLayout.h"

#include <QWidget>

namespace tk {

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), hSpacing_(horizontalSpacing), vSpacing_(verticalSpacing) {
    // Starts with no margins, so the layout adds space around its items only when a caller sets
    // contents margins.
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    // takeAt(0) returns nullptr once the list is empty, which ends the loop; each item is deleted
    // because the layout owns it.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    // Out-of-range indexes give nullptr, the signal Qt uses to stop walking a layout's items.
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
    // The zero height does not matter, since a measuring pass only moves down from the top and
    // reads the width.
    return Arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// Everything on one line.
QSize FlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        // Empty items, such as hidden widgets, take neither width nor spacing.
        if (item->isEmpty())
            continue;
        if (width > 0)
            width += hSpacing_;
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    bool lineEmpty = true;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // An item wider than the whole line still gets a line of its own.
        if (!lineEmpty && x + hSpacing_ + size.width() > area.right() + 1) {
            x = area.x();
            y += lineHeight + vSpacing_;
            lineHeight = 0;
            lineEmpty = true;
        }
        if (!lineEmpty)
            x += hSpacing_;
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width();
        lineHeight = std::max(lineHeight, size.height());
        lineEmpty = false;
    }
    const QMargins m = contentsMargins();
    // y + lineHeight is the bottom of the last line measured from rect's top, and the top margin
    // is already inside it; with no visible items only the two margins remain.
    return y + lineHeight - rect.y() + m.bottom();
}

} // namespace tk
