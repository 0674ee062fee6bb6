/*
 * A popup frame with a line edit and a count label that finds galaxies of the viewer's current
 * scene by name. Each edit recounts the matches and restarts the cycle at the first. Each Enter
 * looks the matches up again, shows "N of M: name" and emits Chosen with the galaxy's index. It
 * also moves next_ on, so the following Enter takes the next match, wrapping after the last.
 */
#include "FindField.h"

#include "GalaxySearch.h"
#include "GalaxyViewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace orvanta {

namespace {

constexpr int Margin = 8; // from the view's edges

} // namespace

FindField::FindField(const GalaxyViewer& viewer, QWidget* parent)
    : QFrame(parent, Qt::Popup), viewer_(viewer) {
    setObjectName(QStringLiteral("FindField"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(new QLabel(QStringLiteral("Find:"), this));
    edit_ = new QLineEdit(this);
    edit_->setPlaceholderText(QStringLiteral("galaxy name"));
    edit_->setMinimumWidth(200);
    layout->addWidget(edit_);
    count_ = new QLabel(this);
    count_->setMinimumWidth(150);
    // Plain text, so a galaxy name shown after Enter is never read as markup.
    count_->setTextFormat(Qt::PlainText);
    layout->addWidget(count_);
    connect(edit_, &QLineEdit::textEdited, this, &FindField::TextEdited);
    connect(edit_, &QLineEdit::returnPressed, this, &FindField::EnterPressed);
}

void FindField::Open(QWidget* view) {
    adjustSize();
    // The field's right edge sits Margin pixels inside the view's: an 800-wide view and a 400-wide
    // field give x = 800 - 400 - 8 = 392 in view coordinates.
    move(view->mapToGlobal(QPoint(view->width() - width() - Margin, Margin)));
    show();
    edit_->setFocus(Qt::PopupFocusReason);
    edit_->selectAll();
    TextEdited(); // the scene may have changed since the field was last open
}

void FindField::TextEdited() {
    next_ = 0;
    const std::vector<int> matches = Matches();
    if (edit_->text().isEmpty())
        count_->clear();
    else if (matches.empty())
        count_->setText(QStringLiteral("no match"));
    else
        count_->setText(matches.size() == 1 ? QStringLiteral("1 match")
                                            : QStringLiteral("%1 matches").arg(matches.size()));
}

// The matches are looked up again on every Enter: a render may have brought other galaxies.
void FindField::EnterPressed() {
    const std::vector<int> matches = Matches();
    if (matches.empty()) {
        // With no matches, TextEdited writes "no match" (or clears the count for empty text) and
        // resets next_.
        TextEdited();
        return;
    }
    // next_ is taken modulo the current count because the list can shrink between presses; e.g.
    // next_ 4 with 3 matches picks index 1, shown as "2 of 3", and sets next_ to 2.
    const int at = next_ % int(matches.size());
    next_ = (at + 1) % int(matches.size());
    count_->setText(QStringLiteral("%1 of %2: %3")
                        .arg(at + 1)
                        .arg(matches.size())
                        .arg(viewer_.Set().Name[matches[size_t(at)]].trimmed()));
    emit Chosen(matches[size_t(at)]);
}

std::vector<int> FindField::Matches() const {
    return FindGalaxies(viewer_.Set(), viewer_.Built().GalaxyCount, edit_->text());
}

} // namespace orvanta
