// The save on disk while the game runs: killed at a moment of play, and its write-ahead log lost
// with it, the game still has what it wrote before its last scene change. Deleting the log after a
// kill once took a save back to where the run had started.
#include "helpers/RunGame.h"

#include "engine/Prefs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The main file alone, as it would be found without its log; nothing when it holds no store yet.
std::optional<int> LevelInMainFile(const fs::path& save, const fs::path& peek) {
    std::error_code ec;
    fs::remove_all(peek, ec);
    fs::create_directories(peek, ec);
    if (!fs::copy_file(save / engine::PrefsStore::FILE_NAME, peek / engine::PrefsStore::FILE_NAME, ec) || ec) return std::nullopt;
    engine::PrefsStore store;
    if (!store.Open(peek.string()) || !store.HasKey("Level")) return std::nullopt;
    return store.GetInt("Level");
}

} // namespace

TEST(SaveSafety, AKillAndALostLogLoseNothingBeforeTheLastSceneChange) {
    const fs::path save = TempDir("killed");
    const fs::path peek = TempDir("killed-peek");
    fs::create_directories(save);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // A window on the off-screen driver plays in real time, as a player's game does.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
        execl(NR_GAME_BINARY, NR_GAME_BINARY, "--seconds", "600", "--log-level", "off", "--save-dir", save.c_str(),
              "--data-dir", NR_SOURCE_DIR "/resources", static_cast<char*>(nullptr));
        _exit(127);
    }
    // A new player's start-up stores the first level, then changes to the tutorial's scene.
    std::optional<int> level;
    for (int tries = 0; tries < 600 && !level; ++tries) {
        usleep(100'000);
        level = LevelInMainFile(save, peek);
    }
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(level) << "the main file never held what the game wrote";
    EXPECT_EQ(*level, 1);

    std::error_code ec;
    fs::remove(save / (std::string(engine::PrefsStore::FILE_NAME) + "-wal"), ec);
    engine::PrefsStore store;
    ASSERT_TRUE(store.Open(save.string()));
    EXPECT_EQ(store.GetInt("Level", -1), 1);
}
