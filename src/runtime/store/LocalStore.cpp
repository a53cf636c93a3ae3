/*
 * Holds named sets of values in memory and mirrors each one to its own JSON file.
 * StoreRegistry::open makes a store once per name and loads it; reads and edits then touch only
 * memory, while dirty_ and onDisk_ record whether the file lags behind. flush writes the whole set
 * to a temp file, syncs it, renames it over the store file and syncs the folder, so that a crash
 * leaves either the old content or the new. load reads the file back, and moves one it cannot use
 * aside before starting empty. Failed writes are logged and counted, and the values stay in
 * memory.
 */
#include "runtime/store/LocalStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/core/Context.h"
#include "runtime/core/Files.h"
#include "runtime/core/Log.h"

namespace rt {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

std::string errnoText(int err) { return std::strerror(err); }

// write may take only part of the data or be interrupted by a signal, so the loop goes on from
// where it stopped. On false, errno still holds the cause, which flush reads next.
bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Directory entries must reach the disk too, or a crash can forget the rename.
bool syncFolder(const std::string& dir, int& err) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    // Some file systems cannot sync a folder (EINVAL); the rename itself is done.
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    // Taken before close, which may change errno. It means something only when ok is false.
    err = errno;
    ::close(fd);
    return ok;
}

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// lstat does not follow links, so a dangling link counts as a taken name; setAside's rename would
// otherwise replace it.
bool exists(const std::string& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}

// Temp files are "<file>.tmp-<pid>-<serial>"; older builds wrote "<file>.tmp-<pid>". The
// writer's pid, when `name` is one of the temp files of the store file `file`.
std::optional<pid_t> tempWriter(const std::string& file, std::string_view name) {
    const std::string prefix = file + ".tmp-";
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    // For the file "a.json", "a.json.tmp-412-7" gives pid "412" and serial "7", and
    // "a.json.tmp-412" gives the serial "0". A trailing dash, as in "a.json.tmp-412-", leaves the
    // serial empty and is turned down below.
    std::string_view rest = name.substr(prefix.size());
    std::string_view pid = rest.substr(0, rest.find('-'));
    std::string_view serial = pid.size() < rest.size() ? rest.substr(pid.size() + 1) : std::string_view("0");
    auto digits = [](std::string_view d) { return !d.empty() && d.find_first_not_of("0123456789") == d.npos; };
    // At most nine digits, so the largest pid is 999999999 and neither stol nor the cast to a
    // 32-bit pid_t can overflow.
    if (!digits(pid) || !digits(serial) || pid.size() > 9) return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

// Names a handful of a list for a log line.
std::string firstFew(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size() && i < 5; ++i) out += (i ? ", \"" : "\"") + names[i] + "\"";
    if (names.size() > 5) out += ", ...";
    return out;
}

// Shared by all stores of the process, so two flushes do not pick the same temp name even when
// their store is the same.
std::atomic<unsigned> g_tempSerial{0};

// Test hook: "<n>:before" or "<n>:after" in LF_TEST_KILL_AT_RENAME ends the process with
// SIGKILL at the n-th store rename since the store registry was made.
struct KillAtRename {
    // 0 means disarmed: killAtRename returns at once and counts nothing.
    long at = 0;
    bool before = false;
    long renames = 0;
};
KillAtRename g_killAt;

void armKillAtRename() {
    // Starts the count again for each new registry, and leaves the hook disarmed if the variable
    // is unset or malformed.
    g_killAt = {};
    const char* v = std::getenv("LF_TEST_KILL_AT_RENAME");
    if (!v || !*v) return;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    // Without leading digits strtol leaves n at 0, which the check below turns down.
    const std::string_view when = *end == ':' ? std::string_view(end + 1) : std::string_view();
    if (n <= 0 || (when != "before" && when != "after")) {
        Log::error("LF_TEST_KILL_AT_RENAME: expected <n>:before or <n>:after, got \"" + std::string(v) + "\"");
        return;
    }
    g_killAt.at = n;
    g_killAt.before = when == "before";
}

// flush calls this on both sides of its rename, and only the first call counts, so both see the
// same number. With "2:after", the second flush raises renames to 2 and passes, then ends the
// process in the later call, once the folder sync has been tried.
void killAtRename(bool before) {
    if (g_killAt.at <= 0) return;
    if (before) ++g_killAt.renames;
    if (g_killAt.renames == g_killAt.at && g_killAt.before == before) ::raise(SIGKILL);
}

