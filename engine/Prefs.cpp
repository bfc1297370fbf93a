/*
 * Keeps typed key/value pairs in a map that answers the reads, and mirrors the changes into a
 * SQLite table. Opening runs from Open through OpenFile to LoadAll, which vets the file, fills the
 * map and prepares the two write statements. Setters and deletes touch just the map and a set of
 * dirty keys; Commit later compares the two to decide between writing and deleting a row. With no
 * database handle the same calls work on the map alone. The static functions at the end pass
 * everything to one shared store, made on first use.
 */
#include "engine/Prefs.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Why an open failed decides what happens to the file: a broken one is moved aside, one that
// is merely busy (another copy of the game) is left alone and this run keeps its store in memory.
enum class OpenFailure { None, Corrupt, Unavailable };

// The low byte of an extended code is its primary code: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff is 5,
// SQLITE_BUSY. The codes listed say nothing bad about the file's content; whatever is not listed
// counts as Corrupt, which makes OpenFile move the file aside.
OpenFailure Classify(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_READONLY:
        return OpenFailure::Unavailable;
    default:
        return OpenFailure::Corrupt;
    }
}

// Frees the statement on every return path. Finalizing null does nothing, so a failed prepare
// needs no special case, and no reading statement is left when CloseDb runs after a failed load.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Exact to one second, which is why MoveAside adds a number when a name is already taken.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A float written through its shortest text, so 0.1f dumps as 0.1 and not 0.10000000149011612.
double FloatForJson(float f) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    // The text has no terminating zero, so res.ptr bounds the parsing. d starts as the plain
    // widened value and keeps it if nothing can be parsed.
    double d = f;
    std::from_chars(buf, res.ptr, d);
    return d;
}

} // namespace

PrefsStore::~PrefsStore() { Close(); }

// Closes first, so changes pending in an earlier store go to the old path before path is replaced.
// The checks on leftover files must come before OpenFile, because SQLite creates a missing file
// and the signs of a lost one would then mean nothing. The store counts as open whatever the
// result, so after a failure it goes on in memory.
bool PrefsStore::Open(const std::string& saveDir) {
    Close();
    open = true;
    std::error_code ec;
    fs::create_directories(saveDir, ec);
    path = (fs::path(saveDir) / FILE_NAME).string();

    std::error_code sizeEc;
    bool existed = fs::exists(path, sizeEc);
    if (existed && fs::is_regular_file(path, sizeEc) && fs::file_size(path, sizeEc) == 0 && !sizeEc) {
        // SQLite would take an empty file as an empty store: the player would start afresh unawares.
        MoveAside("the file is empty (0 bytes)");
    } else if (existed && !fs::exists(path + "-wal", sizeEc) && fs::exists(path + "-shm", sizeEc)) {
        // The index of a write-ahead log is left behind by a run that ended without closing the
        // store; the log itself went with what it held since the last checkpoint.
        Log::Error("preferences: the write-ahead log {}-wal is missing; changes since the last checkpoint "
                   "(at most {} s of play) are lost",
                   path, CHECKPOINT_SECONDS);
    } else if (!existed) {
        // The side files of a store, or the log of an earlier run, say a save was expected here.
        std::vector<std::string> signs;
        for (const char* side : {"-wal", "-shm"})
            if (fs::exists(path + side, sizeEc)) signs.push_back(std::string(FILE_NAME) + side);
        if (fs::exists(fs::path(saveDir) / Log::PREVIOUS_FILE_NAME, sizeEc)) signs.push_back(std::string("the log of an earlier run"));
        if (!signs.empty()) {
            std::string found;
            for (const auto& s : signs) found += (found.empty() ? "" : ", ") + s;
            Log::Error("preferences: {} is missing although this folder was used before ({}); starting a fresh store", path, found);
            // A leftover log or index belongs to the lost file, so it is moved off the names the
            // fresh store is about to use.
            if (fs::exists(path + "-wal", sizeEc) || fs::exists(path + "-shm", sizeEc))
                MoveAside("its side files are left without it");
        }
    }

    std::string why;
    return OpenFile(path, why);
}

