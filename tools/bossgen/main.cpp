// bossgen <resources folder> <description.json>
// Writes the boss templates, their animator controllers and art, the pooled boss templates and the
// mini bosses below the resources folder, from the reviewed description. Tunings in
// tuning/ beside the description (exports of the game's boss tuning overlay) are applied to the
// designs of the bosses they tuned.
#include "tools/bossgen/BossGen.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bossgen <resources folder> <description.json>\n";
        return 2;
    }
    bossgen::Json description;
    std::string error;
    if (!bossgen::ReadDescription(argv[2], description, error)) {
        std::cerr << "error: " << error << "\n";
        return 1;
    }
    std::vector<bossgen::Output> files;
    if (!bossgen::Build(description, argv[1], files, error)) {
        std::cerr << "error: " << error << "\n";
        return 1;
    }
    std::vector<std::string> log;
    bool ok = bossgen::Write(files, argv[1], log);
    for (const std::string& line : log) (line.rfind("error", 0) == 0 ? std::cerr : std::cout) << line << "\n";
    std::cout << files.size() << " files, " << log.size() << " changed\n";
    return ok ? 0 : 1;
}
