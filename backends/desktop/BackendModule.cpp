#include <dlfcn.h>

#include <vector>

#include "backends/desktop/DesktopBackend.h"
#include "platform/ProgramFolder.h"

namespace desk {

namespace {

std::vector<std::filesystem::path> Candidates() {
    std::filesystem::path folder = plat::ProgramFolder();
    return {folder / SPROUTWAR_BACKEND_MODULE, folder / SPROUTWAR_BACKEND_INSTALLED};
}

IBackend* Open(std::string* error) {
    std::string tried;
    for (const std::filesystem::path& candidate : Candidates()) {
        if (!std::filesystem::exists(candidate)) {
            tried += " " + candidate.string();
            continue;
        }
        // Bound at once, so a module that does not match the program fails here, not later.
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            *error = std::string("cannot load the window back end: ") + dlerror();
            return nullptr;
        }
        auto entry = reinterpret_cast<EntryFunction>(dlsym(module, kEntryName));
        if (!entry) {
            *error = candidate.string() + " is not the window back end: " + dlerror();
            return nullptr;
        }
        return entry();
    }
    *error = "the window back end is missing (looked for" + tried + ")";
    return nullptr;
}

}  // namespace

IBackend* LoadBackend(std::string* error) {
    static std::string failure;
    static IBackend* backend = Open(&failure);
    if (!backend && error) *error = failure;
    return backend;
}

}  // namespace desk
