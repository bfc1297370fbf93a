#include "engine/Log.h"
#include "engine/Prefs.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

using engine::PrefsStore;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nr-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        file = (fs::path(dir) / PrefsStore::FILE_NAME).string();
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<fs::path> CorruptCopies() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir)) {
            std::string name = e.path().filename().string();
            if (name.rfind("prefs.sqlite3.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                out.push_back(e.path());
        }
        return out;
    }

    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string dir, file;
};

// Writes a raw SQLite database, bypassing the store, to stand for files from elsewhere.
void WriteDatabase(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(PrefsTest, TypedValuesSurviveReopen) {
    const std::string hostileKey = "a'b\"; DROP TABLE prefs; --";
    {
        PrefsStore store;
        ASSERT_TRUE(store.Open(dir));
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("min", INT32_MIN);
        store.SetInt("max", INT32_MAX);
        store.SetLong("long", INT64_MIN + 7);
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("neg", -123.456f);
        store.SetString("empty", "");
        store.SetString("text", "Xin chào, 世界\nline two");
        store.SetString(hostileKey, "still here");
        store.SetInt("retyped", 5);
        store.Commit();
        store.SetString("retyped", "now a string"); // written by Close
    }
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.GetInt("min"), INT32_MIN);
    EXPECT_EQ(store.GetInt("max"), INT32_MAX);
    EXPECT_EQ(store.GetLong("long"), INT64_MIN + 7);
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store.GetFloat("neg"), -123.456f);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("text"), "Xin chào, 世界\nline two");
    EXPECT_EQ(store.GetString(hostileKey), "still here");
    EXPECT_EQ(store.GetString("retyped"), "now a string");
    EXPECT_EQ(store.GetInt("retyped", -1), -1);
    EXPECT_EQ(store.Count(), 9u);
    EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(PrefsTest, WrongTypeReadsDefault) {
    PrefsStore store;
    store.OpenInMemory();
    store.SetInt("i", 7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "12");
    store.SetLong("l", 9);

    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetLong("i", -1), -1);
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "d"), "d");
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("l", -1), -1);
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetFloat("missing", 4.5f), 4.5f);
    EXPECT_EQ(store.GetString("missing", "x"), "x");
    EXPECT_EQ(store.GetInt("i"), 7);
    EXPECT_EQ(store.GetFloat("f"), 2.5f);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        PrefsStore store;
        ASSERT_TRUE(store.Open(dir));
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        store.Commit();
        store.DeleteKey("b");
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetInt("b", -1), -1);
        store.Commit();
    }
    {
        PrefsStore store;
        ASSERT_TRUE(store.Open(dir));
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_TRUE(store.HasKey("c"));
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        store.SetString("d", "after");
        store.DeleteKey("never-there");
    }
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_EQ(store.GetString("d"), "after");
}

TEST_F(PrefsTest, DumpIsSortedAndTyped) {
    PrefsStore store;
    store.OpenInMemory();
    store.SetString("zeta", "z");
    store.SetFloat("alpha", 0.1f);
    store.SetInt("mid", -3);
    store.SetLong("big", 1LL << 40);
    EXPECT_EQ(store.Dump().dump(), R"({"alpha":0.1,"big":1099511627776,"mid":-3,"zeta":"z"})");
}

TEST_F(PrefsTest, KilledAfterCommitKeepsCommittedKeys) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        PrefsStore store;
        if (!store.Open(dir)) _exit(2);
        for (int i = 0; i < 50; ++i) store.SetInt("key" + std::to_string(i), i * 3);
        store.SetString("name", "pilot");
        store.SetFloat("volume", 0.75f);
        if (!store.Commit()) _exit(3);
        store.SetInt("key7", 999);
        store.SetInt("late", 1);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    PrefsStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_TRUE(CorruptCopies().empty());
    for (int i = 0; i < 50; ++i) {
        if (i == 7) continue;
        EXPECT_EQ(store.GetInt("key" + std::to_string(i), -1), i * 3) << i;
    }
    // The uncommitted frame may or may not be there, but never half of a value.
    EXPECT_TRUE(store.GetInt("key7") == 21 || store.GetInt("key7") == 999);
    EXPECT_EQ(store.GetString("name"), "pilot");
    EXPECT_EQ(store.GetFloat("volume"), 0.75f);
}

