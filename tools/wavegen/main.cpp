// wavegen <output folder> <description.json>...
// Writes the wave data files of every description into the output folder (resources/data/DataEnemy).
#include "tools/wavegen/WaveGen.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: wavegen <output folder> <description.json>...\n";
        return 2;
    }
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        std::vector<std::string> log;
        ok = wavegen::GenerateFile(argv[i], argv[1], log) && ok;
        for (const std::string& line : log) (line.rfind("error", 0) == 0 ? std::cerr : std::cout) << line << "\n";
    }
    return ok ? 0 : 1;
}