// Makes at most two attempts: the first on the file as found, the second on a fresh one after the
// found file was moved aside. Only a Corrupt result on the first attempt leads to the second. Each
// failure leaves db null and the view empty, which is the in-memory state.
bool PrefsStore::OpenFile(const std::string& file, std::string& whyNot) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool existed = fs::exists(file);
        OpenFailure failure = OpenFailure::None;
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            // SQLite can fail without giving a handle, when it has no memory for one; the text
            // then comes from the code alone.
            whyNot = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            // Classify alone would call SQLITE_CANTOPEN corrupt in both cases. If the file was
            // there, it is moved aside; if it was not, there is nothing to move and a second
            // attempt would fail the same way.
            failure = (existed && (rc & 0xff) == SQLITE_CANTOPEN) ? OpenFailure::Corrupt : Classify(rc);
            if (!existed && (rc & 0xff) == SQLITE_CANTOPEN) failure = OpenFailure::Unavailable;
        } else {
            // Waits up to 2000 ms for a lock held by another connection before a call gives up
            // with SQLITE_BUSY.
            sqlite3_busy_timeout(db, 2000);
            failure = LoadAll(whyNot) ? OpenFailure::None : OpenFailure::Corrupt;
            if (failure != OpenFailure::None) {
                // LoadAll says only that it failed. The last error on the handle tells a lock or a
                // full disk from bad content, and must be read before CloseDb drops the handle.
                int code = sqlite3_extended_errcode(db);
                if (code != SQLITE_OK && Classify(code) == OpenFailure::Unavailable) failure = OpenFailure::Unavailable;
            }
        }
        if (failure == OpenFailure::None) return true;

        // The file is closed before it is renamed, and the view is emptied because LoadAll may
        // have read some rows before it failed.
        CloseDb();
        view.clear();
        if (failure == OpenFailure::Unavailable || attempt == 1) {
            Log::Error("preferences: cannot use {} ({}); keeping preferences in memory for this run", file, whyNot);
            return false;
        }
        MoveAside(whyNot);
        // Still there means the rename failed, and the second attempt would only meet the same
        // file again.
        if (fs::exists(file)) {
            Log::Error("preferences: could not move {} aside; keeping preferences in memory for this run", file);
            return false;
        }
    }
    return false;
}