// Whether a JSON number is too large for a double (one too small reads as 0).
bool overflowsDouble(std::string_view t) {
    double d = 0;
    // from_chars reports the same error for a number too large and one too small. The rest tells
    // them apart by the power of ten of the first nonzero digit.
    if (std::from_chars(t.data(), t.data() + t.size(), d).ec != std::errc::result_out_of_range) return false;
    const std::size_t e = t.find_first_of("eE");
    const std::string_view mantissa = t.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view x = t.substr(e + 1);
        // from_chars takes no leading '+' for an integer, but a JSON exponent may have one.
        if (!x.empty() && x.front() == '+') x.remove_prefix(1);
        if (std::from_chars(x.data(), x.data() + x.size(), exponent).ec == std::errc::result_out_of_range)
            exponent = !x.empty() && x.front() == '-' ? -1 : 1;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    // The power of ten of the first significant digit.
    const long order = first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
    // "123.4e400" has point 3 and first 0, so order is 2 and the sum 402: too large. "0.001e-400"
    // has point 1 and first 4, so order is -3 and the sum -403: too small.
    return order + exponent > 0;
}

// A number too large for a double makes the parser give up on the whole text. Each such
// number outside a text becomes an empty array, which the load skips as a value of the wrong
// type, so that the rest of the file is kept.
std::string withoutOverflowingNumbers(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inText = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inText) {
            out += c;
            // The character after a backslash is copied along with it, so an escaped quote does
            // not end the text.
            if (c == '\\' && i + 1 < text.size()) out += text[++i];
            else if (c == '"') inText = false;
            ++i;
            continue;
        }
        if (c == '"') inText = true;
        if (c != '-' && (c < '0' || c > '9')) {
            out += c;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && std::string_view("0123456789+-.eE").find(text[end]) != std::string_view::npos) ++end;
        // {"a":1e999,"b":2} becomes {"a":[],"b":2}. Other numbers are copied unchanged, and load
        // relies on that: equal output means nothing overflowed.
        if (overflowsDouble(std::string_view(text).substr(i, end - i))) out += "[]";
        else out.append(text, i, end - i);
        i = end;
    }
    return out;
}

std::optional<StoreValue> fromJson(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return StoreValue{};
        case json::value_t::boolean: return StoreValue(v.get<bool>());
        case json::value_t::number_integer: return StoreValue(v.get<std::int64_t>());
        case json::value_t::number_unsigned: {
            auto u = v.get<std::uint64_t>();
            // The parser gives whole numbers without a minus sign as unsigned. One above the
            // signed range, such as 9223372036854775808, is turned down rather than wrapped to a
            // negative value; load then lists its key as skipped.
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
            return StoreValue(static_cast<std::int64_t>(u));
        }
        case json::value_t::number_float: return StoreValue(v.get<double>());
        case json::value_t::string: return StoreValue(v.get<std::string>());
        default: return std::nullopt;
    }
}

json toJson(const StoreValue& v) {
    return std::visit(
        [](const auto& x) -> json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
            else return x;
        },
        v.data);
}

}  // namespace

// Only records the name and path; the values come in with load, which StoreRegistry::open calls.
LocalStore::LocalStore(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

LocalStore& LocalStore::open(std::string_view name) { return ctx().stores().open(name); }

bool LocalStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<StoreValue> LocalStore::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void LocalStore::set(std::string_view key, StoreValue v) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Setting an equal value leaves the store clean, so flushAll need not rewrite the file.
        // The type counts too: a whole 1 and a real 1.0 differ, and replacing one with the other
        // marks the store dirty.
        if (it->second == v) return;
        it->second = std::move(v);
    } else {
        values_.emplace(std::string(key), std::move(v));
    }
    dirty_ = true;
}

void LocalStore::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void LocalStore::clear() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// Copies the keys in the map's sorted order, so the caller may edit the store while walking the
// list.
std::vector<std::string> LocalStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

