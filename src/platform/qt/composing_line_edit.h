// The text box's line edit, as the input method sees it: the composition shows
// an underline inside the field, however short the field, and the input method
// is told where the field really is, with an area that reaches down to the
// taskbar, so its candidate and suggestion windows open above the field and
// never over what lies between the field and the taskbar. The caret blinks
// while the player types and then stays lit.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace platform::qt {

class ComposingLineEdit : public QLineEdit {
  public:
    // How long the caret blinks after the last key, click or focus: as GTK's does,
    // it then stays lit, so a box left alone costs no repaint and no round trip
    // to the X server twice a second.
    static constexpr int kCaretBlinksForMs = 10000;

    explicit ComposingLineEdit(QWidget* parent);
    ~ComposingLineEdit() override;

    // Tells the input method the field's area again (after the focus came back or
    // the window may have moved).
    void RefreshInputMethodArea();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // The caret blinks at the platform's pace again, for kCaretBlinksForMs.
    void KeepCaretBlinking();
    // The caret stops blinking, lit.
    void SettleCaret();

    // The area handed to the input method: from the caret's rectangle (this
    // widget's coordinates, as Qt computed it) down to the taskbar's top edge,
    // moved to where the X server has the window.
    QRect InputMethodArea(QRect caret) const;
    // Where the X server has the window, asked once and kept until the window
    // moves, is mapped again or the focus comes back: the input method asks for
    // the area at every key, and each question would be a round trip.
    QPoint RealOrigin() const;
    // The preedit's first pixel column, in this widget's coordinates.
    int PreeditLeft() const;

    QString sPreedit_;
    int nPreeditCursor_ = 0;
    // The composition's segments, as the input method formatted them: [from, to).
    std::vector<std::pair<int, int>> segments_;
    QTimer caretSettles_;
    mutable std::optional<QPoint> realOrigin_;  // in logical pixels
};

}  // namespace platform::qt
