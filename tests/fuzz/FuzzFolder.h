#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

// One private folder per fuzzing process, where a target puts its input under the file name
// the game reads, so the input goes through the real loader, file reading included. The
// folder goes when the process ends normally.
inline const std::filesystem::path& FuzzFolder() {
    struct Folder {
        Folder() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "sproutwar-fuzz-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr) std::abort();
            path = pattern;
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };
    static const Folder folder;
    return folder.path;
}

inline std::filesystem::path PutFuzzFile(const char* name, const std::uint8_t* data,
                                         std::size_t size) {
    std::filesystem::path file = FuzzFolder() / name;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0)
        std::abort();
    return file;
}