void LocalStore::sweepTempFiles() const {
    const fs::path file(path_);
    std::error_code ec;
    // The error_code forms do not throw: a folder that does not exist yet, as on a first run, just
    // ends the loop.
    fs::directory_iterator it(file.parent_path(), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Signal 0 delivers nothing and only tests whether the process exists. Any error but
        // ESRCH, such as EPERM for another user's process, keeps the file.
        const auto writer = tempWriter(file.filename().string(), it->path().filename().string());
        // Only a writer that has ended leaves a stale file; a live one may be mid-write.
        if (!writer || *writer == ::getpid() || ::kill(*writer, 0) == 0 || errno != ESRCH) continue;
        std::error_code rm;
        fs::remove(it->path(), rm);
        if (rm) Log::warn("store " + name_ + ": cannot remove stale " + it->path().string() + ": " + rm.message());
    }
}

void LocalStore::setAside(const std::string& why) {
    // Set before the rename is tried, so the state is SetAside even when the move fails. onDisk_
    // stays false from load, which makes flushAll write a new file.
    fileState_ = FileState::SetAside;
    // Never overwrite an earlier copy: a suffix keeps names unique within one second.
    const std::string base = path_ + ".corrupt-" + utcStamp();
    // Tries the bare name, then "-1" up to "-999".
    for (int n = 0; n < 1000; ++n) {
        std::string target = n == 0 ? base : base + "-" + std::to_string(n);
        if (exists(target)) continue;
        if (std::rename(path_.c_str(), target.c_str()) == 0) {
            Log::warn("store " + name_ + ": " + path_ + " " + why + "; moved aside to " + target + ", starting empty");
            return;
        }
        Log::error("store " + name_ + ": " + path_ + " " + why + "; cannot move it aside: " + errnoText(errno));
        return;
    }
    Log::error("store " + name_ + ": " + path_ + " " + why + "; no free name to move it aside");
}

void LocalStore::load() {
    // Everything from an earlier load is reset first, so each early return below leaves an empty,
    // clean store with onDisk_ false.
    values_.clear();
    dirty_ = false;
    onDisk_ = false;
    fileState_ = FileState::Absent;
    skipped_.clear();
    if (!persistent()) return;
    sweepTempFiles();

    auto read = files::readRegular(path_, kMaxFileBytes);
    if (read.status == files::ReadResult::Status::Absent) return;
    if (read.status == files::ReadResult::Status::Refused) return setAside(read.why);
    // With exceptions off, bad text gives a discarded value instead of throwing.
    json doc = json::parse(read.text, nullptr, false);
    if (doc.is_discarded()) {
        // The second parse runs only if a number was replaced; otherwise it would fail in the same
        // way.
        const std::string lenient = withoutOverflowingNumbers(read.text);
        if (lenient != read.text) doc = json::parse(lenient, nullptr, false);
    }
    if (doc.is_discarded() || !doc.is_object()) return setAside(doc.is_discarded() ? "is not valid JSON" : "does not hold an object");
    for (const auto& [key, value] : doc.items()) {
        // A key lands in values_ or in skipped_, so one bad value does not cost the others.
        if (auto v = fromJson(value)) values_.emplace(key, std::move(*v));
        else skipped_.insert(key);
    }
    // Skipped keys do not make the store dirty, so flushAll leaves the file as it is until
    // something else changes.
    fileState_ = FileState::Loaded;
    onDisk_ = true;
}

void LocalStore::dropKeysExcept(const std::function<bool(std::string_view)>& known) {
    std::vector<std::string> dropped;
    for (auto it = values_.begin(); it != values_.end();) {
        if (known(it->first)) {
            ++it;
            continue;
        }
        dropped.push_back(it->first);
        it = values_.erase(it);
    }
    // Skipped keys are held by name only. Dropping one still marks the store dirty, and the next
    // flush writes values_ alone, which takes the key out of the file.
    for (auto it = skipped_.begin(); it != skipped_.end();) {
        if (known(*it)) {
            ++it;
            continue;
        }
        dropped.push_back(*it);
        it = skipped_.erase(it);
    }
    if (dropped.empty()) return;
    dirty_ = true;
    Log::warn("store " + name_ + ": dropped " + std::to_string(dropped.size()) + " unknown keys: " + firstFew(dropped));
}

void LocalStore::reportWrongTypes(const std::vector<std::string>& keys) const {
    if (keys.empty()) return;
    Log::warn("store " + name_ + ": " + std::to_string(keys.size()) + " keys of the wrong type, read as their defaults: " +
              firstFew(keys));
}