// Killed at an arbitrary moment while committing frame after frame: the store reopens whole,
// holds at least every frame the child reported, and each frame's keys agree with each other.
TEST_F(PrefsTest, KilledMidCommitLeavesAConsistentFrame) {
    constexpr int SLOTS = 16;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        PrefsStore store;
        if (!store.Open(dir)) _exit(2);
        for (int frame = 1; frame < 1000000; ++frame) {
            store.SetInt("frame", frame);
            store.SetString("slot" + std::to_string(frame % SLOTS), std::to_string(frame));
            store.SetFloat("half", frame * 0.5f);
            if (!store.Commit()) _exit(3);
            if (write(fds[1], &frame, sizeof frame) != sizeof frame) _exit(4);
        }
        _exit(5);
    }
    close(fds[1]);
    int acked = 0, frame = 0;
    while (acked < 400 && read(fds[0], &frame, sizeof frame) == sizeof frame) acked = frame;
    kill(pid, SIGKILL);
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_GE(acked, 400);

    PrefsStore store;
    ASSERT_TRUE(store.Open(dir));
    EXPECT_TRUE(CorruptCopies().empty());
    int stored = store.GetInt("frame");
    EXPECT_GE(stored, acked);
    EXPECT_EQ(store.GetFloat("half"), stored * 0.5f);
    for (int slot = 0; slot < SLOTS; ++slot) {
        int latest = stored - ((stored - slot) % SLOTS + SLOTS) % SLOTS;
        EXPECT_EQ(store.GetString("slot" + std::to_string(slot)), std::to_string(latest)) << slot;
    }
}

// Rows that are not what their type says are left out, and the log names them.
TEST_F(PrefsTest, UnreadableEntriesAreNamedInTheLog) {
    WriteDatabase(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                        "INSERT INTO prefs VALUES ('Gold', 1, 'lots'), ('Ship', 9, 1), ('Level', 1, 12);");
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    engine::Log::Get().sinks().push_back(sink);
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir));
    engine::Log::Get().sinks().pop_back();
    EXPECT_EQ(store.GetInt("Level"), 12);
    EXPECT_FALSE(store.HasKey("Gold"));
    bool named = false;
    for (const auto& line : sink->last_formatted(64))
        if (line.find("ignored 2 unreadable entries") != std::string::npos && line.find("'Gold'") != std::string::npos &&
            line.find("'Ship'") != std::string::npos)
            named = true;
    EXPECT_TRUE(named);
}

// A run killed after its commits, and the write-ahead log deleted: what the checkpoints copied into
// the main file is there, and the loss of the rest is logged. Deleting the log after a kill once
// took a save back to its first day.
TEST_F(PrefsTest, ALostLogCostsOnlyWhatCameAfterTheLastCheckpoint) {
    constexpr double EVERY = PrefsStore::CHECKPOINT_SECONDS;
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        PrefsStore store;
        if (!store.Open(dir)) _exit(2);
        store.SetInt("Gold", 100000);
        store.EndFrame(0.5);
        store.SetInt("Gold", 89000);
        store.SetString("ship", "bought");
        store.EndFrame(EVERY + 0.5); // the first checkpoint is due
        store.SetInt("Level", 4);
        store.CheckpointAtFrameEnd(); // a scene change
        store.EndFrame(EVERY + 0.6);
        store.SetInt("Gold", 70000);
        store.EndFrame(EVERY + 1); // committed, not yet in the main file
        if (store.GetInt("Gold") != 70000) _exit(3);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    ASSERT_TRUE(fs::exists(file + "-wal"));
    fs::remove(file + "-wal");

    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    engine::Log::Get().sinks().push_back(sink);
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir));
    engine::Log::Get().sinks().pop_back();
    EXPECT_TRUE(CorruptCopies().empty());
    EXPECT_EQ(store.GetInt("Gold"), 89000);
    EXPECT_EQ(store.GetString("ship"), "bought");
    EXPECT_EQ(store.GetInt("Level"), 4);
    bool logged = false;
    for (const auto& line : sink->last_formatted(64))
        if (line.find("[error]") != std::string::npos && line.find("write-ahead log") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
}

// A checkpoint copies everything committed into the main file at once, the frame's changes first.
TEST_F(PrefsTest, ACheckpointLeavesTheMainFileCurrent) {
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir));
    for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    ASSERT_TRUE(store.Checkpoint());
    EXPECT_FALSE(store.HasPendingChanges());
    // The main file alone, copied elsewhere while the store is still open.
    const std::string copy = dir + "/copy";
    fs::create_directories(copy);
    fs::copy_file(file, fs::path(copy) / PrefsStore::FILE_NAME);
    PrefsStore read;
    ASSERT_TRUE(read.Open(copy));
    EXPECT_EQ(read.Count(), 200u);
    EXPECT_EQ(read.GetString("key199"), std::string(100, 'a' + 199 % 26));
    // Nothing new since: the next one has nothing to do.
    EXPECT_TRUE(store.Checkpoint());
}

struct CorruptCase {
    const char* name;
    std::function<void(const std::string& file)> make;
};

