/*
 * Reads a font file through two libraries: FreeType finds and draws glyphs, and HarfBuzz places
 * them. A `Face` holds both over the same bytes, which come from a mapped file or from memory and
 * are kept alive by a shared owner. Character lookups go through the fallbacks depth first,
 * whereas `Shape` and `Render` use this font alone, so a caller picks the font before calling
 * them.
 */
#include "engine/ui/text/Font.h"

#include "engine/core/Utf8.h"
#include "engine/io/File.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

namespace Engine {
namespace {

/// Every font has it, for what it has no character for.
constexpr std::uint32_t MISSING_GLYPH = 0;

// Counted up before use, so the first font gets 1. A destroyed font's number is not handed out
// again, which keeps caches keyed by it from confusing two fonts.
std::uint32_t fontsMade = 0;

template <auto DESTROY>
struct Destroyer {
    template <typename T>
    void operator()(T* object) const {
        DESTROY(object);
    }
};
using ShapingBlob = std::unique_ptr<hb_blob_t, Destroyer<hb_blob_destroy>>;
using ShapingFace = std::unique_ptr<hb_face_t, Destroyer<hb_face_destroy>>;
using ShapingFont = std::unique_ptr<hb_font_t, Destroyer<hb_font_destroy>>;
using ShapingBuffer = std::unique_ptr<hb_buffer_t, Destroyer<hb_buffer_destroy>>;

/// A file mapped into memory to be read: only the parts that are read take memory, and the system can take them back
/// since they are the file's. A font of thousands of characters is read a few glyphs at a time.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& path) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            throw FileError("open", path, errno);
        struct stat facts {};
        // Stays so for an empty file, which cannot be mapped and is reported below as `EINVAL`.
        void* start = MAP_FAILED;
        if (fstat(descriptor, &facts) == 0 && facts.st_size > 0)
            start = mmap(nullptr, static_cast<std::size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
        // Saved first, because `close` may change `errno`. The mapping outlives the descriptor.
        const int error = errno;
        close(descriptor);
        if (start == MAP_FAILED)
            throw FileError("map", path, facts.st_size > 0 ? error : EINVAL);
        _content = {static_cast<const std::uint8_t*>(start), static_cast<std::size_t>(facts.st_size)};
    }
    // A copy would unmap the same memory a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() { munmap(const_cast<std::uint8_t*>(_content.data()), _content.size()); }

    ByteSpan Content() const { return _content; }

private:
    ByteSpan _content;
};

} // namespace

// Both libraries read the font's bytes in place, so `file` must outlive them. It is declared first
// and therefore destroyed last, after the destructor's body has ended FreeType and `shaper` has
// been released.
struct Font::Face {
    /// `keeper` holds `content` for the face's life.
    Face(ByteSpan content, std::shared_ptr<const void> keeper) : file(std::move(keeper)) {
        if (FT_Init_FreeType(&library) != 0)
            throw std::runtime_error("Cannot start FreeType");
        if (FT_New_Memory_Face(library, content.data(), static_cast<FT_Long>(content.size()), 0, &outlines) != 0) {
            // The destructor does not run when the constructor throws, so the library is released
            // by hand.
            FT_Done_FreeType(library);
            throw std::runtime_error("Cannot read a font");
        }
        // The blob refers to the bytes without copying them. The font holds a reference to the
        // face, and the face to the blob, so both locals may be released at the end of the
        // constructor.
        const ShapingBlob blob(hb_blob_create(reinterpret_cast<const char*>(content.data()),
                                              static_cast<unsigned>(content.size()), HB_MEMORY_MODE_READONLY, nullptr,
                                              nullptr));
        const ShapingFace face(hb_face_create(blob.get(), 0));
        // Left at the font's own scale, the shaper measures in font units.
        shaper.reset(hb_font_create(face.get()));
        unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // Also frees `outlines`, which belongs to the library.
    ~Face() { FT_Done_FreeType(library); }

    // With 1000 units to the em, an advance of 500 becomes 0.5.
    float InEms(hb_position_t units) const { return static_cast<float>(units) / unitsPerEm; }

    std::shared_ptr<const void> file;
    FT_Library library = nullptr;
    /// For the glyphs' pictures.
    FT_Face outlines = nullptr;
    /// For the glyphs' places, from the same file: both number the glyphs as the file does.
    ShapingFont shaper;
    float unitsPerEm = 1;
};

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file) {
    auto mapped = std::make_shared<const MappedFile>(file);
    const ByteSpan content = mapped->Content();
    return std::shared_ptr<Font>(new Font(std::make_unique<Face>(content, std::move(mapped))));
}

