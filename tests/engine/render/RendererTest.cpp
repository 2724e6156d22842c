/*
 * Renders small scenes and checks the frames pixel by pixel, together with the renderer's counts
 * of draw calls, textures and triangles. A scene comes either from markup or from a callback that
 * paints on a canvas; a shot then fills the shared frame and counters, which the next shot
 * overwrites, so what is compared later has to be copied first. Many checks draw one scene twice,
 * with and without some data of a picture that lets it be drawn more cheaply, and expect the same
 * image. That data belongs to the picture's entry, so it is taken out and put back around the
 * shots. The last checks need no window: they place pages on a sheet and shrink, encode and decode
 * bitmaps.
 */
#include <gmock/gmock.h>

#include "engine/render/Pictures.h"
#include "engine/render/Sprite.h"
#include "engine/render/drawing/Textures.h"
#include "support/RenderTest.h"

namespace korvel {
namespace {

/// Draws whatever the test says.
class Sketch : public Graphic {
public:
    explicit Sketch(std::function<void(Painter&)> draw) : draw(std::move(draw)) {}
    void Draw(Painter& painter) override { draw(painter); }

private:
    // Called at every Draw, not once. Most callbacks here capture locals of the test by reference,
    // so changing a local between two shots changes the drawing without building the scene again,
    // and those locals must outlive the last shot.
    std::function<void(Painter&)> draw;
};

class RendererTest : public RenderTest {
protected:
    /// A canvas of its own, on which `draw` paints every frame.
    void DrawOnCanvas(std::function<void(Painter&)> draw) {
        Build("<node><Canvas/></node>").Add<Sketch>(std::move(draw));
    }
};

template <class Predicate>
int CountPixels(const Bitmap& bitmap, Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(bitmap.pixels, predicate));
}

/// Those whose colour differs by more than rounding between two frames of one size.
int CountDiffering(const Bitmap& one, const Bitmap& other) {
    int differing = 0;
    for (size_t i = 0; i < one.pixels.size(); ++i) {
        const Pixel a = one.pixels[i];
        const Pixel b = other.pixels[i];
        // The comparison binds more loosely than the sums, so the three differences are added
        // first and each pixel then counts as 0 or 1. One step in every channel gives 3 and
        // passes; four steps in a single channel count. Alpha is not compared, and the other
        // bitmap must hold at least as many pixels, since only the first one's size is checked.
        differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 3;
    }
    return differing;
}

// Each place tells two rules apart. At -4 the red sprite wins by its layer although the blue one
// has order 5; at -2 red wins by order although blue comes later in the tree; at 0 a child covers
// its parent, and the inactive and invisible green sprites would show if they were drawn. On the
// canvases, the nested one with order -1 lies under the outer one with order 1, and the green
// sprite's own order of -9 does not take it below that.
TEST_F(RendererTest, SortsTheWorldByLayerOrderAndTreeWithCanvasesOnTop) {
    Build(R"(<node>
        <node position="0 200"><Canvas order="1"/><Sprite image="red"/>
          <node position="80 0"><Canvas order="-1"/><Sprite image="blue"/></node>
          <node position="160 0"><Sprite image="green" order="-9"/></node>
        </node>
        <node position="0 2.2"><Sprite image="green" sortingLayer="Overlay"/></node>
        <node position="-4 0"><Sprite image="red" sortingLayer="Player"/></node>
        <node position="-4 0"><Sprite image="blue" order="5"/></node>
        <node position="-2 0"><Sprite image="red" order="1"/></node>
        <node position="-2 0"><Sprite image="blue"/></node>
        <node><Sprite image="blue"/><node><Sprite image="red"/></node></node>
        <node active="false"><Sprite image="green"/></node>
        <node><Sprite image="green" visible="false"/></node>
      </node>)");
    Shoot();
    for (float x : {-4.0f, -2.0f, 0.0f}) EXPECT_EQ(AtWorld(x, 0), red) << x;
    EXPECT_EQ(At(40, 200), red);
    EXPECT_EQ(At(80, 200), blue);
    EXPECT_EQ(At(120, 200), green);
}

TEST_F(RendererTest, BatchesAcrossPagesOnlyWhereNothingOverlaps) {
    Node& row = Build("<node><Canvas/></node>");
    for (int i = 0; i < 9; ++i) {
        Node& cell = Scene::Create("cell", &row);
        // Cells stand 130 apart, from -520 to 520, so pictures 100 wide do not touch.
        cell.position.x = static_cast<float>(i - 4) * 130;
        Sprite& sprite = cell.Add<Sprite>();
        sprite.image = Picture(i % 2 ? "red" : "blue");
        sprite.blend = i % 3 ? Blend::normal : Blend::add;
    }
    // This one stands in the world, far to the side of what the camera shows, and adds nothing to
    // the counts below.
    Build(R"(<node position="50 0"><Sprite image="green"/></node>)");
    Shoot();
    // Red and blue alternate and every third cell adds its light, yet there are only two calls,
    // one for each texture: cells that do not overlap may be drawn out of turn, and the blend mode
    // does not split a batch.
    EXPECT_EQ(renderer->DrawCalls(), 2);
    EXPECT_EQ(renderer->TextureCount(), 2);

    // The last cell, blue, now covers its red neighbour at (7 - 4) * 130 = 390. It can no longer
    // be drawn with the other blue ones before the red, so a third call is needed to keep it on
    // top.
    row.Child(8).position = row.Child(7).position;
    Shoot();
    EXPECT_EQ(renderer->DrawCalls(), 3);
    EXPECT_EQ(At(390, 0), blue);
}

// Adding green to red gives yellow. The alphas of nested groups multiply, 0.5 * 0.4 = 0.2, so blue
// over red leaves 255 * 0.8 = 204 of red and 255 * 0.2 = 51 of blue. Nested clips intersect: 40 x
// 200 and 200 x 40 leave 40 x 40, which the turned green sprite fills completely.
TEST_F(RendererTest, BlendsFadesAndClips) {
    Build(R"(<node><Canvas/>
        <node><Sprite image="red"/><Sprite image="green" blend="add"/></node>
        <node position="200 0"><Sprite image="red"/>
          <node><Group alpha="0.5"/><node><Group alpha="0.4"/><Sprite image="blue"/></node></node>
        </node>
        <node position="-200 0" size="40 200"><Clip/>
          <node size="200 40"><Clip/><node angle="30"><Sprite image="green"/></node></node>
        </node>
      </node>)");
    Shoot();
    EXPECT_EQ(At(0, 0), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(At(200, 0), (Pixel{204, 0, 51, 255}));
    EXPECT_EQ(CountPixels(frame, [](Pixel pixel) { return pixel == green; }), 40 * 40);
}

TEST_F(RendererTest, FillsASpriteFromEachSide) {
    Sprite& bar =
        *Build(R"(<node><Canvas/><Sprite image="red" fill="0.25"/></node>)").Get<Sprite>();
    const std::pair<FillFrom, Vec2> sides[] = {{FillFrom::left, {-40, 0}},
                                               {FillFrom::right, {40, 0}},
                                               {FillFrom::bottom, {0, -40}},
                                               {FillFrom::top, {0, 40}}};
    // A quarter of a picture 100 wide is a strip of 25, from 50 to 25 away from the centre on the
    // chosen side. The point at 40 lies in the strip and the one at 20 does not.
    for (const auto& [side, filled] : sides) {
        bar.fillFrom = side;
        Shoot();
        EXPECT_EQ(At(filled.x, filled.y), red) << NameOf(side);
        EXPECT_EQ(At(filled.x / 2, filled.y / 2), nothing) << NameOf(side);
    }
}

TEST_F(RendererTest, SlicedBordersKeepTheirSize) {
    Rect plate{{0, 0}, {96, 64}};
    DrawOnCanvas(
        [&](Painter& painter) { painter.Fill(Picture("core/ui/buttons/amber"), plate, {}); });
    Shoot();
    // The canvas origin is at pixel (640, 360) and rows count downwards, so this crop shows the 20
    // x 20 units up and to the right of the plate's lower left corner, which stays at the origin
    // when the plate grows.
    const Bitmap corner = frame.Cropped(640, 340, 20, 20);
    plate.max = {500, 300};
    Shoot();
    const Bitmap stretched = frame.Cropped(640, 340, 20, 20);
    for (size_t i = 0; i < corner.pixels.size(); ++i)
        ASSERT_NEAR(stretched.pixels[i].r, corner.pixels[i].r, 2);
    // A point near the far corner of the larger plate, to be sure that it did grow and the crops
    // are not alike merely because nothing changed.
    EXPECT_NE(At(470, 270), nothing);
}

TEST_F(RendererTest, DissolveAndFadeWearASpriteAwayAndShineAndFlashLightIt) {
    OpenWindow(320, 180);
    Sprite& sprite =
        *Build(R"(<node scale="4"><Canvas/><Sprite image="red" color="#808080"/></node>)")
             .Get<Sprite>();
    // Goes through both amounts by pointer to member. The look is reset for each value, so one
    // effect is not mixed with the other.
    for (float Look::*amount : {&Look::dissolve, &Look::fade}) {
        std::vector<int> left;
        for (float value : {0.001f, 0.5f, 0.75f, 1.0f}) {
            sprite.look = {};
            sprite.look.*amount = value;
            Shoot();
            // The window is a quarter of the canvas and the node is scaled by 4, so the sprite
            // covers 100 x 100 pixels. Its tint halves red to 128, which the limit of 100 still
            // counts as present.
            left.push_back(CountPixels(frame, [](Pixel pixel) { return pixel.r > 100; }));
            // Untouched cells are drawn together, not each as two of the mesh's 30 x 30 x 2.
            if (value < 0.01f) {
                EXPECT_LT(renderer->Triangles(), 30 * 30);
            }
        }
        EXPECT_EQ(left.front(), 100 * 100);
        EXPECT_GT(left[1], left[2]);
        EXPECT_GT(left[2], 0);
        EXPECT_EQ(left.back(), 0);
    }
    // The sprite spans -200 to 200 on the canvas, so a shine at 0.25 lies at -100 and brightens
    // that point, while the one at 100 keeps its tinted 128. A full flash lifts that one to 255
    // too.
    sprite.look = {.shine = 0.25f};
    Shoot();
    EXPECT_EQ(At(-100, 0).r, 255);
    EXPECT_EQ(At(100, 0).r, 128);
    sprite.look = {.flash = 1};
    Shoot();
    EXPECT_EQ(At(100, 0).r, 255);
}

TEST_F(RendererTest, PackedPicturesShareAPageThatGrowsAfterItWasDrawn) {
    const Rect square = Rect::Around(Vec2(0), Vec2(40));
    Picture shown = Pictures::Pack("first", Bitmap(20, 20, red), square);
    DrawOnCanvas([&](Painter& painter) {
        painter.Fill({}, Rect::Around(Vec2(0), Vec2(10)), {});
        painter.Draw(Picture("first"), Affine::Of({-100, 0}), {});
        painter.Draw(shown, Affine::Of({100, 0}), {});
        painter.Fill({}, Rect::Around({100, 10}, Vec2(10)), {{0, 1, 0, 1}});
    });
    Shoot();
    Bitmap twoTone(20, 20, blue);
    // Row 0 is the top one, so red fills the upper half. The checks at 10 above and 10 below the
    // centre would find the colours swapped if the packed picture were upside down.
    twoTone.Paste(Bitmap(20, 10, red), 0, 0);
    shown = Pictures::Pack("second", twoTone, square);
    Shoot();
    EXPECT_EQ(At(-100, 0), red);
    EXPECT_EQ(At(90, 10), red);
    EXPECT_EQ(At(90, -10), blue);
    EXPECT_EQ(At(100, 10), green);
    EXPECT_EQ(renderer->DrawCalls(), 2);
    EXPECT_LE(shown.Entry()->page->bitmap.height, 128) << "a few small pictures, a small page";

    // These twelve are far larger than the small page checked above. The first picture must keep
    // its pixels through the growth, and the last one packed, the only blue one, must be what is
    // shown at the point that was red before.
    for (int i = 0; i < 12; ++i)
        shown = Pictures::Pack(std::to_string(i), Bitmap(300, 300, i < 11 ? red : blue), square);
    Shoot();
    EXPECT_EQ(At(-100, 0), red);
    EXPECT_EQ(At(90, 10), blue);
}

TEST_F(RendererTest, BakedAtlasesShareOneTextureAndLookAsTheyDoAlone) {
    const std::string names[] = {"enemies/lancer/lancer/19", "heroes/aldric/aldric/19",
                                 "battle/effects/particles/glow", "core/ui/plates/pill"};
    const auto sprites = [&](const std::vector<size_t>& shown) {
        std::string xml = "<scene><node><Canvas/>";
        for (size_t i : shown) {
            // The place depends on the picture's index and not on how many are shown, so each
            // stands at the same spot alone and together. The cast matters: in unsigned
            // arithmetic, 0 * 300 - 450 would wrap round to a huge number.
            xml += fmt::format(R"(<node position="{} 0"><Sprite image="{}"/></node>)",
                               static_cast<int>(i) * 300 - 450, names[i]);
        }
        return xml + "</node></scene>";
    };
    std::vector<Bitmap> alone;
    for (size_t i = 0; i < std::size(names); ++i) {
        ASSERT_TRUE(Picture(names[i]).Exists()) << names[i];
        Define("scenes/Alone", sprites({i}));
        Scene::Load("Alone");
        Step();
        Shoot();
        EXPECT_EQ(renderer->TextureCount(), 1);
        alone.push_back(frame);
    }

    Define("scenes/Together", sprites({0, 1, 2, 3}));
    Scene::Load("Together");
    Step();
    Shoot();
    EXPECT_EQ(renderer->TextureCount(), 1);
    EXPECT_EQ(renderer->DrawCalls(), 1);
    for (size_t i = 0; i < alone.size(); ++i) {
        int differing = 0;
        int shown = 0;
        for (size_t pixel = 0; pixel < frame.pixels.size(); ++pixel) {
            const Pixel mine = alone[i].pixels[pixel];
            // Only the pixels that this picture drew when alone are compared, since elsewhere the
            // shared frame may show its neighbours. The count of them guards against a blank
            // picture passing as equal.
            if (mine == nothing) continue;
            ++shown;
            const Pixel both = frame.pixels[pixel];
            differing +=
                std::abs(mine.r - both.r) + std::abs(mine.g - both.g) + std::abs(mine.b - both.b) >
                3;
        }
        EXPECT_GT(shown, 100) << names[i];
        EXPECT_EQ(differing, 0) << names[i];
    }

    // Drawn over each other in turn, they are still one batch.
    Node& pile = Build("<node><Canvas/></node>");
    // Twelve sprites lie at one spot, each overlapping the one before. Unlike pictures with
    // textures of their own, they need no break in the batch, because one texture holds them all.
    for (int round = 0; round < 3; ++round) {
        for (const std::string& name : names)
            Scene::Create("part", &pile).Add<Sprite>().image = Picture(name);
    }
    Shoot();
    EXPECT_EQ(renderer->DrawCalls(), 1);
}

TEST_F(RendererTest, APageThatCannotBeReadIsLeftOutAndSpoilsNoOther) {
    const Picture broken("enemies/lancer/lancer/19");
    auto& page = *const_cast<PicturePage*>(broken.Entry()->page);
    page.file = "enemies/none.png";
    // The page also has lighter versions, and the window's size decides which is read, so each
    // must point to a missing file.
    for (PageFiles& lighter : page.lighter) lighter.file = "enemies/none.png";
    Build(R"(<node><Canvas/>
        <node position="-300 0"><Sprite image="enemies/lancer/lancer/19"/></node>
        <node position="300 0"><Sprite image="core/ui/plates/pill"/></node>
      </node>)");
    Shoot();
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("enemies/none.png is missing or damaged"));
    EXPECT_EQ(At(-300, 0), nothing);
    EXPECT_NE(At(300, 0), nothing);
    // A second frame with the same page must stay silent: the failure is reported once and not at
    // every frame.
    Shoot();
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(RendererTest, TexturesFollowScenesAndRelaunches) {
    Build(R"(<node><Sprite image="red"/></node>)");
    // Nothing of an inactive node is drawn, so the second texture can come only from preloading.
    PreloadGraphics(Build(R"(<node active="false"><Sprite image="green"/></node>)"));
    Shoot();
    EXPECT_EQ(renderer->TextureCount(), 2);

    Define("scenes/Next", R"(<scene><node><Sprite image="blue"/></node></scene>)");
    Scene::Load("Next");
    Step();
    Shoot();
    EXPECT_EQ(renderer->TextureCount(), 1);
    // Replaces a picture whose texture is already in use. The next frame must show the new pixels
    // and not the loaded ones.
    Pictures::Add("blue", Bitmap(10, 10, green));
    Shoot();
    EXPECT_EQ(At(0, 0), green);

    // A handle taken before the relaunch must notice that its picture is gone.
    const Picture kept("red");
    EXPECT_TRUE(kept.Exists());
    Relaunch();
    EXPECT_FALSE(kept.Exists());
    Shoot();
    EXPECT_EQ(renderer->TextureCount(), 0);
}

TEST_F(RendererTest, LetterboxesAWindowOfAnotherShape) {
    OpenWindow(640, 600);
    Build(R"(<node><Camera background="#0000ff"/>
        <node position="590 310"><Canvas/><Sprite image="red"/></node></node>)");
    Shoot();
    // The view keeps its 16:9 shape, 640 x 360, and the bars of (600 - 360) / 2 = 120 above and
    // below are not part of the frame.
    EXPECT_EQ(Vec2(frame.width, frame.height), Vec2(640, 360));
    EXPECT_EQ(frame.At(639, 0), red);
    EXPECT_EQ(frame.At(0, 359), blue);
    EXPECT_EQ(window->ToCanvas({640, 120}), Vec2(640, 360));
    // Window rows count down and canvas units up, two units to a pixel here: (160 - 320) * 2 =
    // -320 and (300 - 390) * 2 = -180, measured from the window's centre.
    EXPECT_EQ(window->ToCanvas({160, 390}), Vec2(-320, -180));
}

TEST_F(RendererTest, SceneryLooksTheSameWithoutItsHiddenAndEmptyPartsAndLeavesNoGap) {
    OpenWindow(640, 360);
    Node& camera = Build(R"(<node position="0 0.38"><Camera background="#ff00ff"/></node>)");
    Node& scenery = Scene::Instantiate({"battle/scenery/pine-road/scenery"});
    for (float x : {0.0f, 8.7f, -131.3f}) {
        camera.position.x = x;
        Step();
        // The least turn has every layer drawn whole and blended.
        const auto shootTurnedBy = [&](float degrees) {
            for (Node* layer : scenery.Children()) layer->angle = degrees;
            Shoot();
            return frame;
        };
        const Bitmap blended = shootTurnedBy(1e-7f);
        const Bitmap cut = shootTurnedBy(0);
        int differing = 0;
        for (size_t i = 0; i < cut.pixels.size(); ++i)
            differing += std::abs(cut.pixels[i].b - blended.pixels[i].b) > 6;
        EXPECT_EQ(differing, 0) << x;
        // The background is magenta, so a gap between the layers would show as strong blue with
        // hardly any green.
        EXPECT_EQ(CountPixels(cut, [](Pixel pixel) { return pixel.b > 240 && pixel.g < 20; }), 0);
    }
}

TEST_F(RendererTest, APictureWithoutItsEmptyCornersLooksTheSame) {
    const std::string names[] = {"battle/effects/particles/glow", "enemies/lancer/lancer/19",
                                 "heroes/aldric/aldric/19"};
    // Enlarged, turned and off the pixel grid, and half turned with one axis mirrored, so that the
    // cut corners are checked through each kind of placement.
    const Affine places[] = {Affine::Of(Vec2(0), 0, Vec2(3)),
                             Affine::Of({0.3f, -0.6f}, 37, Vec2(2.5f)),
                             Affine::Of(Vec2(0), 180, {-2.6f, 1.4f})};
    Picture shown;
    Affine place;
    DrawOnCanvas([&](Painter& painter) { painter.Draw(shown, place, {}); });
    for (const std::string& name : names) {
        shown = Picture(name);
        auto& entry = const_cast<PictureEntry&>(*shown.Entry());
        ASSERT_TRUE(std::ranges::any_of(entry.corners, [](Vec2 cut) { return cut.x > 0; })) << name;
        for (const Affine& each : places) {
            place = each;
            Shoot();
            const Bitmap trimmed = frame;
            // Large enough on the screen for the corners to be cut off.
            EXPECT_GT(renderer->Triangles(), 2) << name;
            // Without its corners the entry is drawn as a whole quad. They go back right after the
            // shot, because the next placement starts with the trimmed picture again.
            const auto corners = std::exchange(entry.corners, {});
            Shoot();
            entry.corners = corners;
            EXPECT_EQ(CountDiffering(frame, trimmed), 0) << name;
            // Two blank frames would also be alike, so something must have been drawn.
            EXPECT_GT(CountPixels(trimmed, [](Pixel pixel) { return pixel != nothing; }), 50);
        }
    }
}

TEST_F(RendererTest, APictureDrawnRoundItsEmptyMiddleLooksTheSame) {
    const std::string names[] = {"frontend/battle/overlays/blood", "heroes/aldric/effects/arc",
                                 "enemies/roller/roller/1", "battle/scenery/forge/layers/gantry"};
    Picture shown;
    Affine place;
    DrawOnCanvas([&](Painter& painter) { painter.Draw(shown, place, {}); });
    for (const std::string& name : names) {
        shown = Picture(name);
        auto& entry = const_cast<PictureEntry&>(*shown.Entry());
        ASSERT_EQ(entry.strips.size(), 4) << name;
        for (const float turn : {0.0f, 3.0f}) {
            // Scaled to 1200 units wide whatever its own size, so the picture takes up nearly the
            // whole width of the canvas.
            place = Affine::Of(Vec2(0), turn, Vec2(1200 / entry.frame.Size().x));
            Shoot();
            const Bitmap framed = frame;
            // Read now, since the second shot replaces the count.
            const int triangles = renderer->Triangles();
            const auto strips = std::exchange(entry.strips, {});
            // The corners are taken out along with the strips, so that the frame to compare with
            // comes from the plain quad and not from another cut shape.
            const auto corners = std::exchange(entry.corners, {});
            Shoot();
            entry.strips = strips;
            entry.corners = corners;
            EXPECT_EQ(CountDiffering(frame, framed), 0) << name << " turned by " << turn;
            // Upright, the overlay is four quads round the middle; turned, strips would crack.
            if (turn == 0 && name == names[0]) {
                EXPECT_EQ(triangles, 8);
            }
            EXPECT_GT(CountPixels(framed, [](Pixel pixel) { return pixel != nothing; }), 2000);
        }
    }
}

TEST_F(RendererTest, CutsOffEmptyCornersOnlyWhereThatSavesMorePixelsThanItCosts) {
    const Picture glow("battle/effects/particles/glow");
    float scale = 1;
    DrawOnCanvas(
        [&](Painter& painter) { painter.Draw(glow, Affine::Of(Vec2(0), 30, Vec2(scale)), {}); });
    // A triangle costs about what 400 pixels do; the glow has four corners to cut off.
    const struct {
        int windowWidth;
        float scale;
        int triangles;
    } cases[] = {{1280, 0.2f, 2}, {1280, 1, 2}, {1280, 2, 6}, {2560, 1, 6}, {640, 2, 2}};
    // Uncut, the glow is two triangles; with four corners cut off it has eight corners and so six
    // triangles. Those four more cost about 1600 pixels. What counts is the size on the screen:
    // scale 1 in a window 2560 wide is cut just like scale 2 at 1280, and scale 2 at 640 is left
    // whole just like scale 1 at 1280.
    for (const auto& each : cases) {
        OpenWindow(each.windowWidth, each.windowWidth * 9 / 16);
        scale = each.scale;
        Shoot();
        EXPECT_EQ(renderer->Triangles(), each.triangles) << each.windowWidth << " " << each.scale;
    }
}

TEST_F(RendererTest, WhatLiesBehindOpaquePicturesIsLeftOutOrCutAwayAndTheFrameLooksTheSame) {
    const Picture portrait("enemies/roller/roller/portrait");
    const Picture chief("enemies/warchief/warchief/15");
    const Picture pouncer("enemies/pouncer/pouncer/14");
    const Picture plain;
    // Kept apart from the entries, whose own solid parts are cleared for the frames to compare
    // with. Both the specks and the restoring rely on these copies.
    std::map<const PictureEntry*, Rect> solids;
    for (const Picture* picture : {&portrait, &chief, &pouncer})
        solids[picture->Entry()] = picture->Entry()->solid;
    // Specks draws only the first portrait with its five specks, backdrop adds the large shape
    // behind them, and all adds the rest. The first two are simple enough to count triangles
    // exactly.
    enum class Shown { specks, backdrop, all } shown = Shown::all;
    DrawOnCanvas([&](Painter& painter) {
        // Plain specks drawn just before the picture: in the middle of what it hides, and in the
        // corners of that part's bounds, which a turned picture does not hide.
        const auto overSpeck = [&](const Picture& picture, const Affine& place, Paint paint,
                                   std::optional<Rect> clip = {}) {
            // Uses the saved rectangle, because the entry's own may be empty in this shot, and the
            // specks would then move between the frames that are compared.
            const Rect hidden = place.Bounds(solids[picture.Entry()]);
            painter.Fill(plain, Rect::Around(hidden.Center(), Vec2(20)), {Color{1, 0, 1}});
            for (const Vec2 corner : {hidden.min, hidden.max, Vec2(hidden.min.x, hidden.max.y),
                                      Vec2(hidden.max.x, hidden.min.y)}) {
                // Five units inwards on both axes, so a speck 6 wide lies 2 to 8 units inside the
                // bounds: hidden by an upright picture, but in sight beside a turned one.
                const Vec2 inward = glm::sign(hidden.Center() - corner) * 5.0f;
                painter.Fill(plain, Rect::Around(corner + inward, Vec2(6)), {Color{1, 0, 0}});
            }
            if (clip) painter.PushClip(*clip);
            painter.Draw(picture, place, paint);
            if (clip) painter.PopClip();
        };
        if (shown != Shown::specks)
            painter.Fill(plain, {{-600, -300}, {600, 300}}, {Color{0, 1, 1}});
        overSpeck(portrait, Affine::Of({-200, 0}, 0, Vec2(3)), {});
        if (shown != Shown::all) return;
        // Large plain shapes behind the rest, which are cut round them where that pays.
        painter.Fill(plain, {{100, -150}, {500, 150}}, {Color{1, 1, 0}});
        overSpeck(chief, Affine::Of({300, 0}, 0, {-3, 3}), {});
        overSpeck(portrait, Affine::Of({300, 100}, 25, Vec2(2.5f)), {});
        overSpeck(pouncer, Affine::Of({-350, 100}, -40, Vec2(4)), {});
        // Faded or lit, they hide nothing; clipped, only as far as they are seen.
        overSpeck(portrait, Affine::Of({-200, -150}, 0, Vec2(2)), {Color{1, 1, 1, 0.6f}});
        overSpeck(chief, Affine::Of({-300, 200}, 10, Vec2(2)), {white, Blend::add});
        const Affine clipped = Affine::Of({-400, -100}, 0, Vec2(3));
        // The clip ends 15 units left of the hidden part's centre. The middle speck reaches only
        // 10 units to each side, so it lies wholly outside the clip and must stay visible although
        // the portrait would cover it unclipped.
        const float clipEdge = clipped.Bounds(solids[portrait.Entry()]).Center().x - 15;
        painter.Fill(plain, clipped.Bounds(portrait.Entry()->ink), {Color{0, 0, 1}});
        overSpeck(portrait, clipped, {}, Rect{{-640, -360}, {clipEdge, 360}});
        painter.Fill(plain, {{-620, 200}, {620, 260}}, {Color{1, 1, 0}});
        overSpeck(chief, Affine::Of({0, 230}, 180, Vec2(2, 2.2f)), {});
    });
    for (const auto& [entry, solid] : solids) ASSERT_FALSE(solid.IsEmpty());
    const auto shootWithSolids = [&](bool kept) {
        for (const auto& [entry, solid] : solids)
            const_cast<PictureEntry*>(entry)->solid = kept ? solid : Rect{};
        Shoot();
        return std::pair(frame, renderer->Triangles());
    };
    // At both densities of page, since filtering reaches further on the lighter ones.
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1920, 1080)}) {
        OpenWindow(width, height);
        // Upright, the portrait hides all five specks, and leaves four quads of the backdrop.
        shown = Shown::specks;
        const int withSpecks = shootWithSolids(false).second;
        // Each speck is a quad of two triangles, and all five go.
        EXPECT_EQ(shootWithSolids(true).second, withSpecks - 5 * 2) << width;
        shown = Shown::backdrop;
        const int withBackdrop = shootWithSolids(false).second;
        // The specks take away ten triangles again, while the backdrop goes from one quad to four,
        // which adds six: four fewer in all.
        EXPECT_EQ(shootWithSolids(true).second, withBackdrop - 5 * 2 + 3 * 2) << width;
        shown = Shown::all;
        const Bitmap occluded = shootWithSolids(true).first;
        const Bitmap whole = shootWithSolids(false).first;
        EXPECT_EQ(CountDiffering(occluded, whole), 0) << width;
    }
}

TEST_F(RendererTest, AnOpaqueViewCutRoundManyTurnedPicturesLeavesNoCrackBetweenItsPieces) {
    const Picture view("frontend/title/road/dusk-view");
    const Picture portrait("enemies/roller/roller/portrait");
    DrawOnCanvas([&](Painter& painter) {
        painter.Draw(view, Affine::Of(Vec2(0)), {});
        // Twenty to a row, each turned a little further.
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 20; ++column) {
                // The fractional steps put the portraits at ever different places within a pixel,
                // so the edges of the cuts meet the pixel grid in many ways. A crack would let
                // through something other than the view and differ from the uncut frame.
                const Vec2 at(-600 + 60.3f * static_cast<float>(column),
                              -300 + 83.7f * static_cast<float>(row));
                const auto turn = 7.3f * static_cast<float>(row * 20 + column);
                painter.Draw(portrait, Affine::Of(at, turn, Vec2(0.7f)), {});
            }
        }
    });
    auto& entry = const_cast<PictureEntry&>(*portrait.Entry());
    const Rect solid = entry.solid;
    OpenWindow(1280, 720);
    Shoot();
    const Bitmap cut = frame;
    entry.solid = {};
    Shoot();
    entry.solid = solid;
    EXPECT_EQ(CountDiffering(cut, frame), 0);
}

