// Outline fonts, through FreeType. Nothing is hinted, so that text measures the same at any scale.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// Outline widths travel as whole 1/64 pixels, so one swollen by 8 pixels is asked for as 512.
constexpr int kSubpixels = 64;  // FreeType's fixed point
constexpr int kHalfCovered = 127;
constexpr float kLeastLineHeight = 1.15f;
// Larger text reuses a glyph of this size, stretched through `unitsPerPixel`.
constexpr float kLargestPixelSize = 320;

// Glyphs are drawn up finer than the screen, which keeps them sharp between its pixels, and in
// doubling steps, so that text that grows or shrinks needs only a few sizes.
int pixelSizeFor(float size, float density) {
    constexpr float kOversampling = 1.5f;
    // At density 2, 2 * 1.5 = 3 has a log2 of about 1.58, which rounds to 2 and gives a step of 4,
    // so size 24 is drawn at 96 pixels. At density 1 the step is 2; it does not fall below 1.
    const float step = std::max(1.f, std::exp2(std::round(std::log2(density * kOversampling))));
    // The lower bound also keeps glyph() from dividing by zero for tiny sizes.
    return static_cast<int>(std::clamp(std::round(size * step), 1.f, kLargestPixelSize));
}

// White, with a clear pixel all round.
Bitmap toBitmap(const FT_Bitmap& coverage) {
    Bitmap bitmap(coverage.width + 2, coverage.rows + 2);
    for (unsigned y = 0; y < coverage.rows; ++y) {
        for (unsigned x = 0; x < coverage.width; ++x) {
            // Rows are `pitch` bytes apart, which may be more than the width.
            const std::uint8_t alpha = coverage.buffer[y * coverage.pitch + x];
            // White multiplied by its own coverage, so all four channels are alike.
            bitmap.at(x + 1, y + 1) = {alpha, alpha, alpha, alpha};
        }
    }
    return bitmap;
}

// The stroker's border turns inside out in a hole narrower than itself, as in an "8", and leaves a
// gap there. This fills all that lies well within `reach` of the plain letter.
void closeGaps(Bitmap& swollen, Bitmap& letter, glm::ivec2 offset, int reach) {
    const auto fillRow = [&](int y, int from, int to) {
        if (y < 0 || y >= swollen.height()) return;
        for (int x = std::max(from, 0); x < std::min(to, swollen.width()); ++x) {
            swollen.at(x, y) = kWhite;
        }
    };
    for (int y = 0; y < letter.height(); ++y) {
        for (int x = 0; x < letter.width(); ++x) {
            // A run of covered pixels starts here. `x` moves on past it, so the outer loop goes on
            // behind the run; an empty run fills nothing.
            const int start = x;
            while (letter.at(x, y).a > kHalfCovered) ++x;  // ends at the clear rim at the latest
            for (int down = -reach; down <= reach && x > start; ++down) {
                // Half the width of a disc of radius `reach` at this row: with reach 5 and down 3
                // it is 4, so the row is filled from 4 pixels before the run to 4 after it. A
                // negative reach never enters the loop.
                const int aside = std::sqrt(reach * reach - down * down);
                fillRow(offset.y + y + down, offset.x + start - aside, offset.x + x + aside);
            }
        }
    }
}

class TrueTypeFont : public Font {
public:
    TrueTypeFont(const std::string& name, std::string content)
        : Font(name), m_file(std::move(content)) {}
    // Closing the library closes its face as well, and does so before `m_file`, which the face
    // reads from, is destroyed.
    ~TrueTypeFont() override { FT_Done_FreeType(m_library); }

    // Must succeed before any other method is called, as they use `m_face` unchecked.
    bool open() {
        const auto* bytes = reinterpret_cast<const FT_Byte*>(m_file.data());
        if (FT_Init_FreeType(&m_library) != 0 ||
            FT_New_Memory_Face(m_library, bytes, m_file.size(), 0, &m_face) != 0 ||
            !FT_IS_SCALABLE(m_face)) {
            return false;
        }
        // A font without an "H" keeps the height that `m_capitalHeight` starts with.
        if (loadUnscaled(U'H')) m_capitalHeight = inEms(m_face->glyph->metrics.height);
        return true;
    }

    bool takesOutline() const override { return true; }

    float lineHeight(float size) const override {
        return size * std::max(inEms(m_face->height), kLeastLineHeight);
    }

    // Kept in ems, so one entry serves all sizes. A letter that can't be loaded stays at 0 and
    // isn't looked up again.
    float advance(char32_t letter, float size) override {
        const auto [entry, isNew] = m_advances.try_emplace(letter);
        if (isNew && loadUnscaled(letter)) entry->second = inEms(m_face->glyph->advance.x);
        return size * entry->second;
    }

