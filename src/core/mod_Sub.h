// Screen helpers of the game core: where the taskbar is, and keeping the speech
// balloon beside its walking speaker.
#pragma once

#include <cstdint>

// Y of the taskbar's top edge in twips (the bottom of the primary work area).
// The 495-twip strip placed at this Y - 495 sits directly on the taskbar.
int32_t GetTaskbarTop();

// Once per frame: moves the three balloon pieces with the speaker (left edges only).
void PlaceBalloon();
