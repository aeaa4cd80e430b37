#pragma once
// The script commands for menus:
//   type TARGET TEXT  focuses the input field TARGET with a tap, clears it as a
//                     player would (backspace), types TEXT and presses Enter
//   reveal TARGET     drags the scroll view around TARGET with the finger until
//                     TARGET lies wholly inside its viewport
// Each fails, with `error` saying why, when it cannot be carried out.
#include <string>

namespace app {

class GameHost;

bool TypeInto(GameHost& host, const std::string& target, const std::string& text, std::string& error);
bool Reveal(GameHost& host, const std::string& target, std::string& error);

}  // namespace app
