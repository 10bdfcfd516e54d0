// The version box: a small fixed dialog centred on the screen, one at a time.
#pragma once

#include <array>

#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/line.h"

struct tVersionBox : platform::Form {
    tVersionBox();

    platform::CommandButton Command1{*this};
    platform::Label Label3{*this};
    platform::Label Label2_1{*this};  // Label2(1)
    // Line1(2) to Line1(4): an etched rule across the whole box.
    std::array<platform::Line, 3> Line1{
        {platform::Line{*this}, platform::Line{*this}, platform::Line{*this}}};
    platform::Label Label1{*this};
    platform::Image Image1{*this};
};

// Loads the box at first use (hidden) and returns it.
tVersionBox& VersionBox();
bool IsVersionBoxLoaded();
// The box goes away; the next use creates it anew. Safe from its own handlers.
void UnloadVersionBox();
