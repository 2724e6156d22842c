#include "engine/Engine.h"

#include <malloc.h>

#include "engine/animation/FigureLibrary.h"
#include "engine/animation/Tweener.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/http/Http.h"
#include "engine/physics/Physics.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TreeLibrary.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Terms.h"
#include "engine/ui/layout/Arranger.h"
#include "engine/ui/text/Fonts.h"

namespace korvel {
namespace {

RunLocal<bool> quitRequested;

}  // namespace

/// Each may use those above it. The scene comes last, so that it is the first to go.
struct Engine::Services {
    const EngineSetup setup;

    Time time{};
    Random random{setup.seed};

    Resources resources{setup.resourceFolder};
    DataFolder dataFolder{setup.dataFolder, setup.syncWrites};
    Prefs prefs{};
    Http http{};

    Layers layers{};
    TreeLibrary trees{};
    Pictures pictures{};
    Fonts fonts{};
    Terms terms{};
    FigureLibrary figures{};

    Input input{};
    Pointer pointer{};
    Audio audio{};

    Scheduler scheduler{};
    Tweener tweener{};
    Physics physics{};

    Scene scene{};
};

Engine::Engine(const EngineSetup& setup) {
    // Pages and frames are large and come and go with scenes. Left to itself, the allocator keeps
    // taking such blocks from the heap once one has been freed, and never gives that memory back.
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    ++detail::currentRun;
    // An aggregate, which make_unique builds only with parenthesised aggregate initialisation,
    // and clang 14 has none.
    services.reset(new Services{setup});  // NOLINT(modernize-make-unique)
    services->scene.unloaded.Connect(Scene::Root(), [] { Pictures::Current().ForgetWanted(); });
}

Engine::~Engine() {
    services->scene.Quit();
}

void Engine::Step(double elapsed) {
    Services& s = *services;
    s.time.BeginFrame(elapsed);
    s.audio.Step(elapsed);

    s.input.BeginFrame();
    s.scene.RunStarts();

    s.pointer.Step();
    s.input.LatchButtons();

    s.physics.Advance();
    s.http.Step();
    s.scene.Update();
    s.scheduler.FireTimers();
    s.scheduler.ResumeRoutines(false);
    s.tweener.Step();

    s.scene.LateUpdate();
    s.scene.EndFrame();
    Arranger::SettleAll();
    s.prefs.Flush();
}

void Engine::SetBackground(bool away) {
    services->scene.NotifyBackground(away);
    // The system may end an app in the background without warning.
    services->prefs.Wait();
}

void Engine::RequestQuit() {
    *quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return *quitRequested;
}

}  // namespace korvel
