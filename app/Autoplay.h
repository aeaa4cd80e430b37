#pragma once
// The autoplay bot (`rubout --autoplay N`): plays N levels through the real
// flow, the way a person would, by the same commands a script uses. Each frame
// it looks at what is on the screen, as the state dump reports it, and does
// what a player would: closes a full-screen ad once its close button shows,
// answers the rate-us popup, accepts the special-level offer by its video
// button (or declines it by its skip button, also when no video comes), plays the bonus round, scratches
// every right card of a level past its threshold (or paints a painting level)
// and lifts the finger, then leaves the result by its next button (try again
// after a loss). It prints one line a level, a special level and a bonus round:
// "level 3: won in 4.25 s", "special level 3 (Special_Space): won in 4.10 s",
// "bonus round (cover_stars): won in 4.47 s".
#include <ostream>
#include <string>

namespace app {

class ScriptDriver;
class GameHost;

// What the bot answers the special-level offer: Accept plays the special level
// and then goes on with the main levels.
enum class OfferAnswer { Accept, Decline };

// Plays `levels` main levels (the special levels played on the way are not
// counted). False (with `error`) when the game got stuck: nothing the bot knows
// came up for 20 s of game time, or a level could not be decided.
bool Autoplay(GameHost& host, ScriptDriver& driver, int levels, OfferAnswer offers, std::ostream& out,
              std::string& error);

}  // namespace app
