/*
 * Draws a frame in two stages: graphics first record their shapes through a painter, then the
 * shapes become batches of triangles that go to SDL. `Begin` measures the viewport and collects
 * what to draw, `PaintAll` records it, and `Finish` readies the textures, clears and submits; they
 * must run in that order. The parts outlast the frame, which is how the counts and `ReadPixels`
 * can tell of the last one.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "engine/render/Canvas.h"
#include "engine/render/Footer.h"
#include "engine/render/Graphic.h"
#include "engine/render/Window.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/drawing/Batches.h"
#include "engine/render/drawing/DrawOrder.h"
#include "engine/render/drawing/ShapeList.h"
#include "engine/render/drawing/Textures.h"
#include "engine/scene/Scene.h"

namespace korvel {
namespace {

// The batches are handed over as they stand.
static_assert(std::is_trivially_copyable_v<DeviceVertex>);
// `Submit` copies corners as raw bytes, so the size and these offsets must agree. A change to
// either type then stops the build instead of garbling the picture.
static_assert(sizeof(DeviceVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DeviceVertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DeviceVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DeviceVertex, at) == offsetof(SDL_Vertex, tex_coord));

// For colours already multiplied by their alpha: the source is added whole to what it leaves of
// the target. A channel of 100 at alpha 128 over 200 gives 100 + 200 * 127 / 255, about 200.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

struct Renderer::Parts {
    explicit Parts(Window& window) : window(window) {}

    void Begin(Node& root, Rect view);
    Placement Showing(Rect view, float unit) const;
    void PaintAll(const std::vector<DrawOrder::Item>& items);
    void Finish(Color background);
    void Clear(Color background);
    void Submit(const Batches::Batch& batch);

    // The order of the members matters: the device comes from the window, and the painter and the
    // textures are built from members above them.
    Window& window;
    SDL_Renderer* device = window.Device();
    PixelRect viewport;
    Vec2 size{0};

    DrawOrder order;
    ShapeList shapes;
    ScreenPainter painter{shapes};
    Textures textures{device};
    // A sheet that is not found counts as 1 by 1 here, and `Submit` leaves its batch out.
    Batches batches{[this](uint32_t sheet) {
        const Textures::Sheet* found = textures.Find(sheet);
        return found ? found->size : Vec2(1);
    }};
    std::vector<SDL_Vertex> handedOver;
};

void Renderer::Parts::Begin(Node& root, Rect view) {
    viewport = window.Viewport();
    // Must be set before the calls to `Showing`, which reads it.
    size = Vec2(viewport.width, viewport.height);
    shapes.Begin(size);
    order.Collect(root, Showing(view, worldUnit), Showing(Rect::Around(Vec2(0), canvasSize), 1));
}

// Maps the view onto the canvas, and the shown part of the canvas onto the screen. The target's y
// values are swapped because the screen's y runs down: on 1080 rows the bottom edge lands at 1080
// and the top at 0.
Placement Renderer::Parts::Showing(Rect view, float unit) const {
    const Affine toCanvas = Affine::Between(view, Rect::Around(Vec2(0), canvasSize));
    const Affine toScreen = Affine::Between(Footer::ShownArea(), {{0, size.y}, {size.x, 0}});
    return {toScreen * toCanvas, {Vec2(0), size}, unit};
}

void Renderer::Parts::PaintAll(const std::vector<DrawOrder::Item>& items) {
    for (const DrawOrder::Item& item : items) {
        painter.MoveTo(item.placement);
        item.graphic->Draw(painter);
    }
}

void Renderer::Parts::Finish(Color background) {
    // Pages must be marked before `Refresh` makes their textures, and that comes before `Flush`,
    // since the batches take the sheets' sizes from `textures`.
    shapes.WantPages();
    textures.Refresh();
    batches.Begin(size);
    shapes.Flush(batches);

    Clear(background);
    for (const Batches::Batch& batch : batches.All()) Submit(batch);
}

void Renderer::Parts::Clear(Color background) {
    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderSetViewport(device, &area);
    // SDL clears the whole target whatever the viewport is. With bars, that clear is therefore
    // black, and the background is then filled into the viewport alone, unless it is black as
    // well.
    const bool hasBars = viewport.x > 0 || viewport.y > 0;
    if (hasBars) {
        SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
        SDL_RenderClear(device);
    }
    const Pixel bytes = ToBytes(background);
    SDL_SetRenderDrawColor(device, bytes.r, bytes.g, bytes.b, 255);
    // The fill must replace what is there, not blend with the mode that the last batch of the
    // frame before left set.
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
    if (!hasBars) {
        SDL_RenderClear(device);
    } else if (background != black) {
        SDL_RenderFillRect(device, nullptr);
    }
}

void Renderer::Parts::Submit(const Batches::Batch& batch) {
    const SDL_BlendMode blend = batch.kind.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
    SDL_Texture* handle = nullptr;
    // Sheet 0 stands for plain colour. SDL takes the blend mode from the texture if there is one
    // and else from the device, so it is set in a different place for each.
    if (batch.kind.sheet) {
        const Textures::Sheet* sheet = textures.Find(batch.kind.sheet);
        // Without this, the null handle would draw the shapes in plain colour.
        if (!sheet || !sheet->handle) return;
        handle = sheet->handle.get();
        SDL_SetTextureBlendMode(handle, blend);
    } else {
        SDL_SetRenderDrawBlendMode(device, blend);
    }
    // Measured: the device's side of a heavy frame costs about 0.4 ms less when SDL is handed
    // corners copied just now than when it is handed the batch's own, written long before.
    // Copied as bytes, since the two kinds of corner are laid out alike but are not one type.
    handedOver.resize(batch.vertices.size());
    std::memcpy(handedOver.data(), batch.vertices.data(),
                batch.vertices.size() * sizeof(SDL_Vertex));
    SDL_RenderGeometry(device, handle, handedOver.data(), static_cast<int>(handedOver.size()),
                       batch.indices.data(), static_cast<int>(batch.indices.size()));
}

Renderer::Renderer(Window& window) : parts(std::make_unique<Parts>(window)) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    const Camera* camera = Camera::Main();
    const Rect view = Camera::View();
    parts->Begin(Scene::Root(), view);
    parts->PaintAll(parts->order.World());
    // The veil goes between the world and the canvases, so it covers only the world. The painter
    // is moved back first, since the last graphic left it at its own placement. Without a camera
    // there is no veil and the background is black, but the canvases are still drawn.
    if (camera) {
        parts->painter.MoveTo(parts->Showing(view, worldUnit));
        parts->painter.Fill({}, view, {camera->veil});
    }
    parts->PaintAll(parts->order.Interface());
    parts->Finish(camera ? camera->background : black);
}

void Renderer::DrawAlone(Node& root, Rect view, Color background, const Overlay& overlay) {
    parts->Begin(root, view);
    parts->PaintAll(parts->order.World());
    // Puts the painter back into world space for the overlay, wherever the last graphic left it.
    parts->painter.MoveTo(parts->Showing(view, worldUnit));
    if (overlay) overlay(parts->painter);
    parts->Finish(background);
}

Bitmap Renderer::ReadPixels() const {
    Bitmap frame(parts->viewport.width, parts->viewport.height);
    if (frame.pixels.empty()) return frame;
    // The viewport that `Clear` set still holds, and a null rectangle reads just that, so the bars
    // stay out. Each row is four bytes a pixel.
    if (SDL_RenderReadPixels(parts->device, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                             frame.width * 4) != 0)
        Log::Error("cannot read the frame: {}", SDL_GetError());
    // What blending left in the alpha channel means nothing on a screen, so the copy is made
    // opaque.
    for (Pixel& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

int Renderer::DrawCalls() const {
    return static_cast<int>(parts->batches.All().size());
}

int Renderer::Triangles() const {
    size_t indices = 0;
    // Three indices make a triangle, so a rectangle of 6 indices counts as 2.
    for (const Batches::Batch& batch : parts->batches.All()) indices += batch.indices.size();
    return static_cast<int>(indices / 3);
}

int Renderer::TextureCount() const {
    return parts->textures.Count();
}

}  // namespace korvel
