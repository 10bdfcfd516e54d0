// The speaker's balloon: shown when a zombie begins to speak, kept beside it.
#pragma once

// When a turn may begin: the zombie the rules choose speaks its new word in a
// balloon on its walking side, standing on its head.
void ChooseSpeaker();

// Once per frame: moves the three balloon pieces with the speaker (left edges only).
void PlaceBalloon();
