// Writes the game's icon as a PNG for the install: sproutwar-icon ASSETS_DIR FILE PIXELS.

#include <charconv>
#include <iostream>
#include <string>

#include "apps/sproutwar/AppIcon.h"
#include "backends/sdl2/ImageWriter.h"
#include "engine/Sprite.h"
#include "platform/AtomicFile.h"

// Exits with 2 for a usage mistake and 1 when a file cannot be read or written.
int main(int argc, char** argv) {
    int pixels = 0;
    // With a wrong argument count the size stays empty, so argv[3] is not touched and from_chars
    // merely reports an error on the empty range.
    std::string size = argc == 4 ? argv[3] : "";
    auto [end, failed] = std::from_chars(size.data(), size.data() + size.size(), pixels);
    // The whole argument must be a positive number: "64px" parses as 64 but leaves `end` short of
    // the end.
    if (argc != 4 || failed != std::errc{} || end != size.data() + size.size() || pixels <= 0) {
        std::cerr << "usage: sproutwar-icon ASSETS_DIR FILE PIXELS\n";
        return 2;
    }
    std::filesystem::path recipes = std::filesystem::path(argv[1]) / "sprites.json";
    auto text = plat::ReadFileBytes(recipes);
    if (!text) {
        std::cerr << "sproutwar-icon: cannot read " << recipes << "\n";
        return 1;
    }
    eng::RecipeBook::Instance().LoadShapeRecipes(*text);
    eng::DrawList icon;
    DrawAppIcon(icon);
    std::string error;
    if (!sdlb::WriteImage(icon, kAppIconArea, pixels, pixels, argv[2], &error)) {
        std::cerr << "sproutwar-icon: " << error << "\n";
        return 1;
    }
    return 0;
}
