// Keeping the speech balloon beside its walking speaker.
#pragma once

// Once per frame: moves the three balloon pieces with the speaker (left edges only).
void PlaceBalloon();
