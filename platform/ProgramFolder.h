#pragma once

#include <filesystem>

namespace plat {

// The folder that holds the running program, for what an install puts beside it (the data
// files, the back end module); empty when the system does not say.
std::filesystem::path ProgramFolder();

}  // namespace plat
