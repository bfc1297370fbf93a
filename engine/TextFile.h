#pragma once
// A whole file read into a string in one go (sized from the file, not grown through a stream).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace engine {

inline std::optional<std::string> ReadTextFile(const std::string& file) {
    // A folder opens as a file would, but reads nothing and gives a size no memory can hold.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::string text;
    std::streamoff size = in.tellg();
    if (size >= 0) {
        text.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(text.data(), size);
        text.resize(static_cast<size_t>(in.gcount()));
    } else {
        // Not a plain file (a pipe): read to its end.
        in.clear();
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return text;
}

} // namespace engine
