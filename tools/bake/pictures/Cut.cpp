#include "bake/pictures/Cut.h"

#include <set>

#include "bake/Fault.h"
#include "bake/Parallel.h"
#include "bake/pictures/FigureCutter.h"
#include "bake/pictures/Ink.h"
#include "bake/pictures/Png.h"
#include "bake/pictures/Rasterize.h"
#include "engine/io/Json.h"

namespace korvel::bake {
namespace {

// In the cache, a drawing is a record and an image for each picture, and perhaps a rig.
const std::string recordEnding = ".json";
const std::string imageEnding = ".png";
const std::string rigEnding = ".rig";

/// Filtering mixes the band's first and last row with their neighbours, so those do not count.
Vec2 OpaqueRows(const Bitmap& bitmap) {
    const PixelBox band = OpaqueBand(bitmap);
    const int top = band.y == 0 ? 0 : band.y + 1;
    const int end = band.y + band.height;
    const int bottom = end == bitmap.height ? end : end - 1;
    return top < bottom ? Vec2(top, bottom) : Vec2(0);
}

std::array<float, 4> InUnits(PixelBox box, Vec2 pixelSize) {
    const Vec2 corner = Vec2(box.x, box.y) * pixelSize;
    const Vec2 size = Vec2(box.width, box.height) * pixelSize;
    return {corner.x, corner.y, size.x, size.y};
}

/// Follows the skyline of a large picture, so that the game need not draw the emptiness above it.
std::vector<std::array<float, 4>> InkStrips(const Bitmap& bitmap, PixelBox ink, Vec2 pixelSize) {
    constexpr float smallestArea = 60000;
    constexpr int stripWidth = 32;
    constexpr int heightStep = 16;
    const Vec2 inkSize = Vec2(ink.width, ink.height) * pixelSize;
    if (inkSize.x * inkSize.y < smallestArea) return {};

    std::vector<PixelBox> boxes;
    for (int x = ink.x, end = ink.x + ink.width; x < end; x += stripWidth) {
        const int width = std::min(stripWidth, end - x);
        // Filtering draws on the columns to either side.
        const int left = std::max(x - 1, 0);
        const int right = std::min(x + width + 1, bitmap.width);
        const PixelBox rows = InkBox(bitmap.Cropped(left, 0, right - left, bitmap.height));
        if (rows.height <= 1) continue;
        const int top = rows.y / heightStep * heightStep;
        const int height = (rows.y + rows.height - top + heightStep - 1) / heightStep * heightStep;
        PixelBox* last = boxes.empty() ? nullptr : &boxes.back();
        if (last && last->x + last->width == x && last->y == top && last->height == height) {
            last->width += width;
        } else {
            boxes.push_back({x, top, width, height});
        }
    }
    std::vector<std::array<float, 4>> strips;
    strips.reserve(boxes.size());
    for (const PixelBox& box : boxes) strips.push_back(InUnits(box, pixelSize));
    return strips;
}

/// A large picture whose middle is empty, such as one that lies round the edge of the screen, is
/// drawn as the frame round that middle: its left, the parts above and below the middle, and its
/// right.
std::vector<std::array<float, 4>> FrameStrips(const Bitmap& bitmap, PixelBox ink, Vec2 pixelSize) {
    constexpr float smallestArea = 20000;
    const Vec2 inkSize = Vec2(ink.width, ink.height) * pixelSize;
    if (inkSize.x * inkSize.y < smallestArea) return {};
    const PixelBox middle = EmptyMiddle(bitmap, ink);
    // Below a quarter of the picture, the extra shapes would cost about what they save.
    if (4 * middle.width * middle.height < ink.width * ink.height) return {};
    const int middleRight = middle.x + middle.width;
    const int middleBottom = middle.y + middle.height;
    const std::array<PixelBox, 4> boxes = {
        PixelBox{ink.x, ink.y, middle.x - ink.x, ink.height},
        PixelBox{middle.x, ink.y, middle.width, middle.y - ink.y},
        PixelBox{middle.x, middleBottom, middle.width, ink.y + ink.height - middleBottom},
        PixelBox{middleRight, ink.y, ink.x + ink.width - middleRight, ink.height}};
    std::vector<std::array<float, 4>> strips;
    for (const PixelBox& box : boxes) {
        if (box.width > 0 && box.height > 0) strips.push_back(InUnits(box, pixelSize));
    }
    return strips;
}

/// Where the picture hides what lies behind it, so that the game need not draw that. Filtering
/// mixes an opaque pixel with those up to a pixel away, and further on the lighter pages, whose
/// pixels are each half as large again.
std::array<float, 4> SolidPart(const Bitmap& bitmap, Vec2 pixelSize) {
    constexpr int reach = 3;
    constexpr int smallestSide = 8;
    constexpr int smallestArea = 400;
    const PixelBox solid = SolidBox(bitmap, reach);
    if (std::min(solid.width, solid.height) < smallestSide ||
        solid.width * solid.height < smallestArea)
        return {};
    return InUnits(solid, pixelSize);
}

void AddPicture(Bundle& bundle, const Cutout& cutout, const std::string& name, const Bitmap& bitmap,
                Vec2 pixelSize) {
    const PixelBox whole{0, 0, bitmap.width, bitmap.height};
    const PixelBox ink = cutout.slice ? whole : InkBox(bitmap);
    BakedPicture record{
        .name = name,
        .size = cutout.frame.Size(),
        .origin = cutout.origin - cutout.frame.min,
        .ink = InUnits(ink, pixelSize),
        .slice = cutout.slice.value_or(std::array<float, 4>{}),
        .opaque = OpaqueRows(bitmap) * pixelSize.y,
        .strips = FrameStrips(bitmap, ink, pixelSize),
        .solid = cutout.slice ? std::array<float, 4>{} : SolidPart(bitmap, pixelSize)};
    // A sliced picture's middle is stretched, and may be filled by its parts.
    if (cutout.slice || record.strips.empty()) record.strips = InkStrips(bitmap, ink, pixelSize);
    // A sliced picture is drawn in parts, and one in strips is trimmed already.
    if (!cutout.slice && record.strips.empty()) record.corners = EmptyCorners(bitmap, ink);
    bundle[name + recordEnding] = ToJson(record);
    bundle[name + imageEnding] = ToPng(bitmap.Cropped(ink.x, ink.y, ink.width, ink.height));
}

Bundle TakeCutout(const Drawing& drawing, const Cutout& cutout) {
    const Bitmap bitmap = Rasterize(drawing, cutout);
    const Vec2 pixelSize = cutout.frame.Size() / Vec2(cutout.width, cutout.height);
    Bundle bundle;
    AddPicture(bundle, cutout, cutout.name, bitmap, pixelSize);
    if (cutout.needsSilhouette) {
        AddPicture(bundle, cutout, cutout.name + silhouetteSuffix, HalfSilhouette(bitmap),
                   2.0f * pixelSize);
    }
    return bundle;
}

Bundle CutDrawing(const Source& source) {
    const Drawing drawing(source);
    Bundle bundle;
    std::vector<Cutout> cutouts = ReadSheet(drawing);
    if (!drawing.ElementsWith("data-pivot").empty()) {
        const FigureCutter figure(drawing);
        cutouts.insert(cutouts.end(), figure.Parts().begin(), figure.Parts().end());
        bundle[source.Name() + rigEnding] = ToJson(figure.Rig());
    } else if (cutouts.empty()) {
        cutouts.push_back(ReadCutout(drawing, drawing.Root()));
    }

    std::vector<Bundle> taken(cutouts.size());
    InParallel(cutouts.size(), [&](size_t i) { taken[i] = TakeCutout(drawing, cutouts[i]); });
    for (Bundle& picture : taken) bundle.merge(picture);
    return bundle;
}

Cut Unpack(const Bundle& bundle) {
    Cut cut;
    for (const auto& [file, bytes] : bundle) {
        if (file.ends_with(rigEnding)) cut.rigs[file] = bytes;
        if (!file.ends_with(recordEnding)) continue;
        const BakedPicture record = FromJson<BakedPicture>(bytes).value();
        cut.pictures.push_back({record, FromPng(bundle.at(record.name + imageEnding))});
    }
    return cut;
}

}  // namespace

Cut CutDrawings(const std::vector<const Source*>& drawings, const Cache& cache) {
    std::vector<Cut> cuts(drawings.size());
    const bool succeeded = AttemptEach(drawings.size(), [&](size_t i) {
        const Source& source = *drawings[i];
        cuts[i] = Unpack(cache.Obtain(KeyOf(source), [&] { return CutDrawing(source); }));
    });
    if (!succeeded) throw Abandoned{};

    Cut all;
    std::set<std::string> names;
    for (size_t i = 0; i < cuts.size(); ++i) {
        all.rigs.merge(cuts[i].rigs);
        for (LoosePicture& picture : cuts[i].pictures) {
            if (!names.insert(picture.record.name).second)
                throw Fault{{drawings[i]->file, 1}, picture.record.name, "is drawn by two files"};
            all.pictures.push_back(std::move(picture));
        }
    }
    return all;
}

}  // namespace korvel::bake