TEST_F(RendererTest, PagesHaveTheDensityThatTheWindowShowsAndLookTheSame) {
    const Picture figure("enemies/lancer/lancer/19");
    const Picture plate("core/ui/buttons/amber");
    Build(R"(<node><Canvas/>
        <node position="-200 0" scale="2"><Sprite image="enemies/lancer/lancer/19"/></node>
      </node>)")
        .Add<Sketch>([&](Painter& painter) {
            painter.Fill(plate, {{100, -60}, {400, 60}}, {});
        });
    const auto draw = [&](int width, int height) {
        OpenWindow(width, height);
        Shoot();
        EXPECT_EQ(figure.Entry()->page->density, plate.Entry()->page->density);
        EXPECT_EQ(renderer->TextureCount(), 1) << "one sheet for pages of one density";
        return figure.Entry()->page->density;
    };
    constexpr float lighter = 2.0f / 3;
    // The view's size decides, not the window's: 1280 x 1024 shows a view of 1280 x 720 between
    // bars and so gets the same pages as a window of just that size.
    const std::tuple<int, int, float> windows[] = {
        {640, 360, lighter}, {1280, 720, lighter}, {1280, 1024, lighter},
        {1600, 900, 1},      {1920, 1080, 1},      {2560, 1440, 1},
    };
    for (const auto& [width, height, density] : windows)
        EXPECT_FLOAT_EQ(draw(width, height), density) << width << "x" << height;

    // The same pictures at the same places, whichever pages the texture holds: alike pixel for
    // pixel but for softer edges, and with the same centre of light to a small part of a pixel.
    const auto measure = [](const Bitmap& bitmap) {
        double light = 0;
        Vec2 weighted{0};
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const Pixel pixel = bitmap.At(x, y);
                const auto each = static_cast<float>(pixel.r + pixel.g + pixel.b);
                light += each;
                weighted += Vec2(x, y) * each;
            }
        }
        // The centre is the mean of the pixel positions weighted by brightness, so the bitmap must
        // not be wholly black.
        return std::pair(light, weighted / static_cast<float>(light));
    };
    draw(1920, 1080);
    // Two thirds of 1920 x 1080 is 1280 x 720, the size of the next frame, so the two can be
    // compared pixel by pixel. The copy is made before that frame replaces this one.
    const Bitmap sharp = frame.Shrunk(lighter);
    draw(1280, 720);
    ASSERT_EQ(sharp.pixels.size(), frame.pixels.size());
    int64_t difference = 0;
    for (size_t i = 0; i < frame.pixels.size(); ++i) {
        const Pixel a = frame.pixels[i];
        const Pixel b = sharp.pixels[i];
        difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    const auto [light, centre] = measure(frame);
    const auto [sharpLight, sharpCentre] = measure(sharp);
    EXPECT_NEAR(light / sharpLight, 1, 0.01);
    EXPECT_LT(static_cast<double>(difference) / light, 0.02);
    EXPECT_NEAR(centre.x, sharpCentre.x, 0.2);
    EXPECT_NEAR(centre.y, sharpCentre.y, 0.2);
}

