// What a form holds, shared by the form's source files.
#pragma once

#include <QPointer>
#include <QRect>
#include <memory>
#include <string>

#include "platform/form.h"
#include "platform/qt/form_widget.h"

namespace platform {

struct Form::Impl {
    const Form* owner = nullptr;
    QPointer<qt::FormWidget> widget;
    // A form with a text box or a button takes the keyboard and is a window the
    // window manager manages; any other is an overlay the program places, stacks
    // and raises itself, and never takes the keyboard.
    bool bTakesFocus = false;

    bool IsOverlay() const { return !bTakesFocus && owner->Style() == FormStyle::Borderless; }
    // A control that takes the keyboard was put on the form.
    void TakeKeyboard();
    void ApplyGeometry(int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight);  // twips

    // The window as the game placed it, in its pixels from the stage's corner.
    const QRect& Placed() const { return placed; }
    // The native window covers only this part of the placed one (its pixels from
    // the placed window's corner); an invalid rectangle makes it whole again.
    void ShowOnly(const QRect& part);

  private:
    QRect placed;     // the game's pixels from the stage's corner, as last applied
    QRect shownPart;  // of `placed`; invalid while the native window is all of it
    void ApplyPixels(const QRect& pixels);
};

}  // namespace platform
