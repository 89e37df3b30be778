/*
 * Measures text with HarfBuzz and draws it with FreeType, both reading the same face of the same
 * font file. Shaping turns characters into glyph indexes and advances in ems, and rasterising
 * later takes such an index and gives pixels. Each typeface has one HarfBuzz buffer that every
 * shaping clears and fills again, so results must be copied out before the next call. The
 * functions of `Fonts` answer for a face by name or for the current one, which is a single choice
 * for the whole program.
 */
#include "engine/ui/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <cmath>
#include <span>
#include <string>

#include "engine/core/fault.h"

namespace {

constexpr const char* kTextFontPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kEmojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kJapaneseFaceIndex = 0;
constexpr int kChineseFaceIndex = 2;

/// The font has no U+FFFD; this is the mark that Japanese printers set for a missing character.
constexpr char32_t kReplacementMark = U'〓';
// In 16.16 fixed point: x gains 0x3400 / 0x10000, about 0.203, of the height above the baseline. A
// point 100 units up moves 20 to the right, and the baseline stays put.
constexpr FT_Matrix kItalicSlant{0x10000, 0x3400, 0, 0x10000};

/// Without these, every character keeps a glyph of its own, which line breaking and the caret rely on.
constexpr hb_feature_t kNoLigatures[] = {
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'c', 'm', 'p'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

FontFace currentFace = FontFace::Japanese;

// Both branches give premultiplied colour: BGRA is only reordered, and a grey coverage byte goes
// into all four channels. Any source that is not BGRA must hold one byte per pixel. Rows are
// stepped by `pitch`, as they can be longer than the visible width.
Bitmap BitmapOf(const FT_Bitmap& source) {
  Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint8_t* row = source.buffer + y * source.pitch;
    for (int x = 0; x < bitmap.Width(); ++x) {
      bitmap.At(x, y) = source.pixel_mode == FT_PIXEL_MODE_BGRA
                            ? Pixel{row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]}
                            : Pixel{row[x], row[x], row[x], row[x]};
    }
  }
  return bitmap;
}

}  // namespace

struct Typeface::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
  float pixelSize = 0;

  // HarfBuzz goes first, since its blob may point into memory that FreeType owns. Closing the
  // library also closes the face, so that needs no call of its own.
  ~Handles() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    FT_Done_FreeType(library);
  }

  // The span points into `buffer` and holds until the next call. Each character's position in
  // `text` becomes its cluster, which leads from a glyph back to its character.
  std::span<const hb_glyph_info_t> Shape(std::u32string_view text, std::span<const hb_feature_t> features) {
    hb_buffer_clear_contents(buffer);
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer, text[i], i);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // Keeps HarfBuzz from merging the clusters of a base and its marks, so that each still names
    // its own character.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(font, buffer, features.data(), static_cast<unsigned>(features.size()));
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    return {glyphs, count};
  }
};

