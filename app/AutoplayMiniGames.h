#pragma once
// The autoplay bot's hands for the painting levels and the bonus round.
#include <ostream>
#include <string>

namespace app {

class GameHost;

// Sweeps the finger over every right skin of the painting level now playing, row by row,
// lifting it after each skin; the level is judged on each lift.
void PaintRightSkins(GameHost& host);
// When the bonus round is on: drags its brush over the whole picture in one stroke,
// waits for the outcome and prints it ("bonus round (cover_stars): won in 3.40 s"). False when none is on.
bool PlayBonusRound(GameHost& host, std::ostream& out);

}  // namespace app
