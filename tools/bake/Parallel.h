#pragma once

#include <cstddef>
#include <functional>

namespace korvel::bake {

/// Calls `work` with every index below `count`, on as many cores as are free; calls may nest.
/// When all are done, it throws again what the lowest index threw.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace korvel::bake
