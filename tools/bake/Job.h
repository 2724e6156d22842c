#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/Bundle.h"
#include "bake/Cache.h"
#include "bake/Source.h"

namespace korvel::bake {

/// Makes some of the resources. It need not run again while its key stays the same.
struct Job {
    std::string key;
    std::function<Bundle()> make;
};

/// The jobs that together make every resource. They refer to both arguments.
std::vector<Job> PlanJobs(const std::vector<Source>& sources, const Cache& cache);

}  // namespace korvel::bake
