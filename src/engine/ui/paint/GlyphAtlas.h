#pragma once

#include "engine/ui/text/Font.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace Engine {

/// The distance fields of the glyphs drawn so far, in one texture. Needs the GL context for its whole life.
class GlyphAtlas {
public:
    struct Entry {
        /// Around the pen's place on the baseline, in ems.
        Rect area;
        Rect uv;
    };

    GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    /// Adds the glyph when it is new. None when it has no ink, or there is no room until `MakeRoom`.
    std::optional<Entry> Find(const Glyph& glyph);

    /// Starts afresh when it is nearly full, which makes every entry found before useless.
    void MakeRoom();

    void Bind() const;

private:
    std::optional<Entry> Add(const Glyph& glyph);

    std::unordered_map<std::uint64_t, std::optional<Entry>> _entries;
    unsigned _texture = 0;
    // Glyphs are put side by side on shelves, from the top down.
    int _shelfTop = 0;
    int _shelfHeight = 0;
    int _shelfUsed = 0;
};

} // namespace Engine