Typeface::Typeface(const char* path, int faceIndex) : handles(std::make_unique<Handles>()) {
  if (FT_Init_FreeType(&handles->library) || FT_New_Face(handles->library, path, faceIndex, &handles->face)) {
    throw FatalError(std::string("Cannot open the font ") + path + "; scripts/setup installs it");
  }
  const FT_StreamRec& file = *handles->face->stream;
  // When FreeType has the file in memory, HarfBuzz shares those bytes without owning them.
  // Otherwise it opens the file itself.
  hb_blob_t* blob = file.base
                        ? hb_blob_create(reinterpret_cast<const char*>(file.base), static_cast<unsigned>(file.size),
                                         HB_MEMORY_MODE_READONLY, nullptr, nullptr)
                        : hb_blob_create_from_file(path);
  hb_face_t* face = hb_face_create(blob, faceIndex);
  // The scale stays at its default, the font's units per em, which is why `Shape` divides by that
  // number. The font keeps its own references, so the face and blob can be released here.
  handles->font = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

Typeface::~Typeface() = default;

Typeface& Typeface::Of(FontFace face) {
  if (face == FontFace::Chinese) {
    static Typeface chinese(kTextFontPath, kChineseFaceIndex);
    return chinese;
  }
  static Typeface japanese(kTextFontPath, kJapaneseFaceIndex);
  return japanese;
}

Typeface& Typeface::Emoji() {
  static Typeface emoji(kEmojiFontPath, 0);
  return emoji;
}

bool Typeface::Has(char32_t character) const {
  hb_codepoint_t index = 0;
  return hb_font_get_nominal_glyph(handles->font, character, &index);
}

// `shaped` keeps the original characters while `drawable` holds what is drawn for them at the same
// positions, so a cluster indexes both.
std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view text) const {
  std::vector<ShapedGlyph> shaped;
  std::u32string drawable;
  for (char32_t character : text) {
    shaped.push_back({.character = character});
    drawable += Fonts::IsInvisible(character) ? U' ' : Has(character) ? character : kReplacementMark;
  }
  const auto glyphs = handles->Shape(drawable, kNoLigatures);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(handles->buffer, nullptr);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    ShapedGlyph& glyph = shaped[glyphs[i].cluster];
    // An invisible character was shaped as a space, but keeps index 0 and advance 0, so it takes
    // no room. A real space keeps its advance and loses only its glyph.
    if (Fonts::IsInvisible(glyph.character)) continue;
    glyph.index = glyph.character == U' ' ? 0 : glyphs[i].codepoint;
    glyph.advance += static_cast<float>(positions[i].x_advance) / handles->face->units_per_EM;
  }
  return shaped;
}

GlyphPicture Typeface::Rasterise(std::uint32_t index, float pixelSize, bool italic, float shift) {
  FT_Face face = handles->face;
  // Sizes are in 64ths of a point, and at 72 dpi a point is a pixel: 18.5 pixels become 1184.
  if (handles->pixelSize != pixelSize) FT_Set_Char_Size(face, 0, std::lround(pixelSize * 64), 72, 72);
  handles->pixelSize = pixelSize;
  // Light hinting sharpens horizontal strokes and leaves the widths that the text was measured with.
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return {};
  if (italic) FT_Outline_Transform(&face->glyph->outline, &kItalicSlant);
  // Slanting about the middle of a capital, not its foot, keeps the text centred.
  const float lean = italic ? pixelSize * 0.07f : 0;
  // The outline moves before it is rendered, so a fraction of a pixel shows in the smoothing of
  // the edges. A shift of 0.25 is 16 units.
  FT_Outline_Translate(&face->glyph->outline, std::lround((shift - lean) * 64), 0);
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};
  const FT_GlyphSlotRec& slot = *face->glyph;
  // `bitmap_top` is the height of the top row above the baseline. With 14 and 18 rows the corner
  // lies at -4, below the line; the cast keeps that from wrapping round as unsigned.
  return {BitmapOf(slot.bitmap), Vec2(slot.bitmap_left, slot.bitmap_top - static_cast<int>(slot.bitmap.rows))};
}

Bitmap Typeface::RasteriseEmoji(std::u32string_view sequence) {
  // Ligatures stay on here, as they join a sequence into one picture. Only the first glyph is
  // drawn, and index 0 means that the font has none.
  const auto glyphs = handles->Shape(sequence, {});
  if (glyphs.empty() || glyphs[0].codepoint == 0) return {};
  if (FT_Select_Size(handles->face, 0) || FT_Load_Glyph(handles->face, glyphs[0].codepoint, FT_LOAD_COLOR)) return {};
  return BitmapOf(handles->face->glyph->bitmap);
}

void Fonts::Use(FontFace face) { currentFace = face; }

FontFace Fonts::Current() { return currentFace; }

bool Fonts::Has(char32_t character) { return Typeface::Of(currentFace).Has(character); }

// Control characters, line breaks among them, then zero-width and direction marks, then variation
// selectors.
bool Fonts::IsInvisible(char32_t character) {
  return character < U' ' || (character >= U'\u200B' && character <= U'\u200F') ||
         (character >= U'\uFE00' && character <= U'\uFE0F');
}

bool Fonts::ShowsAsMeant(FontFace face, char32_t character) {
  return IsInvisible(character) || Typeface::Of(face).Has(character);
}
