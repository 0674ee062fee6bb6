// FindField.h - the find field of the 3D view (Ctrl+F): galaxy names that contain what is
// typed, letter case ignored. Enter picks the first match as a click on its sphere would,
// each further Enter the next one, round again after the last; Esc closes the field.
//
// A small popup over the view's top right corner: it takes no room from the window, so
// the view keeps its size and its picture while the field is open.
#pragma once

#include <QFrame>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;

namespace orvanta {

class GalaxyViewer;

class FindField : public QFrame {
    Q_OBJECT

  public:
    FindField(const GalaxyViewer& viewer, QWidget* parent);

    // Opens the field over `view`'s top right corner, with the last text selected.
    void Open(QWidget* view);
    QLineEdit* Edit() const { return edit_; }
    QLabel* Count() const { return count_; }

  signals:
    // A galaxy of the built scene to select.
    void Chosen(int galaxy);

  private:
    void TextEdited();
    void EnterPressed();
    std::vector<int> Matches() const;

    const GalaxyViewer& viewer_;
    QLineEdit* edit_ = nullptr;
    QLabel* count_ = nullptr;
    int next_ = 0; // the match the next Enter picks
};

} // namespace orvanta
