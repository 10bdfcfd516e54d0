// What the controls a form draws itself (lines, labels and images) share: each
// is hooked into its form's lists, and a change repaints the form. Clicks on them
// belong to the form.
#pragma once

#include "platform/win32/system.h"

#include <vector>

#include "platform/win32/form_impl.h"

namespace platform::win32 {

// Unhooks a drawn control from its form, if the form is still there.
template <class Drawn>
inline void Unhook(HWND form, std::vector<const Drawn*> Form::Impl::*list, const Drawn* drawn) {
    if (Form::Impl* impl = FormOf(form)) {
        std::erase(impl->*list, drawn);
        impl->Repaint();
    }
}

inline void RepaintForm(HWND form) {
    if (Form::Impl* impl = FormOf(form))
        impl->Repaint();
}

}  // namespace platform::win32