void LocalStore::reportMissing(const std::vector<std::string>& keys) const {
    if (keys.empty()) return;
    Log::warn("store " + name_ + ": " + std::to_string(keys.size()) + " keys missing, read as no value: " + firstFew(keys));
}

// Returns false so that flush can log, count and leave in one statement.
bool LocalStore::failed(const std::string& what) {
    ++failedWrites_;
    Log::error("store " + name_ + ": cannot write " + path_ + ": " + what);
    return false;
}

bool LocalStore::flush() {
    if (!persistent()) return false;
    const fs::path file(path_);
    const std::string dir = file.parent_path().string();
    std::string why;
    if (!files::makeFolders(dir, why)) return failed(why);

    // Starts as an object, so an empty store is written as {}. A default json value would be
    // written as null, which load sets aside as not an object.
    json doc = json::object();
    for (const auto& [k, v] : values_) doc[k] = toJson(v);
    // Replace bad UTF-8 rather than throw: a text set by the game must not end the run.
    std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace);
    text += '\n';

    // Created exclusively and named by its writer, so that a later start can tell a stale
    // file from one that a live writer is still filling.
    std::string tmp;
    int fd = -1;
    // A leftover from an ended process with this same pid can hold the name, as the sweep passes
    // over its own pid. EEXIST moves on to the next serial; any other error ends the tries at
    // once.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tmp = path_ + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempSerial++);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return failed("create " + tmp + ": " + errnoText(errno));
    // The data must be on disk before the rename, or a crash could leave the store's name on an
    // incomplete file.
    if (!writeAll(fd, text) || ::fsync(fd) != 0) {
        // Kept because close and unlink may overwrite errno before the message is built.
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return failed("write " + tmp + ": " + errnoText(err));
    }
    // close can still report a failed write, so the old file is not replaced until it succeeds.
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return failed("close " + tmp + ": " + errnoText(err));
    }
    killAtRename(true);
    if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return failed("rename: " + errnoText(err));
    }
    int err = 0;
    const bool synced = syncFolder(dir, err);
    killAtRename(false);
    // The new file is already in place here, but dirty_ and onDisk_ keep their old values, so a
    // store that lagged behind is written again by the next flush.
    if (!synced) return failed("sync " + dir + ": " + errnoText(err));

    dirty_ = false;
    onDisk_ = true;
    // Runs after the flags are set, so the observer sees onDisk() as true.
    if (observer_) observer_(*this);
    return true;
}

StoreRegistry::StoreRegistry(std::string dir) : dir_(std::move(dir)) { armKillAtRename(); }

bool StoreRegistry::isPlainName(std::string_view name) {
    // Ruling out a leading dot excludes "." and "..", and the set below has no slash, so the file
    // stays directly inside dir_. "save-1" passes and "../x" does not.
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

LocalStore& StoreRegistry::open(std::string_view name) {
    // A refused name is kept in the map as well, so its error is logged only at the first open.
    if (auto it = stores_.find(name); it != stores_.end()) return *it->second;
    std::string path;
    if (isPlainName(name)) path = dir_ + "/" + std::string(name) + ".json";
    else Log::error("store name \"" + std::string(name) + "\" is not a plain name; keeping it in memory only");
    auto store = std::make_unique<LocalStore>(std::string(name), std::move(path));
    if (observer_) store->setFlushObserver(observer_);
    store->load();
    // The map owns the store through a pointer, so the returned reference stays valid while other
    // stores are added.
    return *stores_.emplace(std::string(name), std::move(store)).first->second;
}

void StoreRegistry::flushAll() {
    // A failed flush does not stop the loop; failedWrites shows it afterwards.
    for (auto& [name, store] : stores_)
        if (store->persistent() && !store->onDisk()) store->flush();
}

int StoreRegistry::failedWrites() const {
    int n = 0;
    for (const auto& [name, store] : stores_) n += store->failedWrites();
    return n;
}

void StoreRegistry::setFlushObserver(std::function<void(const LocalStore&)> fn) {
    // Kept for stores opened later, and handed to those already open.
    observer_ = std::move(fn);
    for (auto& [name, store] : stores_) store->setFlushObserver(observer_);
}

}  // namespace rt