Font::Font(Bytes file)
    : Font([&] {
          // The bytes move to their final place on the heap before the span is taken. Moving
          // `owned` afterwards hands over the pointer and leaves the bytes where they are.
          auto owned = std::make_shared<const Bytes>(std::move(file));
          const ByteSpan content = *owned;
          return std::make_unique<Face>(content, std::move(owned));
      }()) {}

Font::Font(std::unique_ptr<Face> face) : _face(std::move(face)), _id(++fontsMade) {}

// Defined here because destroying `_face` needs the whole of `Face`, which the header only
// declares.
Font::~Font() = default;

bool Font::HasCharacter(char32_t codePoint) const {
    return FT_Get_Char_Index(_face->outlines, codePoint) != MISSING_GLYPH;
}

// The fallbacks must not lead back to this font, since `Revision` and the searches recurse through
// them and keep no record of where they have been.
void Font::SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks) {
    _fallbacks = std::move(fallbacks);
    ++_revision;
}

// Searches all the fonts for the character before searching them all again for the replacement
// mark. When both are lacking, the result is glyph 0 of this font.
Glyph Font::FindGlyph(char32_t codePoint) const {
    const Glyph glyph = FindExactly(codePoint);
    return glyph.index != MISSING_GLYPH ? glyph : FindExactly(Utf8::REPLACEMENT);
}

Glyph Font::FindExactly(char32_t codePoint) const {
    const Font* font = FontHaving(codePoint);
    if (!font)
        font = this;
    return {font, FT_Get_Char_Index(font->_face->outlines, codePoint)};
}

// An empty text is satisfied by this font itself. One fallback must have all the characters; they
// are not shared out among several.
const Font* Font::FontHavingAll(std::u32string_view characters) const {
    if (std::ranges::all_of(characters, [this](char32_t c) { return HasCharacter(c); }))
        return this;
    for (const auto& fallback : _fallbacks)
        if (const Font* font = fallback->FontHavingAll(characters))
            return font;
    return nullptr;
}

const Font* Font::FontHaving(char32_t codePoint) const {
    if (HasCharacter(codePoint))
        return this;
    for (const auto& fallback : _fallbacks)
        if (const Font* font = fallback->FontHaving(codePoint))
            return font;
    return nullptr;
}

int Font::Revision() const {
    int revision = _revision;
    for (const auto& fallback : _fallbacks)
        revision += fallback->Revision();
    return revision;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view characters, std::span<const std::uint32_t> clusters) const {
    const ShapingBuffer buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // `clusters` must be at least as long as `characters`, as its length is not checked.
    for (std::size_t i = 0; i < characters.size(); ++i)
        hb_buffer_add(buffer.get(), characters[i], clusters[i]);
    // Right-to-left letters are laid out in the order they are stored, as the layout has no reordering.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // Fills in only what is still unset, such as the script and language, so the direction chosen
    // above stands.
    hb_buffer_guess_segment_properties(buffer.get());
    // A glyph a letter lets a caret or a colour go between any two. The game's fonts draw their ligatures as they draw
    // the letters anyway.
    constexpr auto OFF = [](hb_tag_t tag) {
        return hb_feature_t{tag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    };
    static constexpr std::array LETTER_BY_LETTER{OFF(HB_TAG('l', 'i', 'g', 'a')), OFF(HB_TAG('c', 'l', 'i', 'g'))};
    hb_shape(_face->shaper.get(), buffer.get(), LETTER_BY_LETTER.data(), LETTER_BY_LETTER.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // The count is taken after shaping and may differ from the number of characters, since several
    // can join into one glyph.
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i)
        glyphs[i] = {.index = infos[i].codepoint,
                     .cluster = infos[i].cluster,
                     .advance = _face->InEms(positions[i].x_advance),
                     .offset = {_face->InEms(positions[i].x_offset), _face->InEms(positions[i].y_offset)}};
    return glyphs;
}

GlyphPicture Font::Render(std::uint32_t glyphIndex, int pixelsPerEm) const {
    const FT_Face face = _face->outlines;
    // The size stays set in the face between calls, so a run of glyphs at one size sets it once. A
    // width of 0 means the same as the height.
    if (face->size->metrics.y_ppem != pixelsPerEm)
        FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // Without hinting, the outline keeps its shape instead of being fitted to the pixel grid, and
    // pictures embedded in the font are passed over in favour of the outline. On failure the
    // picture is empty, which the atlas treats like a glyph without ink.
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphPicture picture{.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                         .left = face->glyph->bitmap_left,
                         .top = face->glyph->bitmap_top};
    for (int y = 0; y < picture.size.height; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width. They are copied without
        // that padding, and copied at once because the bitmap belongs to the face and the next
        // glyph loaded replaces it.
        const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        picture.pixels.insert(picture.pixels.end(), row, row + bitmap.width);
    }
    return picture;
}

} // namespace Engine
