#include "bake/Job.h"

#include <set>

#include "bake/Disk.h"

namespace korvel::bake {
namespace {

const std::set<std::string> copiedEndings{".xml", ".json", ".terms", ".figure", ".setup"};

const std::filesystem::path systemFonts = "/usr/share/fonts/truetype";
constexpr const char* fonts[] = {"vollkorn/Vollkorn-Black.ttf", "lato/Lato-Regular.ttf",
                                 "lato/Lato-Bold.ttf", "lato/Lato-Black.ttf",
                                 "lato/Lato-BlackItalic.ttf"};

Job CopyJob(const Source& source) {
    return {KeyOf(source), [source] { return Bundle{{source.file, source.text}}; }};
}

Job FontJob(const std::filesystem::path& path) {
    return CopyJob({"fonts" / path.filename(), ReadWhole(path)});
}

}  // namespace

std::vector<Job> PlanJobs(const std::vector<Source>& sources, const Cache&) {
    std::vector<Job> jobs;
    for (const Source& source : sources) {
        if (copiedEndings.contains(source.Ending())) jobs.push_back(CopyJob(source));
    }
    for (const char* font : fonts) jobs.push_back(FontJob(systemFonts / font));
    return jobs;
}

}  // namespace korvel::bake
