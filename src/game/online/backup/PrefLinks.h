#pragma once

#include <string>
#include <vector>

namespace korvel {

struct BackupDataInfo;

/// A field of a backup, and the preference that it stands for.
template <class T>
struct PrefLink {
    T* value;
    std::string key;
    T fallback{};
};

/// Every preference that a record holds: the one list behind backing up, checking and restoring.
class PrefLinks {
public:
    enum class Lists {
        /// First gives each of the record's lists its full length.
        filled,
        asTheyAre
    };

    PrefLinks(BackupDataInfo& record, Lists lists);

    std::vector<PrefLink<int>> numbers;
    std::vector<PrefLink<std::string>> texts;

private:
    void LinkHeroes(BackupDataInfo& record);
    void LinkRewards(BackupDataInfo& record);
    void LinkPurchases(BackupDataInfo& record);
    void LinkSeries(std::vector<int>& list, size_t length, const char* stem, int fallback = 0);

    /// How many of the list's entries have a place among `length`.
    template <class T>
    size_t Common(std::vector<T>& list, size_t length) const {
        if (lists == Lists::filled) list.resize(length);
        return std::min(list.size(), length);
    }

    Lists lists;
};

}  // namespace korvel
