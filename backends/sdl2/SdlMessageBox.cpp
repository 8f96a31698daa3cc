/*
 * Shows the text in SDL's simple error box without a parent window; SDL's 0 for success becomes
 * true.
 */
#include "backends/sdl2/SdlMessageBox.h"

#include <SDL.h>

namespace sdlb {

bool ShowErrorMessageBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(),
                                    nullptr) == 0;
}

}  // namespace sdlb