TEST_F(PrefsTest, CorruptStoreIsMovedAsideAndAFreshOneStarts) {
    const std::vector<CorruptCase> cases = {
        {"garbage bytes", [](const std::string& f) {
             std::ofstream(f, std::ios::binary) << std::string("\x13\x37 this is not a database at all, not even close \xff\xfe", 50)
                                                << std::string(5000, '\xab');
         }},
        {"empty file", [](const std::string& f) { std::ofstream(f, std::ios::binary).flush(); }},
        {"another program's database", [](const std::string& f) {
             WriteDatabase(f, "CREATE TABLE scores (who TEXT, points INTEGER); INSERT INTO scores VALUES ('x', 1);");
         }},
        {"prefs table with the wrong columns", [](const std::string& f) {
             WriteDatabase(f, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', x'00');");
         }},
        {"damaged page", [](const std::string& f) {
             std::string sql = "BEGIN; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);";
             for (int i = 0; i < 300; ++i)
                 sql += "INSERT INTO prefs VALUES ('key" + std::to_string(i) + "', 3, '" + std::string(100, 'v') + "');";
             WriteDatabase(f, sql + "COMMIT;");
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(4096 * 3 + 8);
             io << std::string(600, '\x5a');
         }},
        {"truncated file", [](const std::string& f) {
             std::string sql = "BEGIN; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);";
             for (int i = 0; i < 300; ++i)
                 sql += "INSERT INTO prefs VALUES ('key" + std::to_string(i) + "', 3, '" + std::string(100, 'v') + "');";
             WriteDatabase(f, sql + "COMMIT;");
             fs::resize_file(f, 4096 * 2 + 100);
         }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(file);
        const std::string original = ReadFile(file);
        auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        engine::Log::Get().sinks().push_back(sink);

        {
            PrefsStore store;
            ASSERT_TRUE(store.Open(dir));
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_EQ(store.Count(), 0u);
            store.SetInt("fresh", 1);
        }
        PrefsStore store;
        ASSERT_TRUE(store.Open(dir));
        EXPECT_EQ(store.GetInt("fresh"), 1);

        auto copies = CorruptCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(ReadFile(copies[0]) == original) << "the moved-aside file must keep the original bytes";

        bool logged = false;
        for (const auto& line : sink->last_formatted(64))
            if (line.find("[error]") != std::string::npos && line.find(copies[0].filename().string()) != std::string::npos) logged = true;
        EXPECT_TRUE(logged);
        engine::Log::Get().sinks().pop_back();
    }
}

TEST_F(PrefsTest, AMissingStoreIsLoggedWhenTheFolderWasUsedBefore) {
    struct Case {
        const char* name;
        std::vector<std::string> files; // in the save folder before the open
        bool logged;
    };
    const std::vector<Case> cases = {
        {"a new folder", {}, false},
        {"an earlier run's log", {engine::Log::PREVIOUS_FILE_NAME}, true},
        {"the store's side files", {std::string(PrefsStore::FILE_NAME) + "-wal", std::string(PrefsStore::FILE_NAME) + "-shm"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& f : c.files) std::ofstream(fs::path(dir) / f) << "kept";
        auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
        engine::Log::Get().sinks().push_back(sink);
        {
            PrefsStore store;
            ASSERT_TRUE(store.Open(dir));
            EXPECT_EQ(store.Count(), 0u);
        }
        bool logged = false;
        for (const auto& line : sink->last_formatted(64))
            if (line.find("[error]") != std::string::npos && line.find("is missing although this folder was used before") != std::string::npos)
                logged = true;
        EXPECT_EQ(logged, c.logged);
        engine::Log::Get().sinks().pop_back();
        // Side files without their store are set aside, not thrown away.
        for (const auto& f : c.files)
            if (f.find("-wal") != std::string::npos) {
                bool kept = false;
                for (const auto& e : fs::directory_iterator(dir))
                    if (e.path().filename().string().find(".corrupt-") != std::string::npos &&
                        e.path().filename().string().ends_with("-wal") && ReadFile(e.path()) == "kept")
                        kept = true;
                EXPECT_TRUE(kept);
            }
    }
}

TEST_F(PrefsTest, UnusableFolderFallsBackToMemory) {
    // A plain file where the save folder should be: no store can be created there.
    std::string blocked = dir + "/blocked";
    std::ofstream(blocked) << "x";
    PrefsStore store;
    EXPECT_FALSE(store.Open(blocked));
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("still", 4);
    EXPECT_EQ(store.GetInt("still"), 4);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(ReadFile(blocked), "x");
}

TEST_F(PrefsTest, FacadeWorksBeforeOpenAndForwardsAfter) {
    engine::Prefs::SetInt("early", 1);
    EXPECT_EQ(engine::Prefs::GetInt("early"), 1);

    ASSERT_TRUE(engine::Prefs::Open(dir));
    EXPECT_FALSE(engine::Prefs::HasKey("early"));
    engine::Prefs::SetString("name", "ace");
    engine::Prefs::SetFloat("sfx", 0.5f);
    engine::Prefs::Commit();
    engine::Prefs::Close();

    ASSERT_TRUE(engine::Prefs::Open(dir));
    EXPECT_EQ(engine::Prefs::GetString("name"), "ace");
    EXPECT_EQ(engine::Prefs::GetFloat("sfx"), 0.5f);
    EXPECT_EQ(engine::Prefs::Dump().size(), 2u);
    engine::Prefs::Close();
}

} // namespace
