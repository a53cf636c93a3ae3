#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

// A stored value: none (the key is present without a value), a boolean, a whole
// number, a real number or a text.
struct StoreValue {
    using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
    Data data;

    StoreValue() = default;
    StoreValue(std::monostate) {}
    StoreValue(bool b) : data(b) {}
    StoreValue(int i) : data(std::int64_t(i)) {}
    StoreValue(std::int64_t i) : data(i) {}
    StoreValue(double d) : data(d) {}
    StoreValue(const char* s) : data(std::string(s)) {}
    StoreValue(std::string s) : data(std::move(s)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(data); }
    const bool* asBool() const { return std::get_if<bool>(&data); }
    const std::int64_t* asInt() const { return std::get_if<std::int64_t>(&data); }
    const double* asDouble() const { return std::get_if<double>(&data); }
    const std::string* asText() const { return std::get_if<std::string>(&data); }
    bool operator==(const StoreValue&) const = default;
};

// A named key-value store kept as one JSON file; flush() replaces the file atomically.
// Real numbers that are not finite have no JSON form and are written as null (none).
class LocalStore {
public:
    // Store files above this size are not read: no real store comes near it.
    static constexpr std::size_t kMaxFileBytes = std::size_t(1) << 20;

    // What the last load found on disk.
    enum class FileState {
        Absent,    // no file (a store in memory only, too): a first run
        Loaded,    // a readable file
        SetAside,  // a file that could not be used, moved aside (or left, when that failed)
    };

    // An empty path makes a store that lives in memory only and never writes.
    LocalStore(std::string name, std::string path);
    // The store of that name for the run, from the current context's registry.
    static LocalStore& open(std::string_view name);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    bool persistent() const { return !path_.empty(); }
    // True when the file holds what memory holds (loaded from it or flushed since).
    bool onDisk() const { return onDisk_ && !dirty_; }
    FileState fileState() const { return fileState_; }

    bool has(std::string_view key) const;
    // Absent key: nullopt. Present without value: a StoreValue that isNone().
    std::optional<StoreValue> get(std::string_view key) const;
    void set(std::string_view key, StoreValue v);
    void erase(std::string_view key);
    void clear();
    std::vector<std::string> keys() const;
    // Erases every key that `known` refuses, with one log line naming the first few.
    void dropKeysExcept(const std::function<bool(std::string_view)>& known);
    // Whether the last load found a value of a type the store cannot hold (an array, an
    // object) under key: such a key reads as absent.
    bool skipped(std::string_view key) const { return skipped_.contains(key); }
    // One log line for the keys whose values a reader could not use ("read as defaults").
    void reportWrongTypes(const std::vector<std::string>& keys) const;
    // One log line for the keys a reader expected in a file that loads ("read as no value").
    void reportMissing(const std::vector<std::string>& keys) const;

    // Writes the file (an exclusive temp file of mode 0600, fsync, rename, fsync of the
    // folder, which is made 0700 when missing). On failure logs one line, keeps the values
    // and returns false; the next flush retries. A store in memory only returns false.
    bool flush();
    bool dirty() const { return dirty_; }
    // Flushes that failed since the store was made.
    int failedWrites() const { return failedWrites_; }
    // Called after every successful flush (for traces).
    void setFlushObserver(std::function<void(const LocalStore&)> fn) { observer_ = std::move(fn); }

    // Sweeps temp files whose writer has ended, then reads the file, replacing what memory
    // holds. A missing file gives an empty store. A file that cannot be used (not a regular
    // file or a link to one, above kMaxFileBytes, unreadable, not a JSON object) is moved
    // aside to "<file>.corrupt-<UTC time>" and the store opens empty. Keys of other JSON
    // types (arrays, objects) are skipped; their readers report them (see skipped).
    void load();

private:
    void sweepTempFiles() const;
    void setAside(const std::string& why);
    bool failed(const std::string& what);

    std::string name_;
    std::string path_;
    std::map<std::string, StoreValue, std::less<>> values_;
    bool dirty_ = false;
    bool onDisk_ = false;
    FileState fileState_ = FileState::Absent;
    std::set<std::string, std::less<>> skipped_;
    int failedWrites_ = 0;
    std::function<void(const LocalStore&)> observer_;
};

// One store per name for the run, all under one folder.
class StoreRegistry {
public:
    explicit StoreRegistry(std::string dir);
    // The same store for a name all run long; the file is read at the first open. Names
    // are plain (letters, digits, '-', '_', '.', not starting with '.'); any other name
    // is refused with a log line and gets a store in memory only.
    LocalStore& open(std::string_view name);
    static bool isPlainName(std::string_view name);
    // Flushes every store whose file lags behind memory: dirty ones and those never
    // written (a missing or moved-aside file), so every open store exists on disk at
    // exit. Stores in memory only are skipped.
    void flushAll();
    // Failed flushes of every store of the run.
    int failedWrites() const;
    const std::string& dir() const { return dir_; }
    void setFlushObserver(std::function<void(const LocalStore&)> fn);

private:
    std::string dir_;
    std::map<std::string, std::unique_ptr<LocalStore>, std::less<>> stores_;
    std::function<void(const LocalStore&)> observer_;
};

}  // namespace rt
