// levelgen <resources folder> <campaign.json>
// Writes every level's templates and wave data below the resources folder from the chapter design.
#include "tools/levelgen/LevelGen.h"

#include <fstream>
#include <iostream>

// Returns 2 for a wrong argument count, 1 when the design cannot be read or built or something
// fails to write, else 0.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: levelgen <resources folder> <campaign.json>\n";
        return 2;
    }
    std::ifstream in(argv[2]);
    // With exceptions switched off, malformed or empty input comes back as a discarded value,
    // which has to be caught before Build.
    levelgen::Json design = levelgen::Json::parse(in, nullptr, false);
    if (!in || design.is_discarded()) {
        std::cerr << "error: " << argv[2] << " is not a JSON file\n";
        return 1;
    }
    levelgen::Plan plan;
    std::string error;
    if (!levelgen::Build(design, plan, error)) {
        std::cerr << "error: " << error << "\n";
        return 1;
    }
    std::vector<std::string> log;
    bool ok = levelgen::Write(plan, argv[1], log);
    size_t written = 0;
    for (const std::string& line : log) {
        // rfind with position 0 matches at the start of the line only; lines with other beginnings
        // are dropped.
        if (line.rfind("error", 0) == 0) std::cerr << line << "\n";
        else if (line.rfind("wrote", 0) == 0 || line.rfind("removed", 0) == 0) ++written;
    }
    std::cout << plan.templates.size() << " templates and " << plan.waves["waves"].size() << " waves, " << written
              << " files changed\n";
    return ok ? 0 : 1;
}
