/*
 * Keeps the preferences in a map on the main thread and saves them from a writer thread. A change
 * updates the map and sets a flag; Flush turns the map into text and hands that over, so the
 * writer never sees the map itself. lock guards the slot waiting, the flags writing, stopping and
 * lastFailed, and the list ended, through which outcomes come back to be reported by the next
 * Flush or Wait. DataFolder must be up when Prefs is made and when it is destroyed.
 */
#include "engine/io/Prefs.h"

#include "engine/base/Strings.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/JsonValue.h"

namespace korvel {
namespace {

constexpr std::string_view fileName = "prefs.json";

}  // namespace

Prefs::Prefs() {
    DataFolder::Read(fileName, [this](const std::string& text) { return Parse(text); });
    writer = std::thread([this] { WriteHanded(); });
}

Prefs::~Prefs() {
    Wait();
    // The last write failed, so it is tried once more; Flush hands nothing over unless changed is
    // set.
    if (unsaved) {
        changed = true;
        Wait();
    }
    {
        const std::scoped_lock hold(lock);
        stopping = true;
    }
    handedOn.notify_one();
    writer.join();
}

template <class T>
T Prefs::Get(std::string_view key, T fallback) const {
    const auto entry = values.find(key);
    // An entry of another type gives the fallback: an int is not read as a float.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Prefs::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

int Prefs::GetInt(std::string_view key, int fallback) {
    return Current().Get(key, fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Current().Set(key, value);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Current().Get(key, fallback);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Current().Set(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Current().Get(key, std::string(fallback));
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Current().Set(key, std::string(value));
}

bool Prefs::Has(std::string_view key) {
    return Current().values.contains(key);
}

void Prefs::Delete(std::string_view key) {
    if (Current().values.erase(std::string(key)) > 0) Current().changed = true;
}

void Prefs::DeleteAll() {
    Current().values.clear();
    Current().changed = true;
}

void Prefs::Flush() {
    TakeOutcomes();
    if (!std::exchange(changed, false)) return;
    Hand(detail::WriteJson([this](FieldVisitor& field) {
        field.BeginRecord();
        for (auto& entry : values)
            std::visit([&](auto& value) { field(entry.first, value); }, entry.second);
        field.EndRecord();
    }));
}

void Prefs::Wait() {
    Flush();
    {
        std::unique_lock hold(lock);
        written.wait(hold, [this] { return !waiting && !writing; });
    }
    TakeOutcomes();
}

void Prefs::Hand(std::string text) {
    {
        const std::scoped_lock hold(lock);
        // A text still waiting is replaced, which loses nothing, as the new one holds the whole
        // map.
        waiting =
            Handed{DataFolder::TargetOf(fileName, DataFolder::Access::OwnerOnly), std::move(text)};
    }
    handedOn.notify_one();
}

/// The data folder and the log are the main thread's, so what went wrong is reported here.
void Prefs::TakeOutcomes() {
    std::vector<Ended> taken;
    {
        const std::scoped_lock hold(lock);
        taken.swap(ended);
        // While a write is due or under way, lastFailed is about an older text and settles nothing
        // yet.
        if (!waiting && !writing) unsaved = lastFailed;
    }
    for (const Ended& end : taken) DataFolder::Report(end.target, end.outcome);
}

void Prefs::WriteHanded() {
    std::unique_lock hold(lock);
    for (;;) {
        handedOn.wait(hold, [this] { return waiting || stopping; });
        // waiting is looked at before stopping, so text handed over last is still written before
        // the thread ends.
        if (!waiting) return;
        const Handed handed = std::move(*std::exchange(waiting, std::nullopt));
        // Set under the same hold of the lock that emptied waiting, or Wait could find both unset
        // and return early.
        writing = true;
        hold.unlock();
        const DataFolder::Outcome outcome = DataFolder::WriteTo(handed.target, handed.text);
        hold.lock();
        writing = false;
        lastFailed = static_cast<bool>(outcome.error);
        if (outcome.error || outcome.copyError) ended.push_back({handed.target, outcome});
        written.notify_all();
    }
}

bool Prefs::Parse(const std::string& text) {
    using Kind = JsonValue::Kind;
    const std::optional<JsonValue> root = ParseJson(text);
    if (!root || root->kind != Kind::Object) return false;
    Values read;
    for (const JsonValue& member : root->children) {
        std::optional<Value> value;
        if (member.kind == Kind::Integer) value = ParseNumber<int>(member.text);
        if (member.kind == Kind::Real) value = ParseNumber<float>(member.text);
        if (member.kind == Kind::String) value = member.text;
        // One member that does not fit rejects the file; values is untouched until all have
        // passed, since Read may call again with the previous copy.
        if (!value) return false;
        read.emplace(member.key, *value);
    }
    values = std::move(read);
    return true;
}

}  // namespace korvel
