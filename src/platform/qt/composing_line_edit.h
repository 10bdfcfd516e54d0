// The text box's line edit, as the input method sees it: the composition shows
// an underline inside the field, however short the field, and the input method
// is told where the field really is, with an area that reaches down to the
// taskbar, so its candidate and suggestion windows open above the field and
// never over what lies between the field and the taskbar.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace platform::qt {

class ComposingLineEdit : public QLineEdit {
  public:
    explicit ComposingLineEdit(QWidget* parent);

    // Tells the input method the field's area again (after the focus came back or
    // the window may have moved).
    void RefreshInputMethodArea();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  protected:
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    // The area handed to the input method: from the caret's rectangle (this
    // widget's coordinates, as Qt computed it) down to the taskbar's top edge,
    // moved to where the X server has the window.
    QRect InputMethodArea(QRect caret) const;
    // The preedit's first pixel column, in this widget's coordinates.
    int PreeditLeft() const;

    QString sPreedit_;
    int nPreeditCursor_ = 0;
    // The composition's segments, as the input method formatted them: [from, to).
    std::vector<std::pair<int, int>> segments_;
};

}  // namespace platform::qt
