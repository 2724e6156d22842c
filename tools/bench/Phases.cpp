/*
 * Measures the game in phases, each a function that sets up its own state and returns an exit
 * status. Results go to standard output, one to a line, and troubles to standard error. The bare
 * window and the reference loop use SDL alone, while the title and the heavy battle drive a
 * Playtest with a temporary data folder. Wherever a frame is drawn, a pixel is read back before it
 * is presented, so that the clock covers the drawing itself.
 */
#include "bench/Phases.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <memory>
#include <vector>

#include "bench/Samples.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "game/battle/hub/GameManager.h"
#include "game/core/Config.h"
#include "game/devtools/BattleShortcut.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "playtest/Target.h"

namespace korvel {

double PeakMemoryMib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in KiB. It covers the process's whole life and never falls again.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

namespace {

constexpr int width = 1280;
constexpr int height = 720;

void Report(std::string_view name, double value) {
    // A value of 16.66667 is printed as "frame_ms 16.667".
    fmt::print("{} {:.3f}\n", name, value);
    // Output to a pipe is buffered, so without this a reader would get the line late, perhaps only
    // at exit.
    std::fflush(stdout);
}

void ReportDrawn() {
    fmt::print("drawn\n");
    std::fflush(stdout);
}

/// Waits until the device has really drawn the frame, so that a frame's time includes its
/// drawing and not only the handing over of it.
void AwaitDevice(SDL_Renderer* device) {
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    // Reading even one pixel makes the driver finish everything queued before it.
    SDL_RenderReadPixels(device, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

/// The same kind of window as the game's own off screen: OpenGL through the off-screen driver.
struct BareWindow {
    BareWindow() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The override priority wins over an SDL_VIDEODRIVER in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_OPENGL);
        // On failure the device stays null, which callers must check before they draw.
        if (window) device = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    // The renderer belongs to the window, so it has to go first.
    ~BareWindow() {
        if (device) SDL_DestroyRenderer(device);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* device = nullptr;
};

/// A texture of soft, half-transparent colour, to be blended over the whole screen.
SDL_Texture* BlendedTexture(SDL_Renderer* device, int textureWidth, int textureHeight) {
    std::vector<Uint32> pixels(static_cast<size_t>(textureWidth) * textureHeight);
    for (int y = 0; y < textureHeight; ++y) {
        for (int x = 0; x < textureWidth; ++x) {
            const auto red = static_cast<Uint32>(x * 255 / textureWidth);
            const auto green = static_cast<Uint32>(y * 255 / textureHeight);
            // Alpha is 160 of 255 everywhere, so every pixel must really be blended with what is
            // below it. Red rises to the right and green downwards.
            pixels[static_cast<size_t>(y) * textureWidth + x] =
                (160u << 24) | (red << 16) | (green << 8) | 200u;
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, textureWidth, textureHeight);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), textureWidth * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

/// Six corners a quad, as the game's batches have them.
std::vector<SDL_Vertex> SmallQuads(int count) {
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<size_t>(count) * 6);
    constexpr float side = 24;
    for (int i = 0; i < count; ++i) {
        // The multipliers scatter the quads in the same way on every run, and the remainders keep
        // them wholly on screen. Quad 40 lands at x 224 and y 32.
        const auto x = static_cast<float>((i * 37) % (width - 24));
        const auto y = static_cast<float>((i * 53) % (height - 24));
        const SDL_Color colour{255, 255, 255, 220};
        const SDL_Vertex corners[4] = {{{x, y}, colour, {0, 0}},
                                       {{x + side, y}, colour, {1, 0}},
                                       {{x + side, y + side}, colour, {1, 1}},
                                       {{x, y + side}, colour, {0, 1}}};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[corner]);
    }
    return vertices;
}

// A folder of its own and a fixed seed let every run start from the same state.
PlaytestSetup GameSetupIn(const TemporaryFolder& folder) {
    PlaytestSetup setup{.game = {.engine = {.resourceFolder = Resources::DefaultFolder(),
                                            .dataFolder = folder.Path(),
                                            .seed = 1}}};
    setup.height = height;
    setup.settlesWrites = false;
    return setup;
}

/// Draws what the game shows and waits until it is drawn, as a frame of the window would.
void DrawFrame(Playtest& test) {
    test.TheRenderer().Draw();
    // This must come before Present, after which SDL no longer promises what the back buffer
    // holds.
    AwaitDevice(test.TheWindow().Device());
    test.TheWindow().Present();
}

/// Every kind in turn, and one boss among them, beside the hero.
class Crowd {
public:
    Crowd(int size, int level) : size(size), level(level) {}

    /// Kinds that the catalogue does not have yet are passed over.
    void TopUp() {
        // Tried again at each call until it succeeds once. A boss that falls is not replaced.
        if (!hasBoss) hasBoss = SpawnExtraEnemy(EnemyType::boss3, level) != nullptr;
        constexpr int kinds = static_cast<int>(EnemyType::enemy15);
        int alive = static_cast<int>(LivingEnemies().size());
        // The limit on tries ends the loop even when no kind can be spawned. With a size of 30 it
        // gives up after 120.
        for (int tries = 0; alive < size && tries < 4 * size; ++tries) {
            // Gives the values from 1 to that of enemy15 in turn and never 0. The counter lives on
            // between calls, so the next call goes on with the next kind.
            if (SpawnExtraEnemy(static_cast<EnemyType>(next++ % kinds + 1), level)) ++alive;
        }
    }

private:
    int size;
    int level;
    int next = 0;
    bool hasBoss = false;
};

/// Calls the pet in, when its gauge allows.
void SummonPet(Playtest& test) {
    // Filled first, because the tap on the pet's button depends on the gauge.
    ChargePet(TypePet::pet2);
    try {
        RunLine(test, "wait 0.1");
        RunLine(test, "tap Pet");
    } catch (const Failure&) {
        // The last one is still out.
    }
}

}  // namespace

// Opens a window, shows one black frame and reports the memory that this alone takes.
int RunBareWindow() {
    const BareWindow bare;
    if (!bare.device) {
        fmt::print(stderr, "korvel-bench: cannot open a window: {}\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(bare.device, 0, 0, 0, 255);
    SDL_RenderClear(bare.device);
    AwaitDevice(bare.device);
    SDL_RenderPresent(bare.device);
    ReportDrawn();
    Report("memory_mib", PeakMemoryMib());
    return 0;
}

// Times a fixed load that has nothing of the game in it, so its result speaks for the machine and
// driver: three blended layers over the whole screen and 600 small quads in each frame. The median
// keeps a few slow frames from counting.
int RunReferenceLoop(const BenchPhase& phase) {
    const BareWindow bare;
    if (!bare.device) return 1;
    SDL_Texture* screen = BlendedTexture(bare.device, width, height);
    SDL_Texture* quad = BlendedTexture(bare.device, 32, 32);
    const std::vector<SDL_Vertex> quads = SmallQuads(600);
    Samples frames;
    for (int frame = 0; frame < phase.frames; ++frame) {
        const BenchClock::time_point start = BenchClock::now();
        SDL_SetRenderDrawColor(bare.device, 20, 16, 40, 255);
        SDL_RenderClear(bare.device);
        for (int layer = 0; layer < 3; ++layer)
            SDL_RenderCopy(bare.device, screen, nullptr, nullptr);
        // Without indices every three vertices make a triangle, so the 3600 vertices give 1200
        // triangles in one call.
        SDL_RenderGeometry(bare.device, quad, quads.data(), static_cast<int>(quads.size()), nullptr,
                           0);
        AwaitDevice(bare.device);
        SDL_RenderPresent(bare.device);
        frames.Add(MillisecondsSince(start));
    }
    // Textures must go while their renderer still exists, and that ends with the bare window on
    // return.
    SDL_DestroyTexture(quad);
    SDL_DestroyTexture(screen);
    Report("frame_ms", frames.Median());
    return 0;
}

// Runs the game from its launch until the title is on screen, for at most 600 frames.
int RunTitle() {
    const TemporaryFolder folder;
    Playtest test(GameSetupIn(folder));
    test.TheWindow();
    test.Relaunch();
    const Target title(Word{"TitleView"});
    for (int frame = 0; frame < 600; ++frame) {
        DrawFrame(test);
        // Asked after drawing and before the next step, so "drawn" is reported only once a frame
        // with the title in it is finished.
        if (title.IsShown()) {
            ReportDrawn();
            test.Finish();
            return 0;
        }
        test.Step();
    }
    fmt::print(stderr, "korvel-bench: the title never showed\n");
    return 1;
}

// Fights a battle whose crowd is kept at size and times each frame. Without drawing, the window
// and renderer are never asked for, and only the game's steps are measured.
int RunHeavyBattle(const BenchPhase& phase, bool draws) {
    const TemporaryFolder folder;
    Playtest test(GameSetupIn(folder));
    if (draws) test.TheWindow();
    test.Relaunch();
    // Equipped before the battle, as a player would have it.
    Prefs::SetInt(Config::DATA_EQUIP_PET, static_cast<int>(TypePet::pet2));
    RunLine(test, fmt::format("battle campaign 1 {} 100", phase.level));
    RunLine(test, "auto on");
    // Far enough to have walked into the first wave, drawn as the game draws it, so that the
    // scene's pages are loaded behind its loading overlay as they would be.
    for (float waited = 0; waited < 4; waited += test.FrameSeconds()) {
        test.Step();
        if (draws) DrawFrame(test);
    }

    Crowd crowd(phase.enemies, phase.level);
    Samples frames;
    Samples steps;
    Samples drawCalls;
    Samples triangles;
    Samples alive;
    for (int frame = 0; frame < phase.frames; ++frame) {
        // Topping up happens before the clock starts, so the cost of spawning is left out of the
        // times.
        if (frame % 10 == 0) crowd.TopUp();
        alive.Add(static_cast<double>(LivingEnemies().size()));
        // This is at frames 30, 330, 630 and so on, also off the clock, so that the wait inside is
        // not measured as part of a frame.
        if (draws && frame % 300 == 30) SummonPet(test);
        const BenchClock::time_point start = BenchClock::now();
        test.Step();
        steps.Add(MillisecondsSince(start));
        if (draws) {
            DrawFrame(test);
            // Counted from the same start as the step, so a frame's time is its step and its
            // drawing together.
            frames.Add(MillisecondsSince(start));
            drawCalls.Add(test.TheRenderer().DrawCalls());
            triangles.Add(test.TheRenderer().Triangles());
        }
    }
    // Only a warning: the figures are still reported, although part of them was measured after the
    // fighting had stopped.
    if (GameManager::Ins && GameManager::Ins->gameState != GameState::playing)
        fmt::print(stderr, "korvel-bench: the battle ended before the measure did\n");
    Report("enemies_alive", alive.Median());
    Report("step_median_ms", steps.Median());
    Report("step_p99_ms", steps.Percentile(99));
    if (draws) {
        Report("frame_median_ms", frames.Median());
        Report("frame_p999_ms", frames.Percentile(99.9));
        // The highest count of any frame, whereas the triangles below are the median.
        Report("draw_calls", drawCalls.Percentile(100));
        Report("triangles_median", triangles.Median());
        Report("memory_mib", PeakMemoryMib());
    }
    test.Finish();
    return 0;
}

}  // namespace korvel