// Checks run from general to specific: integrity, tables, columns. Only then is the journal mode
// changed, the table made if missing, the rows read and the write statements prepared. On false,
// whyNot holds the reason and the caller must call CloseDb.
bool PrefsStore::LoadAll(std::string& whyNot) {
    auto exec = [&](const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            whyNot = std::string(sql) + ": " + (err ? err : sqlite3_errmsg(db));
            sqlite3_free(err);
            return false;
        }
        return true;
    };
    // Runs a one-column query; false on any error.
    auto rows = [&](const char* sql, std::vector<std::string>& out) {
        Statement s;
        if (sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr) != SQLITE_OK) {
            whyNot = std::string(sql) + ": " + sqlite3_errmsg(db);
            return false;
        }
        int rc;
        while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(s.stmt, 0);
            out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        if (rc != SQLITE_DONE) {
            whyNot = std::string(sql) + ": " + sqlite3_errmsg(db);
            return false;
        }
        return true;
    };

    // Only reads until the file is known to be ours, so a rejected file is moved aside untouched.
    std::vector<std::string> result;
    // The argument stops the check after three problems; a sound database answers with the single
    // row "ok".
    if (!rows("PRAGMA integrity_check(3)", result)) return false;
    if (result.empty() || result[0] != "ok") {
        whyNot = "integrity check failed: " + (result.empty() ? std::string("no answer") : result[0]);
        // Keeps the reason on one log line of bounded length.
        std::replace(whyNot.begin(), whyNot.end(), '\n', ' ');
        if (whyNot.size() > 300) whyNot.resize(300);
        return false;
    }

    std::vector<std::string> tables;
    if (!rows("SELECT name FROM sqlite_master WHERE type='table'", tables)) return false;
    bool hasPrefs = std::find(tables.begin(), tables.end(), "prefs") != tables.end();
    // A new file has no tables at all and passes; its table is made further down. A file with
    // tables but no prefs belongs to something else and is refused.
    if (!hasPrefs) {
        if (!tables.empty()) {
            whyNot = "not a preferences store (it holds other tables)";
            return false;
        }
    } else {
        Statement info;
        if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &info.stmt, nullptr) != SQLITE_OK) {
            whyNot = sqlite3_errmsg(db);
            return false;
        }
        std::set<std::string> columns;
        bool keyIsPrimary = false;
        // Column 1 of each answer is the column's name and column 5 its place in the primary key,
        // counted from 1, with 0 for none. The key must be primary because INSERT OR REPLACE in
        // Commit relies on it to find the old row. Comparing sets makes the order of the columns
        // irrelevant.
        while (sqlite3_step(info.stmt) == SQLITE_ROW) {
            std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info.stmt, 1));
            if (name == "key" && sqlite3_column_int(info.stmt, 5) == 1) keyIsPrimary = true;
            columns.insert(name);
        }
        if (columns != std::set<std::string>{"key", "type", "value"} || !keyIsPrimary) {
            whyNot = "the prefs table has the wrong columns";
            return false;
        }
    }

    result.clear();
    if (!rows("PRAGMA journal_mode=WAL", result)) return false;
    if (result.empty() || result[0] != "wal") {
        whyNot = "the store cannot use write-ahead logging";
        return false;
    }
    // This setting belongs to the connection and is not kept in the file, so it is set at every
    // open.
    if (!exec("PRAGMA synchronous=NORMAL")) return false;
    // The value column has no declared type, so SQLite keeps each value in the storage class it
    // was bound with; the reading loop below checks that class against the type number.
    if (!hasPrefs && !exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")) return false;

    Statement select;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select.stmt, nullptr) != SQLITE_OK) {
        whyNot = sqlite3_errmsg(db);
        return false;
    }
    std::vector<std::string> skipped;
    int rc;
    while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
        // The byte count is asked for after the text, as SQLite wants, and keeps keys with zero
        // bytes inside whole.
        std::string key(keyText ? keyText : "", sqlite3_column_bytes(select.stmt, 0));
        int type = sqlite3_column_int(select.stmt, 1);
        int storage = sqlite3_column_type(select.stmt, 2);
        // In each case continue accepts the row, while break drops through to the skipped list, as
        // does a type number with no case. A row of type Int holding 3000000000 is beyond int32_t
        // and is skipped. Skipped rows stay in the table until their key is set or deleted, or
        // everything is.
        switch (static_cast<PrefType>(type)) {
        case PrefType::Int: {
            sqlite3_int64 v = sqlite3_column_int64(select.stmt, 2);
            if (storage == SQLITE_INTEGER && v >= INT32_MIN && v <= INT32_MAX) { view[key] = static_cast<int32_t>(v); continue; }
            break;
        }
        case PrefType::Long:
            if (storage == SQLITE_INTEGER) { view[key] = static_cast<int64_t>(sqlite3_column_int64(select.stmt, 2)); continue; }
            break;
        case PrefType::Float:
            if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) { view[key] = static_cast<float>(sqlite3_column_double(select.stmt, 2)); continue; }
            break;
        case PrefType::String:
            if (storage == SQLITE_TEXT) {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 2));
                view[key] = std::string(text ? text : "", sqlite3_column_bytes(select.stmt, 2));
                continue;
            }
            break;
        }
        skipped.push_back(key);
    }
    // The loop also ends on an error; without this check a partly read store would pass for a
    // complete one.
    if (rc != SQLITE_DONE) {
        whyNot = std::string("reading the store: ") + sqlite3_errmsg(db);
        return false;
    }
    if (!skipped.empty()) {
        // Named, so a damaged save tells which progress it lost; a long list is cut short.
        constexpr size_t NAMED = 20;
        std::string keys;
        // Two keys a and b give 'a', 'b'; with 23 skipped, 20 are named and " and 3 more" follows.
        for (size_t i = 0; i < skipped.size() && i < NAMED; ++i) keys += (i ? ", '" : "'") + skipped[i] + "'";
        if (skipped.size() > NAMED) keys += " and " + std::to_string(skipped.size() - NAMED) + " more";
        Log::Warn("preferences: ignored {} unreadable entries in {}: {}", skipped.size(), path, keys);
    }

    // Prepared once here and reused for each key by Commit; CloseDb frees them. This has to follow
    // the creation of the table, as preparing against a missing table fails.
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1, &upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) != SQLITE_OK) {
        whyNot = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

// Renames the store and its side files under one common stem, so the set still belongs together.
// Call it only while the database is closed.
void PrefsStore::MoveAside(const std::string& why) {
    std::string stamp = UtcStamp();
    std::string target = path + ".corrupt-" + stamp;
    // A second move within the same second finds the name taken and gets -1, then -2, and so on.
    for (int n = 1; fs::exists(target); ++n) target = path + ".corrupt-" + stamp + "-" + std::to_string(n);
    std::error_code ec;
    if (fs::exists(path, ec)) {
        Log::Error("preferences: {} is unreadable ({}); moved to {} and starting a fresh store", path, why, target);
        fs::rename(path, target, ec);
        if (ec) Log::Error("preferences: moving {} aside failed: {}", path, ec.message());
    } else {
        Log::Error("preferences: the side files of {} are moved to {}* ({})", path, target, why);
    }
    for (const char* side : {"-wal", "-shm"}) {
        if (fs::exists(path + side)) {
            std::error_code sideEc;
            fs::rename(path + side, target + side, sideEc);
            // A side file that cannot be moved is deleted, so it is not found beside a fresh store
            // of the same name.
            if (sideEc) fs::remove(path + side, sideEc);
        }
    }
}

// Statements go first, because sqlite3_close refuses to close while one is left. Works on a
// half-opened store and when called twice, since null statements are ignored and all three
// pointers are reset.
void PrefsStore::CloseDb() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    upsert = remove = nullptr;
    if (db) sqlite3_close(db);
    db = nullptr;
}

