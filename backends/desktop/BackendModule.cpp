#include <dlfcn.h>

#include "backends/desktop/DesktopBackend.h"
#include "platform/ProgramFolder.h"

namespace desk {

namespace {

// The entry point `entryName` of the module `fileName`, or nullptr with `error` set. A
// module once opened stays for the rest of the run.
void* OpenEntry(const char* fileName, const char* entryName, const std::string& what,
                std::string* error) {
    std::filesystem::path folder = plat::ProgramFolder();
    std::string tried;
    for (const std::filesystem::path& candidate :
         {folder / fileName, folder / SPROUTWAR_MODULE_DIR_FROM_PROGRAM / fileName}) {
        if (!std::filesystem::exists(candidate)) {
            tried += " " + candidate.lexically_normal().string();
            continue;
        }
        // Bound at once, so a module that does not match the program fails here, not later.
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            *error = "cannot load the " + what + ": " + dlerror();
            return nullptr;
        }
        void* entry = dlsym(module, entryName);
        if (!entry) *error = candidate.string() + " is not the " + what + ": " + dlerror();
        return entry;
    }
    *error = "the " + what + " is missing (looked for" + tried + ")";
    return nullptr;
}

IBackend* OpenBackend(std::string* error) {
    auto entry = reinterpret_cast<EntryFunction>(
        OpenEntry(SPROUTWAR_BACKEND_MODULE, kEntryName, "window back end", error));
    return entry ? entry() : nullptr;
}

}  // namespace

IBackend* LoadBackend(std::string* error) {
    static std::string failure;
    static IBackend* backend = OpenBackend(&failure);
    if (!backend && error) *error = failure;
    return backend;
}

std::unique_ptr<eng::TextMetrics> LoadTextMetrics(std::string* error) {
    auto entry = reinterpret_cast<TextEntryFunction>(
        OpenEntry(SPROUTWAR_TEXT_MODULE, kTextEntryName, "text measure", error));
    return std::unique_ptr<eng::TextMetrics>(entry ? entry(error) : nullptr);
}

}  // namespace desk
