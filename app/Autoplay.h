#pragma once
// The autoplay bot (`rubout --autoplay N`): plays N levels through the real
// flow, the way a person would, by the same commands a script uses: it waits
// for a level, scratches every right card past its threshold, lifts the
// finger, waits for the result and taps the next button. It prints one line a
// level: "level 3: won in 4.25 s".
#include <ostream>
#include <string>

namespace app {

class ScriptDriver;
class GameHost;

// False (with `error`) when the game got stuck: no level appeared, a level
// could not be decided or the result screen offered no way on.
bool Autoplay(GameHost& host, ScriptDriver& driver, int levels, std::ostream& out, std::string& error);

}  // namespace app
