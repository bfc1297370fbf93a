// Sound files (audio/NAME.wav): read as the game reads a clip, and the samples walked.
#include "FuzzSetup.h"

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("nr-fuzz-audio-" + std::to_string(::getpid()) + ".wav");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    std::vector<int16_t> pcm;
    int channels = 0, frequency = 0;
    if (engine::ReadWavFile(file.string(), pcm, channels, frequency)) {
        // What a clip reports of itself.
        if (channels <= 0 || frequency <= 0 || pcm.size() % static_cast<size_t>(channels) != 0) __builtin_trap();
        int64_t sum = 0;
        for (int16_t s : pcm) sum += s;
        (void)sum;
    }
    std::filesystem::remove(file);
    return 0;
}
