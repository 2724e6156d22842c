/*
 * Bakes small drawings and checks the resulting atlas down to single pixels. BakeAtlas() runs the
 * tool and loads the index into the fixture; the lookups then find a picture in that index, put
 * its page together from the image files on disk, and read a color by pixel or by point. So a test
 * writes its drawings, bakes, and only then asks. Many expected numbers follow from a density of
 * 1.5 pixels to a unit, which data-resolution multiplies.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/io/BakedContent.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Bitmap.h"
#include "tools/BakeTest.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;
using testing::Pointwise;

constexpr uint32_t clear = 0;
constexpr uint32_t red = 0xff0000ff;
constexpr uint32_t blue = 0x0000ffff;
constexpr uint32_t white = 0xffffffff;

class PictureBakeTest : public BakeTest {
protected:
    std::string Resource(const std::string& file) const {
        return ReadFile(PathOf("resources/" + file)).value();
    }

    // A failed assertion leaves only this function, so the test would go on with the atlas as it
    // was.
    void BakeAtlas() {
        ASSERT_EQ(Bake(), "");
        atlas = FromJson<BakedAtlas>(Resource("art/atlas.index")).value();
    }

    BakedPicture Find(const std::string& name) const {
        const auto found = std::ranges::find(atlas.pictures, name, &BakedPicture::name);
        // For an unknown name the index is one past the last picture, and at() throws instead of
        // reading there.
        return atlas.pictures.at(found - atlas.pictures.begin());
    }

    /// A whole page from its bands.
    Bitmap PageOf(const std::vector<std::string>& pages,
                  const std::vector<std::vector<std::string>>& bands, int number) const {
        // The page's own file is its first band; the others hold the rows below it, from top to
        // bottom.
        Bitmap page = Bitmap::Decode(Resource(pages.at(number))).value();
        for (const std::string& file : bands.at(number)) {
            const Bitmap band = Bitmap::Decode(Resource(file)).value();
            EXPECT_EQ(band.width, page.width) << file;
            page.pixels.insert(page.pixels.end(), band.pixels.begin(), band.pixels.end());
            page.height += band.height;
        }
        return page;
    }

    // Red is widened first because 255 << 24 does not fit a signed int; the other shifts do.
    static uint32_t Packed(Pixel pixel) {
        return uint32_t{pixel.r} << 24 | pixel.g << 16 | pixel.b << 8 | pixel.a;
    }

    /// As 0xrrggbbaa, counting from the picture's first pixel on its page.
    uint32_t PixelOf(const BakedPicture& picture, int x, int y) const {
        // Reads the page and not the picture, so x and y may step outside the picture to what lies
        // beside it.
        const Bitmap page = PageOf(atlas.pages, atlas.bands, picture.page);
        return Packed(page.At(picture.pixels[0] + x, picture.pixels[1] + y));
    }

    /// At a point counted from the picture's origin.
    uint32_t ColorAt(const std::string& name, Vec2 point) const {
        const BakedPicture picture = Find(name);
        const auto [left, top, width, height] = picture.ink;
        // Goes from the origin to the frame, then to a share of the inked box. For the coin below,
        // 5 plus the origin's 10 less 9.33 is 5.67, and over 11.33 that is 0.5, the middle.
        const Vec2 share = (point + picture.origin - Vec2(left, top)) / Vec2(width, height);
        if (!Rect{Vec2(0), Vec2(1)}.Contains(share)) return clear;
        return PixelOf(picture, static_cast<int>(share.x * picture.pixels[2]),
                       static_cast<int>(share.y * picture.pixels[3]));
    }

    BakedAtlas atlas;
};

// The green background lies under both frames and must show in neither. The coin's red comes from
// a group around it, so parents still count. The plate reuses the square without the coin's shift
// of 10 units, and its white applies because the square names no fill.
TEST_F(PictureBakeTest, ASheetDrawsEachGroupAloneAndTrimsAllButSlicedOnes) {
    Write("assets/art/sheet.svg", Svg(R"svg(
      <rect width="100" height="100" fill="#0f0"/>
      <g fill="#f00" transform="translate(10 0)">
        <g id="coin" data-frame="0 0 40 40" data-origin="10 10">
          <rect id="square" y="10" width="10" height="10"/>
        </g>
      </g>
      <g id="plate" data-frame="0 0 40 20" data-slice="4 5 6 7" data-resolution="2">
        <use href="#square" fill="#fff" opacity=".5"/>
      </g>)svg"));
    BakeAtlas();

    const BakedPicture coin = Find("art/sheet/coin");
    EXPECT_EQ(coin.size, Vec2(40));
    // The square covers 10 to 20 units, which is pixels 15 to 30. A pixel of margin on both sides
    // makes that 14 to 31, so the ink starts at 14 / 1.5 = 9.33 and is 17 / 1.5 = 11.33 wide.
    EXPECT_THAT(coin.ink, Pointwise(FloatNear(0.01f), {9.33f, 9.33f, 11.33f, 11.33f}));
    EXPECT_EQ(ColorAt(coin.name, {5, 5}), red);
    EXPECT_EQ(PixelOf(coin, 0, 0), clear);

    const BakedPicture plate = Find("art/sheet/plate");
    EXPECT_EQ(plate.origin, Vec2(20, 10));
    EXPECT_THAT(plate.slice, ElementsAre(4, 5, 6, 7));
    // The whole frame of 40 by 20 units at 1.5 x 2 pixels, although the ink covers only a corner
    // of it.
    EXPECT_THAT(plate.pixels, ElementsAre(testing::_, testing::_, 120, 60));
    EXPECT_EQ(ColorAt(plate.name, {-15, 5}), 0x80808080) << "premultiplied";
    EXPECT_EQ(ColorAt(atlasWhite, {0, 0}), white);
}

TEST_F(PictureBakeTest, ATiledLayerIsSolidUpToAndBeyondItsEdges) {
    Write("assets/art/ground.svg", Svg(R"svg(
      <filter id="soft" y="-50%" height="200%"><feGaussianBlur stdDeviation="2"/></filter>
      <rect x="-50" y="40" width="200" height="90" fill="#00f" filter="url(#soft)"/>)svg"));
    BakeAtlas();

    const BakedPicture ground = Find("art/ground");
    // 100 units make columns 0 to 149. Columns -1 and 150 are the page beside the picture and must
    // repeat its color, or filtering at a seam would mix in emptiness.
    for (const int x : {-1, 0, 149, 150}) EXPECT_EQ(PixelOf(ground, x, 50), blue) << x;
    // A blur with a deviation of 2 fades over about 6 units, so the edge at 40 is solid from about
    // 46 on.
    EXPECT_NEAR(ground.opaque.x, 46, 2);
    EXPECT_EQ(ground.opaque.y, 100);
}

// Shapes in a row within one bone share a picture, whatever their color, and a child bone between
// them ends it. So the body's squares at 0 and 20 form picture 0, the eye is picture 1, and the
// square at 60 is picture 2, which keeps the drawing order.
TEST_F(PictureBakeTest, AFigureIsCutIntoRunsOfShapesBetweenItsBones) {
    Write("assets/art/imp.svg", Svg(R"(
      <g id="hips" data-pivot="1 2" fill="#f00">
        <g id="body" data-pivot="3 4">
          <rect width="10" height="10"/>
          <g fill="#00f">
            <rect x="20" width="10" height="10"/>
            <g id="eye" data-pivot="5 6" data-hidden="true" data-blend="add" display="none">
              <rect x="40" width="10" height="10"/>
            </g>
          </g>
          <rect x="60" width="10" height="10"/>
          <g id="hand" data-pivot="7 8"/>
        </g>
      </g>
      <g id="portrait" data-frame="0 50 50 50" data-origin="0 50">
        <use href="#hips" y="50"/>
      </g>)"));
    BakeAtlas();

    const BakedRig rig = FromJson<BakedRig>(Resource("art/imp.rig")).value();
    // Parents come before their children; the number is the parent's place in this list, -1 for
    // the root.
    EXPECT_THAT(rig.bones, ElementsAre(FieldsAre("hips", -1, Vec2(1, 2), false, false),
                                       FieldsAre("body", 0, Vec2(3, 4), false, false),
                                       FieldsAre("eye", 1, Vec2(5, 6), true, true),
                                       FieldsAre("hand", 1, Vec2(7, 8), false, false)));
    // Bone numbers in drawing order, the body's twice. Hips and hand have no shapes of their own,
    // hence the empty names.
    EXPECT_THAT(rig.parts,
                ElementsAre(FieldsAre(0, ""), FieldsAre(1, "art/imp/0"), FieldsAre(2, "art/imp/1"),
                            FieldsAre(1, "art/imp/2"), FieldsAre(3, "")));

    const auto squares = [&](const std::string& name) {
        std::vector<uint32_t> colors;
        for (const float x : {5, 25, 45, 65}) colors.push_back(ColorAt(name, {x, 5}));
        return colors;
    };
    EXPECT_THAT(squares("art/imp/0"), ElementsAre(red, blue, clear, clear));
    EXPECT_THAT(squares("art/imp/0#flash"), ElementsAre(white, white, clear, clear));
    // The eye is in its own picture despite its display of none, which does keep it out of the
    // portrait below.
    EXPECT_THAT(squares("art/imp/1"), ElementsAre(clear, clear, blue, clear));
    EXPECT_THAT(squares("art/imp/2"), ElementsAre(clear, clear, clear, red));
    // The portrait's data-origin counts in the drawing's units: 50 less the frame's top of 50
    // leaves 0. The frame is 50 wide, so the point at 65 falls outside.
    EXPECT_THAT(squares("art/imp/portrait"), ElementsAre(red, blue, clear, clear));
}

TEST_F(PictureBakeTest, EmptyCornersAreMarkedForCuttingWhereNoInkIsNearThem) {
    Write("assets/art/sheet.svg", Svg(R"svg(
      <g id="disc" data-frame="0 0 40 40"><circle cx="20" cy="20" r="20" fill="#f00"/></g>
      <g id="wedge" data-frame="50 0 40 40"><path d="M50 0h40L50 40z" fill="#f00"/></g>
      <g id="block" data-frame="100 0 40 40"><rect x="100" width="40" height="40" fill="#f00"/></g>
      <g id="plate" data-frame="150 0 40 40" data-slice="4 4 4 4">
        <circle cx="170" cy="20" r="20" fill="#f00"/>
      </g>)svg"));
    BakeAtlas();

    // Where the disc leaves its box, less its soft edge and the pixels that filtering reads.
    const BakedPicture disc = Find("art/sheet/disc");
    // A line at 45 degrees that touches the circle takes (2 - sqrt 2) x 20 = 11.7 of 40 units off
    // a corner, or 0.29 of the width. For a width of 60 pixels that is 17.4, and 14.4 after the 3.
    for (const int cut : disc.corners) EXPECT_NEAR(cut, 0.29f * disc.pixels[2] - 3, 1.5f);
    const BakedPicture wedge = Find("art/sheet/wedge");
    // The third number is the bottom right corner, which the triangle leaves empty. The emptiness
    // runs along the full sides, yet the cut stops at half the width.
    EXPECT_THAT(wedge.corners, ElementsAre(0, 0, wedge.pixels[2] / 2, 0));
    EXPECT_THAT(Find("art/sheet/block").corners, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Find("art/sheet/plate").corners, ElementsAre(0, 0, 0, 0)) << "drawn in slices";
}

TEST_F(PictureBakeTest, ASolidPartLeavesOutEveryPixelThatFilteringMixesWithLessThanOpaque) {
    Write("assets/art/sheet.svg", Svg(R"svg(
      <g id="block" data-frame="0 0 40 40"><rect width="40" height="40" fill="#f00"/></g>
      <g id="disc" data-frame="50 0 40 40"><circle cx="70" cy="20" r="20" fill="#f00"/></g>
      <g id="veil" data-frame="100 0 40 40">
        <rect x="100" width="40" height="40" fill="#f00" fill-opacity="0.98"/>
      </g>
      <g id="speck" data-frame="150 0 40 40"><rect x="165" y="15" width="8" height="8"/></g>
      <g id="plate" data-frame="200 0 40 40" data-slice="4 4 4 4">
        <rect x="200" width="40" height="40" fill="#f00"/>
      </g>)svg"));
    BakeAtlas();

    // Three pixels in from the edge, at one and a half to a unit.
    const auto near = [](float value) { return FloatNear(value, 0.01f); };
    // 3 / 1.5 = 2 units in from every side, which leaves 40 - 2 - 2 = 36.
    EXPECT_THAT(Find("art/sheet/block").solid, ElementsAre(near(2), near(2), near(36), near(36)));
    // Inside the disc's soft rim, and most of the square that fits in it.
    const auto [x, y, width, height] = Find("art/sheet/disc").solid;
    for (const Vec2 corner : {Vec2(x, y), Vec2(x + width, y + height)})
        EXPECT_LE(glm::length(corner - Vec2(20)), 19) << corner.x << " " << corner.y;
    // The square inside a circle of radius 19 has an area of 2 x 19 x 19 = 722, so more than 505
    // is asked for.
    EXPECT_GT(width * height, 0.7f * 2 * 19 * 19);
    // Nothing is wholly opaque, too little is, or the middle is stretched.
    for (const std::string name : {"art/sheet/veil", "art/sheet/speck", "art/sheet/plate"})
        EXPECT_THAT(Find(name).solid, ElementsAre(0, 0, 0, 0)) << name;
}

TEST_F(PictureBakeTest, ALargePictureWithAnEmptyMiddleIsDrawnRoundIt) {
    // A box of 320 by 180 with a hole at 60 to 260 across and 50 to 130 down; the even-odd rule is
    // what makes the inner path a hole.
    const auto rim = [](int x) {
        return fmt::format(
            R"(fill-rule="evenodd" fill="#f00" d="M{} 0h320v180h-320zM{} 50h200v80h-200z")", x,
            x + 60);
    };
    Write("assets/art/sheet.svg", Svg(fmt::format(R"svg(
      <g id="rim" data-frame="0 0 320 180"><path {}/></g>
      <g id="plate" data-frame="400 0 320 180" data-slice="70 60 70 60"><path {}/></g>
      <g id="small" data-frame="0 200 100 60"><path fill-rule="evenodd" fill="#f00"
         d="M0 200h100v60h-100zM20 220h60v20h-60z"/></g>)svg",
                                                  rim(0), rim(400))));
    BakeAtlas();

    // The left, the parts above and below the middle, and the right; together they leave out no
    // more than the middle, less the pixels that filtering reads beside it.
    const BakedPicture framed = Find("art/sheet/rim");
    ASSERT_EQ(framed.strips.size(), 4);
    const auto [left, top, bottom, right] =
        std::array{framed.strips[0], framed.strips[1], framed.strips[2], framed.strips[3]};
    const auto near = [](float value, float within = 0.1f) { return FloatNear(value, within); };
    EXPECT_THAT(left, ElementsAre(0, 0, near(60, 4), near(180)));
    EXPECT_THAT(top, ElementsAre(near(left[2]), 0, near(200, 8), near(50, 4)));
    EXPECT_THAT(bottom,
                ElementsAre(near(left[2]), near(130, 4), near(top[2]), near(180 - bottom[1])));
    EXPECT_THAT(right, ElementsAre(near(left[2] + top[2]), 0, near(320 - right[0]), near(180)));
    // The tolerances above work both ways, but a strip that stopped short of the hole would drop
    // red pixels, so these bounds allow no shortfall.
    EXPECT_GE(left[2], 60);
    EXPECT_GE(top[3], 50);
    EXPECT_LE(left[2] + top[2], 260);
    EXPECT_LE(bottom[1], 130);

    // A sliced middle is stretched, and a small picture saves too little.
    for (const std::string name : {"art/sheet/plate", "art/sheet/small"}) {
        const auto strips = Find(name).strips;
        // Strips must follow one another from left to right here. A way round the middle would
        // fail, since its bottom strip starts as far left as the top one.
        for (size_t i = 1; i < strips.size(); ++i)
            EXPECT_GE(strips[i][0], strips[i - 1][0] + strips[i - 1][2] - 0.1f) << name;
    }
}

TEST_F(PictureBakeTest, AGatheringAtlasTakesInSubfoldersAndSpillsOntoMorePages) {
    // Narrower than the screen, so that they share pages; two fit on one.
    const std::string large = R"(data-frame="0 0 1000 1466" data-slice="0 0 0 0")";
    // An empty file of this name makes the folder gather its subfolders, so art/deep lands in the
    // same atlas.
    Write("assets/art/atlas", "");
    Write("assets/art/red.svg",
          Svg(R"(<rect width="9" height="9" fill="#f00"/><rect y="1457" width="9" height="9"/>)",
              large));
    Write("assets/art/deep/blue.svg", Svg(R"(<rect width="9" height="9" fill="#00f"/>)", large));
    Write("assets/art/deep/more.svg", Svg(R"(<rect width="9" height="9" fill="#00f"/>)", large));
    BakeAtlas();

    // A picture takes 1500 by 2199 pixels, untrimmed because it has a slice, so the third needs a
    // second page.
    EXPECT_EQ(atlas.pages.size(), 2);
    EXPECT_EQ(PixelOf(Find("art/red"), 0, 0), red);
    const BakedPicture tall = Find("art/red");
    // The lower square begins at row 1457 x 1.5 = 2185.5 of 2199, so the third row from the end is
    // inside it. It names no fill and is therefore black.
    EXPECT_EQ(PixelOf(tall, 0, tall.pixels[3] - 3), 0x000000ffu) << "in the last band";
    EXPECT_EQ(PixelOf(Find("art/deep/blue"), 0, 0), blue);
    // Each page is in bands of a few hundred rows, which can be decoded at once.
    for (const auto& bands : atlas.bands) EXPECT_GE(bands.size(), 2);

    // Again for a 720p window: the same pages, shrunk, with the pictures where they were.
    ASSERT_EQ(atlas.lighter.size(), 1);
    const BakedDensity& lighter = atlas.lighter[0];
    EXPECT_FLOAT_EQ(lighter.scale, 2.0f / 3);
    ASSERT_EQ(lighter.pages.size(), atlas.pages.size());
    for (int number = 0; number < static_cast<int>(atlas.pages.size()); ++number) {
        const Bitmap sharp = PageOf(atlas.pages, atlas.bands, number);
        const Bitmap light = PageOf(lighter.pages, lighter.bands, number);
        // Two thirds, rounded up: 100 would give 202 / 3 = 67.
        EXPECT_EQ(light.width, (sharp.width * 2 + 2) / 3);
        EXPECT_EQ(light.height, (sharp.height * 2 + 2) / 3);
    }
    // Finds a picture by its box on the sharp page, shrunk to two thirds. A share of 0.003 is 4.5
    // of 1500 pixels, or 3 when shrunk, inside the corner square's 9.
    const auto lightAt = [&](const BakedPicture& picture, Vec2 share) {
        const Vec2 at = (Vec2(picture.pixels[0], picture.pixels[1]) +
                         share * Vec2(picture.pixels[2], picture.pixels[3])) *
                        lighter.scale;
        return Packed(PageOf(lighter.pages, lighter.bands, picture.page)
                          .At(static_cast<int>(at.x), static_cast<int>(at.y)));
    };
    EXPECT_EQ(lightAt(tall, {0.003f, 0.003f}), red) << "the corner square";
    EXPECT_EQ(lightAt(tall, {0.003f, 0.997f}), 0x000000ffu) << "the square in the last band";
    EXPECT_EQ(lightAt(tall, {0.5f, 0.5f}), clear);
    EXPECT_EQ(lightAt(Find("art/deep/blue"), {0.003f, 0.003f}), blue);
}

TEST_F(PictureBakeTest, AViewAsLargeAsTheScreenHasAPageOfItsOwn) {
    Write("assets/art/views.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1280 1500">
        <g id="dusk" data-frame="0 0 1280 720"><rect width="1280" height="720" fill="#f00"/></g>
        <g id="night" data-frame="0 720 1280 720"><rect y="720" width="1280" height="720" fill="#00f"/></g>
        <g id="sign" data-frame="0 1440 60 60"><rect y="1440" width="60" height="60" fill="#f00"/></g>
      </svg>)");
    BakeAtlas();

    const BakedPicture dusk = Find("art/views/dusk");
    const BakedPicture night = Find("art/views/night");
    const BakedPicture sign = Find("art/views/sign");
    // The two views take a page each, and the small sign goes onto a third instead of beside
    // either.
    ASSERT_EQ(atlas.pages.size(), 3);
    EXPECT_NE(dusk.page, night.page);
    EXPECT_NE(sign.page, dusk.page);
    EXPECT_NE(sign.page, night.page);
    EXPECT_EQ(PixelOf(dusk, 10, 10), red);
    EXPECT_EQ(PixelOf(night, 10, 10), blue);
    // Each page has white for plain shapes, so that they draw in the same batch.
    std::set<int> whitePages;
    for (const BakedPicture& picture : atlas.pictures) {
        if (picture.name == atlasWhite) whitePages.insert(picture.page);
    }
    EXPECT_THAT(whitePages, ElementsAre(0, 1, 2));
}

// Three rebakes follow the first: after an edit, after undoing it along with two deletions, and
// after losing the output and damaging the cache.
TEST_F(PictureBakeTest, ARebakeRedoesOnlyWhatChanged) {
    namespace fs = std::filesystem;
    const std::string redSquare = Svg(R"(<rect width="100" height="100" fill="#f00"/>)");
    for (const char* file : {"art/one.svg", "art/two.svg", "other/three.svg"})
        Write(std::string("assets/") + file, redSquare);
    Write("assets/levels/first.json", "{}");
    BakeAtlas();

    // What has been written since the last call, which makes every file old.
    const auto written = [&](const std::string& folder) {
        // Files that are found get set back to this limit. A later call has a later limit, so it
        // skips them unless they are written again.
        const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder))) {
            if (!entry.is_regular_file() || entry.last_write_time() < longAgo) continue;
            files.insert(entry.path().lexically_relative(PathOf(folder)));
            fs::last_write_time(entry, longAgo);
        }
        return files;
    };
    // The results are dropped: these calls only set back the times from the first bake.
    written("resources");
    written("cache");

    Write("assets/art/one.svg", Svg(R"(<rect width="100" height="100" fill="#00f"/>)"));
    BakeAtlas();
    EXPECT_EQ(ColorAt("art/one", {0, 0}), blue);
    EXPECT_EQ(ColorAt("art/two", {0, 0}), red);
    // Only the atlas with the edited drawing is made again, in both densities, with its index and
    // the manifest; other and levels keep their files.
    EXPECT_THAT(written("resources"), ElementsAre("art/atlas-0-720p.png", "art/atlas-0.png",
                                                  "art/atlas.index", "manifest"));
    EXPECT_EQ(written("cache").size(), 2) << "one drawing and one atlas";

    // The output of a deleted source has to go, while a deleted output whose source remains has to
    // come back.
    fs::remove_all(PathOf("assets/other"));
    fs::remove(PathOf("resources/levels/first.json"));
    Write("assets/art/one.svg", redSquare);
    BakeAtlas();
    EXPECT_EQ(ColorAt("art/one", {0, 0}), red);
    EXPECT_FALSE(fs::exists(PathOf("resources/other")));
    EXPECT_EQ(Resource("levels/first.json"), "{}");
    // The drawing has its first content again, which the cache still knows, so nothing is added
    // although the file was rewritten.
    EXPECT_EQ(written("cache").size(), 0);

    // Without any output the bake has to turn to the cache, where every entry is then cut to half
    // its size.
    fs::remove_all(PathOf("resources"));
    for (const auto& entry : fs::directory_iterator(PathOf("cache/korvel-bake")))
        fs::resize_file(entry, entry.file_size() / 2);
    BakeAtlas();
    EXPECT_EQ(ColorAt("art/two", {0, 0}), red) << "a damaged cache is made anew";
}

}  // namespace
}  // namespace korvel
