#pragma once
// Scratch folders in the system's temporary folder, one per name and test process; each is
// removed when the process ends, so test runs leave nothing behind.
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

inline std::filesystem::path ScratchDir(const std::string& name) {
    struct Made {
        std::vector<std::filesystem::path> dirs;
        ~Made() {
            std::error_code ec;
            for (const auto& dir : dirs) std::filesystem::remove_all(dir, ec);
        }
    };
    static Made made;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("nr-" + name + "-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec); // left by an earlier process of the same number
    made.dirs.push_back(dir);
    return dir;
}
