#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/tools/GameContext.h"

namespace sproutwar {

// Opens a web page or a mail link with the desktop's opener ("xdg-open"). Only http(s) and
// mailto links are passed on, as one argument of a program started directly (never through
// a shell), so nothing in a link can run as a command or be read as an option.
class LinkOpener {
  public:
    using Launcher = GameContext::Launcher;

    static bool IsAllowed(const std::string& url);
    // False, with a log line, for a refused link or an opener that could not start.
    static bool Open(const std::string& url);
    // Replaces how the opener is started (headless runs and tests record instead); the
    // launcher is kept in the session's device context.
    static void SetLauncher(Launcher launcher);

  private:
    static bool Spawn(const std::vector<std::string>& arguments);
};

}  // namespace sproutwar