TEST(SheetLayoutTest, PagesFillTheGapsBesideShorterOnesAndNeverOverlap) {
    struct Case {
        const char* what;
        std::vector<PixelRect> sizes;
        int width;
        int height;
        int tallest;
        size_t unplaced;
    };
    const auto page = [](int width, int height) { return PixelRect{0, 0, width, height}; };
    // In the first case the tall page leaves a column 50 wide, and both small ones stack in it at
    // heights 0 and 50, so nothing reaches below 100. In the second, a page 120 wide cannot fit
    // into 110 and must come back without a spot.
    const std::vector<Case> cases = {
        {"a small page goes below a shorter neighbour, beside the tall one",
         {page(100, 100), page(50, 50), page(50, 50)},
         150,
         400,
         100,
         0},
        {"what does not fit anywhere is left out",
         {page(100, 100), page(120, 10)},
         110,
         400,
         100,
         1},
        // The pages of the richest battle at 720p, which rows of pages laid side by side stack
        // 4356 pixels high.
        {"the richest battle",
         {page(2685, 401), page(2602, 1150), page(2567, 788), page(2262, 340), page(982, 782),
          page(1620, 379), page(2346, 249), page(1958, 266), page(1102, 380), page(465, 280)},
         2727,
         8192,
         3976,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answers come in the order of the sizes, with an empty one for a page that found no
        // place.
        const std::vector<std::optional<PixelRect>> spots =
            PlaceIntoGaps(c.sizes, c.width, c.height);
        ASSERT_EQ(spots.size(), c.sizes.size());
        int bottom = 0;
        std::vector<PixelRect> placed;
        for (size_t i = 0; i < spots.size(); ++i) {
            if (!spots[i]) continue;
            const PixelRect& spot = *spots[i];
            EXPECT_EQ(spot.width, c.sizes[i].width);
            EXPECT_EQ(spot.height, c.sizes[i].height);
            EXPECT_GE(spot.x, 0);
            EXPECT_GE(spot.y, 0);
            EXPECT_LE(spot.x + spot.width, c.width);
            for (const PixelRect& other : placed) {
                // Pages may touch: a page that starts at the very column or row where another ends
                // does not overlap it.
                const bool apart =
                    spot.x >= other.x + other.width || other.x >= spot.x + spot.width ||
                    spot.y >= other.y + other.height || other.y >= spot.y + spot.height;
                EXPECT_TRUE(apart) << "page " << i << " overlaps another";
            }
            placed.push_back(spot);
            bottom = std::max(bottom, spot.y + spot.height);
        }
        EXPECT_EQ(spots.size() - placed.size(), c.unplaced);
        EXPECT_LE(bottom, c.tallest);
    }
}

TEST(BitmapTest, ShrinksSoThatEachPointMovesByTheScale) {
    const auto row = [](std::vector<uint8_t> reds) {
        Bitmap bitmap(static_cast<int>(reds.size()), 1);
        for (size_t i = 0; i < reds.size(); ++i) bitmap.pixels[i] = {reds[i], 0, 0, reds[i]};
        return bitmap;
    };
    const auto reds = [](const Bitmap& bitmap) {
        std::vector<int> values;
        for (const Pixel& pixel : bitmap.pixels) values.push_back(pixel.r);
        return values;
    };
    // Each new pixel covers one and a half old ones; the last may cover less.
    EXPECT_THAT(reds(row({90, 30, 60}).Shrunk(2.0f / 3)), testing::ElementsAre(70, 50));
    // The third new pixel has only one old one left to cover. It is averaged over that part alone
    // and stays 200 rather than being darkened by what lies past the edge.
    EXPECT_THAT(reds(row({90, 30, 60, 200}).Shrunk(2.0f / 3)), testing::ElementsAre(70, 50, 200));
    EXPECT_THAT(reds(row({10, 20, 30, 40}).Shrunk(0.5f)), testing::ElementsAre(15, 35));
    const Bitmap square = Bitmap(3, 3, {255, 255, 255, 255}).Shrunk(2.0f / 3);
    EXPECT_EQ(square.width, 2);
    EXPECT_EQ(square.height, 2);
    // White stays fully white and opaque on both axes, also where old pixels are shared between
    // new ones.
    EXPECT_THAT(square.pixels, testing::Each(Pixel{255, 255, 255, 255}));
}

TEST(BitmapTest, SurvivesPngAndRefusesWhatIsBrokenOrHuge) {
    Bitmap bitmap(3, 2, {10, 20, 30, 40});
    bitmap.At(2, 1) = {200, 100, 0, 255};
    const std::string png = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).value().pixels, bitmap.pixels);

    // Nothing at all, a picture cut short, bytes that are no PNG, and a valid file that is refused
    // only for its width. Each gives an empty result instead of a bitmap.
    for (const std::string& bytes : {std::string(), png.substr(0, 40), std::string("\xff\xd8\xff"),
                                     Bitmap(5000, 1).EncodePng()})
        EXPECT_FALSE(Bitmap::Decode(bytes));
}

}  // namespace
}  // namespace korvel