// With db null, Commit only drops the change marks and the view is the whole store.
void PrefsStore::OpenInMemory() {
    Close();
    open = true;
    path.clear();
}

// Commit comes first because it needs the handle, the statements and the view that the next lines
// take away. No Checkpoint is called: SQLite itself copies the log into the main file when the
// last connection closes.
void PrefsStore::Close() {
    if (!open) return;
    Commit();
    CloseDb();
    view.clear();
    dirty.clear();
    deleteAll = false;
    uncheckpointed = false;
    checkpointDue = false;
    checkpointedAt = 0;
    open = false;
}

// The stored type must match exactly, here and in the other getters: after SetLong("n", 5),
// GetInt("n", 1) returns 1 although HasKey("n") is true.
int32_t PrefsStore::GetInt(const std::string& key, int32_t defaultValue) const {
    auto it = view.find(key);
    if (it == view.end()) return defaultValue;
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

int64_t PrefsStore::GetLong(const std::string& key, int64_t defaultValue) const {
    auto it = view.find(key);
    if (it == view.end()) return defaultValue;
    const int64_t* v = std::get_if<int64_t>(&it->second);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = view.find(key);
    if (it == view.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = view.find(key);
    if (it == view.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

// The value's type picks the variant's alternative, so setting a key with another type replaces
// its type too. Only the key is marked, so a key set several times in a frame is written once,
// with its last value.
template <typename T> void PrefsStore::Set(const std::string& key, T value) {
    view[key] = Value(std::move(value));
    dirty.insert(key);
}

void PrefsStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }
void PrefsStore::SetLong(const std::string& key, int64_t value) { Set(key, value); }
void PrefsStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PrefsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool PrefsStore::HasKey(const std::string& key) const { return view.count(key) != 0; }

// A dirty key that is absent from the view is what Commit takes as a deletion, so the mark is
// needed as much as the erase.
void PrefsStore::DeleteKey(const std::string& key) {
    view.erase(key);
    dirty.insert(key);
}

// Earlier marks are dropped because the whole table is emptied. Keys set afterwards are marked
// anew and written after that: DeleteAll followed by SetInt("b", 1) commits as DELETE FROM prefs,
// then the row b.
void PrefsStore::DeleteAll() {
    view.clear();
    dirty.clear();
    deleteAll = true;
}

// The marks are cleared only once COMMIT has succeeded, so after a failure the next call writes
// the same changes again, with whatever was added since.
bool PrefsStore::Commit() {
    if (!HasPendingChanges()) return true;
    // Nothing to write to, but the marks must still go, or they would pile up for the whole run.
    if (db == nullptr) {
        dirty.clear();
        deleteAll = false;
        return true;
    }
    std::string failedAt;
    auto step = [&](sqlite3_stmt* stmt, const std::string& key) {
        int rc = sqlite3_step(stmt);
        // Done on failure as well: a statement must be reset before it can be bound again, and its
        // bindings point at strings it does not own.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) {
            failedAt = key;
            return false;
        }
        return true;
    };
    auto exec = [&](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };

    // IMMEDIATE takes the write lock at once, so a competing writer is met here, before any row is
    // changed.
    bool ok = exec("BEGIN IMMEDIATE");
    if (ok && deleteAll) ok = exec("DELETE FROM prefs");
    for (auto it = dirty.begin(); ok && it != dirty.end(); ++it) {
        const std::string& key = *it;
        auto found = view.find(key);
        if (found == view.end()) {
            // SQLITE_STATIC means SQLite makes no copy, so the bytes must stay put until the step
            // is done. They do: the key lives in dirty and the value in view, and neither changes
            // during the loop.
            sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            ok = step(remove, key);
            continue;
        }
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const Value& value = found->second;
        // The type number must agree with the way the value is bound, since LoadAll rejects a row
        // where the two do not match.
        if (auto* i = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int(upsert, 2, static_cast<int>(PrefType::Int));
            sqlite3_bind_int(upsert, 3, *i);
        } else if (auto* l = std::get_if<int64_t>(&value)) {
            sqlite3_bind_int(upsert, 2, static_cast<int>(PrefType::Long));
            sqlite3_bind_int64(upsert, 3, *l);
        } else if (auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(upsert, 2, static_cast<int>(PrefType::Float));
            // Widening a float to double is exact, so the cast in LoadAll gives back the same
            // float.
            sqlite3_bind_double(upsert, 3, *f);
        } else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_int(upsert, 2, static_cast<int>(PrefType::String));
            sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        ok = step(upsert, key);
    }
    if (ok) ok = exec("COMMIT");
    if (!ok) {
        // Same text every frame while the fault lasts, so the log gets it once.
        Log::ErrorOnce("preferences: saving to " + path + " failed: " + sqlite3_errmsg(db) + "; will retry");
        // Autocommit is off only while a transaction is open; a failed BEGIN, or an error on which
        // SQLite rolled back itself, leaves nothing to undo. The rollback comes after the log line
        // because it would replace the error text.
        if (!sqlite3_get_autocommit(db)) exec("ROLLBACK");
        return false;
    }
    dirty.clear();
    deleteAll = false;
    uncheckpointed = true;
    return true;
}

bool PrefsStore::Checkpoint() {
    if (!Commit()) return false;
    if (db == nullptr || !uncheckpointed) return true;
    int logFrames = 0, copied = 0;
    // Passive: a reader elsewhere only leaves the rest for the next checkpoint, it never stalls a frame.
    int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
    if (rc != SQLITE_OK) {
        Log::ErrorOnce("preferences: bringing " + path + " up to date failed: " + sqlite3_errmsg(db) + "; will retry");
        return false;
    }
    // With 12 frames in the log and 9 copied the flag stays set and the next checkpoint goes on;
    // with 12 of 12 it is cleared.
    uncheckpointed = copied < logFrames;
    return true;
}

// Commits on every call and checkpoints on some: starting from 0, a call at 4.9 only commits, one
// at 5.0 also checkpoints, and the next timed one is due at 10.0.
void PrefsStore::EndFrame(double now) {
    Commit();
    // If the last checkpoint was at 40 and the clock now reads 0.1, the wait would otherwise last
    // until 45.
    if (now < checkpointedAt) checkpointedAt = now; // the clock started again
    if (!checkpointDue && now - checkpointedAt < CHECKPOINT_SECONDS) return;
    checkpointDue = false;
    // Set before the attempt and whatever its result, so a failed or partial checkpoint is tried
    // again after the usual interval and not on every frame.
    checkpointedAt = now;
    Checkpoint();
}

// Sorts pointers to the entries, which spares copying the values and holds because the view does
// not change meanwhile. The ordered JSON type keeps insertion order, so the sort decides the
// output; it compares bytes, putting "B" before "a".
nlohmann::ordered_json PrefsStore::Dump() const {
    std::vector<const std::pair<const std::string, Value>*> entries;
    entries.reserve(view.size());
    for (const auto& entry : view) entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto* entry : entries) {
        const Value& v = entry->second;
        if (auto* i = std::get_if<int32_t>(&v)) out[entry->first] = *i;
        else if (auto* l = std::get_if<int64_t>(&v)) out[entry->first] = *l;
        else if (auto* f = std::get_if<float>(&v)) out[entry->first] = FloatForJson(*f);
        else out[entry->first] = std::get<std::string>(v);
    }
    return out;
}

// ---- the game's facade ----

namespace {
EngineState<std::unique_ptr<PrefsStore>> store;

std::unique_ptr<PrefsStore>& Current() { return store.get(); }
} // namespace

// Reuses the store object if there is one. Opening closes it first, so values set earlier in an
// in-memory store are not carried into the file.
bool Prefs::Open(const std::string& saveDir) {
    auto& current = Current();
    if (!current) current = std::make_unique<PrefsStore>();
    return current->Open(saveDir);
}

void Prefs::OpenInMemory() {
    auto& current = Current();
    if (!current) current = std::make_unique<PrefsStore>();
    current->OpenInMemory();
}

// Avoids Store(), which would make and open an in-memory store just to close it. The object itself
// stays, closed, and can be opened again.
void Prefs::Close() {
    if (auto& current = Current()) current->Close();
}

void Prefs::EndFrame() { Store().EndFrame(Time::unscaledTimeAsDouble()); }

// Tests IsOpen and not IsPersistent: a store whose file could not be opened still counts as open,
// and opening it again here would empty it on every call.
PrefsStore& Prefs::Store() {
    auto& current = Current();
    if (!current) current = std::make_unique<PrefsStore>();
    if (!current->IsOpen()) {
        Log::WarnOnce("preferences used before the store was opened; keeping them in memory");
        current->OpenInMemory();
    }
    return *current;
}

} // namespace engine
