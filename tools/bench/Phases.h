#pragma once

#include <string>

namespace korvel {

/// What one run of the benchmark measures. Each runs in a process of its own, so that its memory
/// and its start are its own, and prints `name value` lines; `drawn` alone says that its first
/// frame is on the screen.
struct BenchPhase {
    std::string name;
    /// Campaign level of the heavy battle, for its scenery and waves.
    int level = 61;
    /// Enemies kept alive at once.
    int enemies = 40;
    /// Measured frames.
    int frames = 600;
};

/// An empty window's first frame, and its memory.
int RunBareWindow();
/// A window that draws a fixed load of blended texture and small quads: what this machine's
/// drawing costs, to which the game's frames are compared.
int RunReferenceLoop(const BenchPhase& phase);
/// The game, from its launch to its first drawn title.
int RunTitle();
/// A crowded battle on auto-fight, drawn; or with `draws` false, only stepped.
int RunHeavyBattle(const BenchPhase& phase, bool draws);

}  // namespace korvel
