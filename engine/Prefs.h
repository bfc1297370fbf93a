#pragma once
// The player's preferences: typed key/value pairs kept in SQLite (WAL, synchronous=NORMAL).
// Reads come from an in-memory view loaded at open; writes change the view and mark the key
// dirty, and Commit() (end of every frame, and at quit) writes the dirty keys in one
// transaction, so a crash loses at most the current frame and never tears the store. Commits go
// to the write-ahead log ("-wal") first; Checkpoint() (every scene change, and every few seconds
// of play) brings the main file up to date, so a log lost after a crash costs at most those seconds.
// Game thread only: nothing here locks.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Stored in the table's type column; the numbers are part of the file format.
enum class PrefType : int { Int = 1, Float = 2, String = 3, Long = 4 };

class PrefsStore {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite3";

    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens (creating the folder and file when needed) saveDir/prefs.sqlite3. A corrupt or
    // foreign file is moved aside as prefs.sqlite3.corrupt-<timestamp> and a fresh store
    // started. Returns false only when no file store could be had at all; the store then
    // keeps working in memory for this run.
    bool Open(const std::string& saveDir);
    // A store that lives only in memory (tests, headless runs without a save folder).
    void OpenInMemory();
    // Commits pending changes and closes the file; the view is emptied.
    void Close();
    bool IsOpen() const { return open; }
    // True when backed by a file (false for in-memory stores and for failed opens).
    bool IsPersistent() const { return db != nullptr; }
    const std::string& Path() const { return path; }

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    int64_t GetLong(const std::string& key, int64_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int32_t value);
    void SetLong(const std::string& key, int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last commit in one transaction; nothing to do is cheap.
    // A failed write is logged and kept pending for the next commit. Returns false on failure.
    bool Commit();
    bool Flush() { return Commit(); }
    bool HasPendingChanges() const { return deleteAll || !dirty.empty(); }
    // Commits, then copies every committed change from the write-ahead log into the main file.
    // Never waits for another copy of the game reading the file: what it could not copy is tried
    // again next time. Cheap when nothing was committed since. Returns false on failure (logged).
    bool Checkpoint();
    // Commits, and checkpoints when CHECKPOINT_SECONDS have passed since the last checkpoint
    // (`now` in seconds of play) or one was asked for.
    void EndFrame(double now);
    // The next EndFrame checkpoints (a scene change), so a frame is still written in one commit.
    void CheckpointAtFrameEnd() { checkpointDue = true; }
    static constexpr double CHECKPOINT_SECONDS = 5;

    // All keys sorted by key: ints and floats as numbers, strings as strings.
    nlohmann::ordered_json Dump() const;
    size_t Count() const { return view.size(); }

private:
    using Value = std::variant<int32_t, float, std::string, int64_t>;

    bool OpenFile(const std::string& file, std::string& whyNot);
    bool LoadAll(std::string& whyNot);
    void MoveAside(const std::string& why);
    void CloseDb();
    template <typename T> void Set(const std::string& key, T value);

    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    bool open = false;
    std::string path;
    std::unordered_map<std::string, Value> view;
    std::unordered_set<std::string> dirty;
    bool deleteAll = false;
    // Commits the main file does not hold yet, and when the last checkpoint was made.
    bool uncheckpointed = false;
    bool checkpointDue = false;
    double checkpointedAt = 0;
};

// The game's store: one open PrefsStore behind static calls. Calls before Open() work on an
// in-memory store (with a warning), so early start-up code never crashes.
class Prefs {
public:
    static bool Open(const std::string& saveDir);
    static void OpenInMemory();
    static void Close();
    static PrefsStore& Store();

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static int64_t GetLong(const std::string& key, int64_t defaultValue = 0) { return Store().GetLong(key, defaultValue); }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") { return Store().GetString(key, defaultValue); }
    static void SetInt(const std::string& key, int32_t value) { Store().SetInt(key, value); }
    static void SetLong(const std::string& key, int64_t value) { Store().SetLong(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Flush() { return Store().Flush(); }
    static bool Commit() { return Store().Commit(); }
    static bool Checkpoint() { return Store().Checkpoint(); }
    static void CheckpointAtFrameEnd() { Store().CheckpointAtFrameEnd(); }
    // The end of a frame: commits, and keeps the main file at most a few seconds of play behind.
    static void EndFrame();
    static nlohmann::ordered_json Dump() { return Store().Dump(); }
};

} // namespace engine
