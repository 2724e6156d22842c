/*
 * Keeps bundles of baked files on disk, one cache file per key, so that slow work is done once for
 * the same inputs. Obtain looks up the key and decodes the entry with Unflatten; failing that, it
 * calls the maker and stores the result through Flatten. Keys are digests of the inputs, so a
 * changed source leads to a new entry, and Prune clears out what piles up.
 */
#include "bake/Cache.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "bake/Disk.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

namespace korvel::bake {
namespace {

namespace fs = std::filesystem;

/// Raise this whenever the same sources should bake to something else.
constexpr int formatVersion = 12;

constexpr uintmax_t maxBytes = 1 << 30;
constexpr std::string_view endMark = "end";

std::string Flatten(const Bundle& bundle) {
    std::string flat;
    for (const auto& [name, bytes] : bundle) {
        // Lengths stand in for separators, so names and bytes may hold anything. A file a.txt with
        // the bytes hi becomes 5, a line end, a.txt2, a line end, hi.
        flat += fmt::format("{}\n{}{}\n", name.size(), name, bytes.size());
        flat += bytes;
    }
    // The mark tells a complete entry from one cut off exactly between two files.
    return flat.append(endMark);
}

/// Takes a length, a line end and that many bytes off the front.
std::optional<std::string_view> TakeCounted(std::string_view& flat) {
    const size_t lineEnd = flat.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const std::optional<size_t> length = ParseNumber<size_t>(flat.substr(0, lineEnd));
    flat.remove_prefix(lineEnd + 1);
    // This has to come before the cut: substr would quietly return less, and remove_prefix beyond
    // the end is undefined.
    if (!length || *length > flat.size()) return std::nullopt;
    const std::string_view taken = flat.substr(0, *length);
    flat.remove_prefix(*length);
    return taken;
}

/// Nothing for an entry that was cut short.
std::optional<Bundle> Unflatten(std::string_view flat) {
    Bundle bundle;
    // Only the exact mark ends the loop. If the text runs out first, TakeCounted finds no line end
    // and the entry is refused.
    while (flat != endMark) {
        const auto name = TakeCounted(flat);
        const auto bytes = TakeCounted(flat);
        if (!name || !bytes) return std::nullopt;
        bundle.emplace(*name, *bytes);
    }
    return bundle;
}

}  // namespace

std::string KeyOf(std::string_view inputs) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(inputs.data()), inputs.size(), digest.data());
    // The version leads the key, so raising it makes every older entry unreachable.
    return fmt::format("{}-{:02x}", formatVersion, fmt::join(digest, ""));
}

std::string KeyOf(const Source& source) {
    // The name counts too, since it decides what the results are called: equal texts in two files
    // get two keys.
    return KeyOf(source.file + '\n' + source.text);
}

fs::path Cache::DefaultFolder() {
    const char* caches = std::getenv("XDG_CACHE_HOME");
    if (caches && *caches) return fs::path(caches) / "korvel-bake";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".cache/korvel-bake";
}

Bundle Cache::Obtain(const std::string& key, const std::function<Bundle()>& make) const {
    if (const std::optional<std::string> flat = ReadFile(folder / key)) {
        // A damaged entry falls through to be made again and overwritten.
        if (std::optional<Bundle> kept = Unflatten(*flat)) return std::move(*kept);
    }
    // If this throws, nothing is stored. Two threads with the same new key may both get here, and
    // the later write replaces the earlier.
    Bundle made = make();
    WriteWhole(folder / key, Flatten(made));
    hasGrown = true;
    return made;
}

void Cache::Prune() const {
    // A cache that has grown also has a folder, which the iterator below needs.
    if (!hasGrown) return;
    std::error_code takenByAnotherBake;
    // Times are those of writing, as Obtain does not renew them on a hit.
    std::multimap<fs::file_time_type, fs::path, std::greater<>> newestFirst;
    for (const fs::path& entry : fs::directory_iterator(folder))
        newestFirst.emplace(fs::last_write_time(entry, takenByAnotherBake), entry);

    uintmax_t total = 0;
    for (const auto& [time, entry] : newestFirst) {
        const uintmax_t size = fs::file_size(entry, takenByAnotherBake);
        if (!takenByAnotherBake) total += size;
        // The total never falls, so once the limit is passed all later entries go too. Entries of
        // 600, 500 and 10 MB keep only the first.
        if (total > maxBytes) fs::remove(entry, takenByAnotherBake);
    }
}

}  // namespace korvel::bake