    Glyph glyph(char32_t letter, float size, float outline, float density) override {
        const int pixelSize = pixelSizeFor(size, density);
        // With size 24 drawn at 96 pixels, a pixel is 0.25 units, and an outline of 2 units
        // becomes a swell of 8 pixels.
        const float unitsPerPixel = size / pixelSize;
        const float swell = std::min<float>(outline / unitsPerPixel, pixelSize);
        Shape& shape = shapeOf({letter, pixelSize, static_cast<int>(swell * kSubpixels)});
        // Blank letters, such as a space, and lacking ones have no image; their width comes from
        // advance() alone.
        if (!shape.image) return {};
        const Size pixels = shape.image->size();
        // Capitals and digits stand in the middle of the line.
        const Vec2 baseline{0, -size * m_capitalHeight / 2};
        return {{shape.image.get(), {{0, 0}, pixels}},
                {baseline + shape.corner * unitsPerPixel,
                 {pixels.width * unitsPerPixel, pixels.height * unitsPerPixel}}};
    }

private:
    struct Request {
        char32_t letter;
        int pixelSize;
        int swell;  // in subpixels
        // Orders the keys of `m_shapes`. All fields are whole numbers, so nearly equal outlines
        // share one entry.
        auto operator<=>(const Request&) const = default;
    };

    // An entry without an image records that there is nothing to draw, so the letter isn't tried
    // again.
    struct Shape {
        std::unique_ptr<Image> image;
        Vec2 corner{};  // bottom left, in pixels from the pen on the baseline
    };

    float inEms(long fontUnits) const {
        return static_cast<float>(fontUnits) / m_face->units_per_EM;
    }

    bool loadUnscaled(char32_t letter) {
        const FT_UInt index = FT_Get_Char_Index(m_face, letter);
        if (index == 0) reportLacking(letter);
        return index != 0 && FT_Load_Glyph(m_face, index, FT_LOAD_NO_SCALE) == 0;
    }

    // A new request is rasterised once just for its size and corner, and that bitmap is dropped;
    // the image gets its pixels from paint() through the callback.
    Shape& shapeOf(Request request) {
        const auto [entry, isNew] = m_shapes.try_emplace(request);
        Shape& shape = entry->second;
        if (const auto bitmap = isNew ? rasterise(request, shape.corner) : std::nullopt) {
            const Size size(bitmap->width(), bitmap->height());
            // The callback holds a reference to the map's entry, which stays put while other
            // entries are added. A container that moves its elements would break this.
            shape.image = std::make_unique<Image>(size, [this, request, &shape] {
                return paint(request, shape.corner).value_or(Bitmap(1, 1));
            });
        }
        return shape;
    }

    // Gives nothing, and leaves `corner` alone, for a letter that is lacking, has no outline or
    // fails to load or render.
    std::optional<Bitmap> rasterise(Request request, Vec2& corner) {
        const FT_UInt index = FT_Get_Char_Index(m_face, request.letter);
        FT_Glyph glyph = nullptr;
        // The pixel size belongs to the shared face, so it is set anew before each load.
        // FT_Get_Glyph comes last, so that this early return leaves no copy to free.
        if (index == 0 || FT_Set_Pixel_Sizes(m_face, 0, request.pixelSize) != 0 ||
            FT_Load_Glyph(m_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            m_face->glyph->outline.n_points == 0 || FT_Get_Glyph(m_face->glyph, &glyph) != 0) {
            return std::nullopt;
        }
        if (request.swell > 0) swell(glyph, request.swell);
        std::optional<Bitmap> bitmap;
        // On success the outline is freed and `glyph` replaced by its bitmap; on failure it stays
        // as it was. Either way one glyph is left to free below.
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
            bitmap = toBitmap(drawn->bitmap);
            // `left` and `top` are measured from the pen with y upwards, and the clear rim moves
            // both by one. A glyph with left 3, top 70 and 70 rows has a bitmap 72 high and its
            // corner at (2, -1).
            corner = Vec2(drawn->left - 1, drawn->top + 1 - bitmap->height());
        }
        FT_Done_Glyph(glyph);
        return bitmap;
    }

    std::optional<Bitmap> paint(Request request, Vec2& corner) {
        auto bitmap = rasterise(request, corner);
        if (!bitmap || request.swell == 0) return bitmap;
        Vec2 plainCorner{};
        if (auto plain = rasterise({request.letter, request.pixelSize, 0}, plainCorner)) {
            const glm::ivec2 inset = plainCorner - corner;
            // Corners count from the bottom but rows from the top, hence the flip: 88 rows against
            // 72, with an inset of 8, start at row 8. A swell of 512 gives a reach of 7, one pixel
            // short of the border; a swell under 64 gives -1 and fills nothing.
            closeGaps(*bitmap, *plain, {inset.x, bitmap->height() - plain->height() - inset.y},
                      request.swell / kSubpixels - 1);
        }
        return bitmap;
    }

    // Replaces the glyph by the outer border of its stroke, which covers the letter as well. If no
    // stroker can be made, the letter stays plain.
    void swell(FT_Glyph& glyph, int subpixels) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(m_library, &stroker) != 0) return;
        FT_Stroker_Set(stroker, subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    // FreeType doesn't copy these bytes, so they must stay unchanged for as long as the face is
    // open.
    std::string m_file;
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    float m_capitalHeight = 0.7f;
    std::unordered_map<char32_t, float> m_advances;  // in ems
    std::map<Request, Shape> m_shapes;
};

}  // namespace

std::unique_ptr<Font> readTrueTypeFont(const std::string& name, std::string content) {
    auto font = std::make_unique<TrueTypeFont>(name, std::move(content));
    if (!font->open()) return nullptr;
    return font;
}

}  // namespace engine
