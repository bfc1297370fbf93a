// screengen <map design.json> <resources folder>
// Writes the front end's scenes and popup templates into the resources folder.
#include "tools/screengen/ScreenGen.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: screengen <map design.json> <resources folder>\n";
        return 2;
    }
    std::vector<std::string> log;
    bool ok = screengen::WriteAll(argv[1], argv[2], log);
    for (const std::string& line : log) (line.rfind("error", 0) == 0 ? std::cerr : std::cout) << line << "\n";
    return ok ? 0 : 1;
}
