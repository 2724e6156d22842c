#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "engine/base/Service.h"
#include "engine/io/DataFolder.h"

namespace korvel {

/// Small values kept by name from one run to the next. They are handed on at the end of the frame
/// in which they change, and a thread of the store's own writes them, so that no frame waits for
/// the disk; Wait, and quitting, see them there. A key that is absent, or holds another type, reads
/// as the fallback.
class Prefs : public Service<Prefs> {
public:
    Prefs();
    ~Prefs();

    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Hands what changed to the writer, and reports the failures of writes that have ended.
    void Flush();
    /// Flushes, and returns once the latest values are on disk, or have failed to get there.
    void Wait();

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    bool Parse(const std::string& text);
    void Hand(std::string text);
    void TakeOutcomes();
    void WriteHanded();

    struct Handed {
        DataFolder::Target target;
        std::string text;
    };
    struct Ended {
        DataFolder::Target target;
        DataFolder::Outcome outcome;
    };

    Values values;
    bool changed = false;
    /// After a failed save the next try waits for another change, or for the end.
    bool unsaved = false;

    /// Shared with the writer, under the lock. The file holds the whole store, so only the newest
    /// text that waits is written.
    std::mutex lock;
    std::condition_variable handedOn;
    std::condition_variable written;
    std::optional<Handed> waiting;
    bool writing = false;
    bool stopping = false;
    std::vector<Ended> ended;
    /// Whether the last write failed; it counts once nothing waits or is being written.
    bool lastFailed = false;
    std::thread writer;
};

}  // namespace korvel
