#include "engine/ui/text/Font.h"

#include "engine/core/Utf8.h"
#include "engine/io/File.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <stb_truetype.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace Engine {
namespace {

/// Every font has it, for what it has no character for.
constexpr std::uint32_t MISSING_GLYPH = 0;

std::uint32_t fontsMade = 0;

/// A file mapped into memory to be read: only the parts that are read take memory, and the system can take them back
/// since they are the file's. A font of thousands of characters is read a few glyphs at a time.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& path) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            throw FileError("open", path, errno);
        struct stat facts {};
        void* start = MAP_FAILED;
        if (fstat(descriptor, &facts) == 0 && facts.st_size > 0)
            start = mmap(nullptr, static_cast<std::size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
        const int error = errno;
        close(descriptor);
        if (start == MAP_FAILED)
            throw FileError("map", path, facts.st_size > 0 ? error : EINVAL);
        _content = {static_cast<const std::uint8_t*>(start), static_cast<std::size_t>(facts.st_size)};
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() { munmap(const_cast<std::uint8_t*>(_content.data()), _content.size()); }

    ByteSpan Content() const { return _content; }

private:
    ByteSpan _content;
};

} // namespace

struct Font::Face {
    /// `keeper` holds `content` for the face's life.
    Face(ByteSpan content, std::shared_ptr<const void> keeper) : file(std::move(keeper)) {
        if (FT_Init_FreeType(&library) != 0)
            throw std::runtime_error("Cannot start FreeType");
        if (FT_New_Memory_Face(library, content.data(), static_cast<FT_Long>(content.size()), 0, &outlines) != 0 ||
            !stbtt_InitFont(&kerning, content.data(), 0)) {
            FT_Done_FreeType(library);
            throw std::runtime_error("Cannot read a font");
        }
    }
    ~Face() { FT_Done_FreeType(library); }

    float InEms(long units) const { return static_cast<float>(units) / static_cast<float>(outlines->units_per_EM); }

    std::shared_ptr<const void> file;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    /// FreeType reads only the old kerning table, which recent fonts no longer have.
    stbtt_fontinfo kerning{};
};

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file) {
    auto mapped = std::make_shared<const MappedFile>(file);
    const ByteSpan content = mapped->Content();
    return std::shared_ptr<Font>(new Font(std::make_unique<Face>(content, std::move(mapped))));
}

Font::Font(Bytes file)
    : Font([&] {
          auto owned = std::make_shared<const Bytes>(std::move(file));
          const ByteSpan content = *owned;
          return std::make_unique<Face>(content, std::move(owned));
      }()) {}

Font::Font(std::unique_ptr<Face> face) : _face(std::move(face)), _id(++fontsMade) {}

Font::~Font() = default;

bool Font::HasCharacter(char32_t codePoint) const {
    return FT_Get_Char_Index(_face->outlines, codePoint) != MISSING_GLYPH;
}

void Font::SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks) {
    _fallbacks = std::move(fallbacks);
    ++_revision;
}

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

float Font::Advance(std::uint32_t glyphIndex) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(_face->outlines, glyphIndex, FT_LOAD_NO_SCALE, &advance);
    return _face->InEms(advance);
}

float Font::Kerning(std::uint32_t leftIndex, std::uint32_t rightIndex) const {
    return _face->InEms(
        stbtt_GetGlyphKernAdvance(&_face->kerning, static_cast<int>(leftIndex), static_cast<int>(rightIndex)));
}

GlyphPicture Font::Render(std::uint32_t glyphIndex, int pixelsPerEm) const {
    const FT_Face face = _face->outlines;
    if (face->size->metrics.y_ppem != pixelsPerEm)
        FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphPicture picture{.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                         .left = face->glyph->bitmap_left,
                         .top = face->glyph->bitmap_top};
    for (int y = 0; y < picture.size.height; ++y) {
        const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        picture.pixels.insert(picture.pixels.end(), row, row + bitmap.width);
    }
    return picture;
}

} // namespace Engine
