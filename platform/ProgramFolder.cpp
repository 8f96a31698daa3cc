/*
 * Finds the running program's folder through Linux's /proc/self/exe link, reporting failure
 * without an exception.
 */
#include "platform/ProgramFolder.h"

#include <system_error>

namespace plat {

std::filesystem::path ProgramFolder() {
    std::error_code failed;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::filesystem::path() : program.parent_path();
}

}  // namespace plat
