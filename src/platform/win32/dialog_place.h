// A fixed dialog keeps the game's place while the window manager frames it.
//
// Under Wine on a loaded desktop, Wine may read a new dialog's place while the
// window manager is still putting its frame around it, and take the frame's
// first corner as the dialog's place. The X window stays where the game put it,
// Wine's idea of it never corrects, and Wine then hit-tests the player's clicks,
// the close box's too, against the wrong rectangle. So in the moments after its
// showing, a move of the dialog that neither the game nor the player made is
// taken back to the game's place; the screen and Wine then agree again. A place
// it is moved to again after it was taken back from there holds.
// On Windows nothing moves a dialog on its own, and this never acts.
#pragma once

#include "platform/win32/system.h"

#include "platform/win32/form_impl.h"

namespace platform::win32 {

// The dialog is about to show at the game's place: that place is watched for a
// short while.
void WatchPlace(Form::Impl& form);
// Its window moved or sized (WM_WINDOWPOSCHANGED).
void DialogMoved(Form::Impl& form);
// The watch is over; so it is once the player takes the window (its frame
// pressed, a move or size begun): where it goes then is the player's.
void EndPlaceWatch(Form::Impl& form);
// The message that takes a move back once the move's own handling is done.
extern const UINT kRestorePlace;
void RestorePlace(Form::Impl& form);

}  // namespace platform::win32
