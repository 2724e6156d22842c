/*
 * Spreads the indices of a loop over threads, limited by a count of free cores that all loops in
 * the process share, which is what lets calls nest. The calling thread works as well and starts
 * helpers as cores allow, and helpers may start more. They all draw indices from one counter.
 */
#include "bake/Parallel.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace korvel::bake {
namespace {

// The starting thread already occupies one core, so 4 cores leave 3 to take.
std::atomic<int> freeCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool TakeCore() {
    // Taking first and checking afterwards keeps two threads from getting the same last core; the
    // loser puts its count back.
    if (--freeCores >= 0) return true;
    ++freeCores;
    return false;
}

class Loop {
public:
    Loop(size_t count, const std::function<void(size_t)>& work) : work(work), thrown(count) {}

    void Run() {
        WorkThrough();
        for (const std::exception_ptr& exception : thrown) {
            if (exception) std::rethrow_exception(exception);
        }
    }

private:
    void WorkThrough() {
        std::vector<std::jthread> others;
        for (size_t index = next++; index < thrown.size(); index = next++) {
            // No helper is started once the indices have run out.
            if (next < thrown.size() && TakeCore()) others.emplace_back([this] { Join(); });
            Attempt(index);
        }
        // This thread's core is free while it only waits.
        ++freeCores;
        // Destroying a jthread joins it, so no helper outlives the loop it refers to.
        others.clear();
        // The core is taken back without asking, so the count may drop below zero; TakeCore then
        // refuses until others finish.
        --freeCores;
    }

    void Join() {
        WorkThrough();
        ++freeCores;
    }

    void Attempt(size_t index) {
        try {
            work(index);
        } catch (...) {
            // Each index has a slot of its own, so no lock is needed.
            thrown[index] = std::current_exception();
        }
    }

    const std::function<void(size_t)>& work;
    std::vector<std::exception_ptr> thrown;
    std::atomic<size_t> next = 0;
};

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    Loop(count, work).Run();
}

}  // namespace korvel::bake
