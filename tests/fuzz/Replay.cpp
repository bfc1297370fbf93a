// Runs one fuzz harness over stored inputs, each once and in order: the shipped files it is seeded
// from and the corpus kept in tests/fuzz/corpus (inputs grown by long fuzzing runs, and every input
// that once broke a loader). The test suite runs it for each harness, with the sanitizers of its
// build; tools/fuzz.sh is the long, mutating run.
//   nr_fuzz_replay HARNESS LIST   (LIST: a file naming one input a line)
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzHarnesses.inc"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s HARNESS LIST\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1];
    int (*harness)(const uint8_t*, size_t) = nullptr;
    for (const auto& h : HARNESSES)
        if (name == h.name) harness = h.run;
    if (!harness) {
        std::fprintf(stderr, "no harness '%s'\n", name.c_str());
        return 2;
    }
    std::ifstream list(argv[2]);
    if (!list) {
        std::fprintf(stderr, "cannot read the list of inputs %s\n", argv[2]);
        return 2;
    }
    size_t runs = 0;
    for (std::string path; std::getline(list, path);) {
        if (path.empty()) continue;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read input %s\n", path.c_str());
            return 1;
        }
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Named first: a sanitizer's report ends the program, and this says which input it was.
        std::fprintf(stderr, "%s\n", path.c_str());
        harness(bytes.data(), bytes.size());
        ++runs;
    }
    std::printf("%s: %zu inputs replayed\n", name.c_str(), runs);
    return runs > 0 ? 0 : 1;
}
