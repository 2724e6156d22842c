/*
 * Turns the sources into jobs, each a key and a closure that makes some resource files. Plain
 * files and fonts are copied, sounds are baked one by one, and drawings are gathered into one
 * atlas per folder. Planning itself reads only the fonts from disk; the slow work waits inside the
 * closures, where sounds and atlases go through the cache.
 */
#include "bake/Job.h"

#include <set>

#include "bake/Disk.h"
#include "bake/pictures/Atlas.h"
#include "bake/pictures/Cut.h"
#include "bake/sounds/Effect.h"
#include "bake/sounds/Music.h"

namespace korvel::bake {
namespace {

namespace fs = std::filesystem;

const std::set<std::string> copiedEndings{".xml", ".json", ".terms", ".figure", ".setup"};

const fs::path systemFonts = "/usr/share/fonts/truetype";
constexpr const char* fonts[] = {"vollkorn/Vollkorn-Black.ttf", "lato/Lato-Regular.ttf",
                                 "lato/Lato-Bold.ttf", "lato/Lato-Black.ttf",
                                 "lato/Lato-BlackItalic.ttf"};

Job CopyJob(const Source& source) {
    // The closure holds its own copy of the source, because FontJob passes a temporary that is
    // gone before the job runs.
    return {KeyOf(source), [source] { return Bundle{{source.file, source.text}}; }};
}

Job FontJob(const fs::path& path) {
    // The bytes are read while planning because the key is made from them, so a changed font is
    // copied again.
    return CopyJob({"fonts" / path.filename(), ReadWhole(path)});
}

Job CachedJob(const std::string& key, const std::function<Bundle()>& make, const Cache& cache) {
    return {key, [key, make, &cache] { return cache.Obtain(key, make); }};
}

Job SoundJob(const Source& source, Bundle (*bake)(const Source&), const Cache& cache) {
    return CachedJob(
        KeyOf(source), [&source, bake] { return bake(source); }, cache);
}

Job AtlasJob(const fs::path& folder, const std::vector<const Source*>& drawings,
             const Cache& cache) {
    std::string inputs = folder;
    // Each drawing adds its own key, so editing, adding, removing or renaming one remakes the
    // whole atlas. The order counts as well, and stays stable because ReadSources sorts.
    for (const Source* drawing : drawings) inputs += '\n' + KeyOf(*drawing);
    const auto make = [folder, drawings, &cache] {
        return PackAtlas(folder, CutDrawings(drawings, cache));
    };
    return CachedJob(KeyOf(inputs), make, cache);
}

/// The nearest folder above the file that gathers its subfolders, or else the file's own.
fs::path AtlasFolderOf(const fs::path& file, const std::set<fs::path>& gathering) {
    // The empty path is tested last, so a mark at the top of the assets gathers every drawing
    // without a nearer one. With a file cards/atlas, cards/red/ace.svg belongs to cards; without
    // it, to cards/red.
    for (fs::path folder = file; !folder.empty();) {
        folder = folder.parent_path();
        if (gathering.contains(folder)) return folder;
    }
    return file.parent_path();
}

std::map<fs::path, std::vector<const Source*>> DrawingsByAtlas(const std::vector<Source>& sources) {
    std::set<fs::path> gathering;
    for (const Source& source : sources) {
        const fs::path path = source.file;
        // Only the presence of this file counts here, not its text.
        if (path.filename() == "atlas") gathering.insert(path.parent_path());
    }
    std::map<fs::path, std::vector<const Source*>> atlases;
    for (const Source& source : sources) {
        if (source.Ending() != ".svg") continue;
        atlases[AtlasFolderOf(source.file, gathering)].push_back(&source);
    }
    return atlases;
}

}  // namespace

std::vector<Job> PlanJobs(const std::vector<Source>& sources, const Cache& cache) {
    std::vector<Job> jobs;
    for (const auto& [folder, drawings] : DrawingsByAtlas(sources)) {
        jobs.push_back(AtlasJob(folder, drawings, cache));
    }
    for (const Source& source : sources) {
        const std::string ending = source.Ending();
        // A source whose ending matches none of these, and is not .svg, gets no job.
        if (copiedEndings.contains(ending)) jobs.push_back(CopyJob(source));
        if (ending == ".sox") jobs.push_back(SoundJob(source, BakeEffect, cache));
        if (ending == ".abc") jobs.push_back(SoundJob(source, BakeMusic, cache));
    }
    for (const char* font : fonts) jobs.push_back(FontJob(systemFonts / font));
    return jobs;
}

}  // namespace korvel::bake
