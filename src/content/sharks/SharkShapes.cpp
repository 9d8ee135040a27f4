/*
 * Builds one table of body shapes, a full set of proportions for each species, and looks entries
 * up by type. Each builder starts from a shared set of fins, replaces or adjusts some of them, and
 * copies the result into a shape together with its profiles, mouth, eyes, gills and colours. One
 * builder starts from another's finished shape instead and recognises the fins to enlarge by where
 * they sit. The table is built on the first request and stays constant, so references and pointers
 * into it remain valid while the program runs.
 */
#include "content/sharks/SharkShape.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Vantor::Sharks {
namespace {

using Engine::Rgb;

/// The fins of a requiem shark, which most species vary.
struct Fins {
    // No angle is given, so it stays 0 and the fin stands straight up. The second dorsal and the
    // upper tail lobe rely on the same default.
    FinShape dorsal{
        .root = 0.31f, .chord = 0.11f, .span = 0.1f, .sweep = 35, .tip = 0.06f, .lead = 0.1f, .trail = 0.18f};
    FinShape second{
        .root = 0.63f, .chord = 0.04f, .span = 0.032f, .sweep = 40, .tip = 0.25f, .lead = 0.06f, .trail = 0.12f};
    // Angles run from straight up toward the right, so 90 is level and 115 points 25 degrees below
    // level. `paired` must be set as well, or the fin exists on the right side only.
    FinShape pectoral{.root = 0.24f,
                      .chord = 0.08f,
                      .span = 0.16f,
                      .angle = 115,
                      .sweep = 36,
                      .tip = 0.06f,
                      .lead = 0.08f,
                      .trail = 0.14f,
                      .thickness = 0.1f,
                      .paired = true};
    // At 148 degrees these hang more steeply than the pectorals at 115. Megalodon's builder tells
    // the two pairs apart by this angle, with its limit at 130.
    FinShape pelvic{.root = 0.53f,
                    .chord = 0.045f,
                    .span = 0.045f,
                    .angle = 148,
                    .sweep = 45,
                    .tip = 0.1f,
                    .lead = 0.05f,
                    .trail = 0.1f,
                    .paired = true};
    // 180 degrees points straight down, so this is a single fin on the midline and is not paired.
    FinShape anal{
        .root = 0.65f, .chord = 0.038f, .span = 0.03f, .angle = 180, .sweep = 45, .tip = 0.2f, .trail = 0.12f};
    // Rooted at 0.8 with a chord of 0.08, this lobe meets the body up to 0.88, just short of the
    // default body end at 0.9.
    FinShape upperLobe{.root = 0.8f,
                       .chord = 0.08f,
                       .span = 0.16f,
                       .sweep = 51,
                       .tip = 0.1f,
                       .lead = 0.05f,
                       .trail = 0.16f,
                       .thickness = 0.14f,
                       .tipRound = 0.08f};
    FinShape lowerLobe{.root = 0.82f,
                       .chord = 0.055f,
                       .span = 0.08f,
                       .angle = 180,
                       .sweep = 40,
                       .tip = 0.12f,
                       .lead = 0.08f,
                       .trail = 0.1f,
                       .thickness = 0.13f};

    // Returns copies, so a builder has to finish changing its fins before it calls this; later
    // changes would not reach the shape. Pass false for a species without an anal fin.
    std::vector<FinShape> All(bool anal = true) const {
        std::vector<FinShape> all{dorsal, second, pectoral, pelvic, upperLobe, lowerLobe};
        // The parameter hides the member of the same name, so the fin itself needs `this->`. It
        // goes last, which leaves the positions of the other six the same with or without it.
        if (anal)
            all.push_back(this->anal);
        return all;
    }
};

SharkShape Blue() {
    Fins fins;
    // Assigning a braced list replaces the whole fin. Fields left out fall back to the defaults of
    // `FinShape`, not to the values in `Fins`: `lead` becomes 0.08 here, not 0.1. Fins that point
    // down or are paired must therefore repeat `angle` and `paired`.
    fins.dorsal = {.root = 0.38f, .chord = 0.085f, .span = 0.075f, .sweep = 40, .tip = 0.05f, .trail = 0.2f};
    // Long scythes, broad at the root and curving back to a fine tip.
    fins.pectoral = {.root = 0.22f,
                     .chord = 0.105f,
                     .span = 0.23f,
                     .angle = 108,
                     .sweep = 48,
                     .tip = 0.05f,
                     .lead = 0.14f,
                     .trail = 0.26f,
                     .thickness = 0.1f,
                     .tipRound = 0.06f,
                     .paired = true};
    // Span and sweep work together, as the span is measured across the body. A shorter lobe needs
    // more sweep for its tip to end at the same place: 0.16 × tan 51° and 0.15 × tan 53° are both
    // about 0.2, which from the root at 0.8 reaches the tail's end at 1.
    fins.upperLobe.span = 0.15f;
    fins.upperLobe.sweep = 53;
    // Designated initialisers must follow the order in which the fields are declared, and a field
    // left out keeps its default. Profiles hold half measures: `width.most` of 0.05 on a 3 m body
    // is 0.15 m to each side, so 0.3 m across, and `stalk` of 0.24 leaves 0.072 m of that at the
    // tail stalk.
    return {
        .type = SharkType::BlueShark,
        .length = 3,
        .stalkAt = 0.83f,
        .width = {.most = 0.05f, .atMost = 0.36f, .point = 0.78f, .stalk = 0.24f},
        .back = {.most = 0.056f, .atMost = 0.37f, .point = 0.72f, .stalk = 0.28f},
        .belly = {.most = 0.052f, .atMost = 0.38f, .point = 0.74f, .stalk = 0.22f},
        .snoutLift = 0.008f,
        .fins = fins.All(),
        .mouth =
            {.front = 0.085f, .joint = 0.15f, .jointDepth = 0.8f, .teeth = 14, .toothSize = 0.1f, .toothWidth = 0.55f},
        .eye = {.s = 0.075f, .angle = 74, .radius = 0.0105f},
        .gills = 0.19f,
        .gillSpacing = 0.014f,
        .gillHeight = 40,
        .skin = {.back = Rgb(0x1b2f7a),
                 .belly = Rgb(0xf2f4f7),
                 .flank = Rgb(0x3566c8),
                 .border = 102,
                 .softness = 10,
                 .eye = Rgb(0x30343a),
                 .pupil = 0.6f},
    };
}

SharkShape Hammerhead() {
    Fins fins;
    fins.dorsal = {
        .root = 0.29f, .chord = 0.1f, .span = 0.17f, .sweep = 24, .tip = 0.04f, .lead = 0.06f, .trail = 0.32f};
    // Setting single fields keeps the rest of the shared fin, here the angle of 115 degrees, the
    // sweep and the pairing.
    fins.pectoral.span = 0.11f;
    fins.pectoral.chord = 0.07f;
    fins.pectoral.root = 0.22f;
    fins.pelvic.span = 0.06f;
    fins.pelvic.trail = 0.25f;
    fins.upperLobe.span = 0.17f;
    fins.upperLobe.sweep = 49;
    // The blade's sizes are in body lengths too: 0.25 at 4 m makes a hammer 1 m across, and a
    // thickness of 0.02 makes it 8 cm thick. The eye sets only its radius, so `s` and `angle`
    // still hold the defaults of 0.12 and 72, which do not say where these eyes sit.
    return {
        .type = SharkType::HammerHeadShark,
        .length = 4,
        .bodyStart = 0.03f,
        // The head is as flat as the blade where the two meet, and broad behind it: it widens into the hammer.
        .width = {.most = 0.062f, .atMost = 0.34f, .point = 0.4f, .stalk = 0.22f},
        .back = {.most = 0.07f, .atMost = 0.35f, .point = 0.9f, .stalk = 0.27f},
        .belly = {.most = 0.062f, .atMost = 0.36f, .point = 0.9f, .stalk = 0.2f},
        .snoutLift = 0,
        .headSquareness = 2.4f,
        .fins = fins.All(),
        .mouth =
            {.front = 0.085f, .joint = 0.135f, .jointDepth = 0.9f, .teeth = 12, .toothSize = 0.11f, .toothWidth = 0.6f},
        // At the hammer's tips.
        .eye = {.radius = 0.0065f},
        .gills = 0.17f,
        .hammer = {.length = 0.25f, .width = 0.13f, .thickness = 0.02f},
        .skin = {.back = Rgb(0x6b6652),
                 .belly = Rgb(0xebe7dc),
                 .flank = Rgb(0x8f876e),
                 .border = 100,
                 .softness = 14,
                 .eye = Rgb(0x6a5a2a)},
    };
}

SharkShape Tiger() {
    Fins fins;
    fins.dorsal = {.root = 0.28f, .chord = 0.11f, .span = 0.1f, .sweep = 34, .tip = 0.05f, .lead = 0.1f, .trail = 0.2f};
    // The whole lobe is replaced, lower and swept much further back than the shared one: 61
    // degrees against 51.
    fins.upperLobe = {.root = 0.79f,
                      .chord = 0.07f,
                      .span = 0.125f,
                      .sweep = 61,
                      .tip = 0.03f,
                      .lead = 0.04f,
                      .trail = 0.2f,
                      .thickness = 0.14f,
                      .tipRound = 0.06f};
    fins.lowerLobe.span = 0.06f;
    return {
        .type = SharkType::TigerShark,
        .length = 4.5f,
        // A broad, blunt, flat-topped head: wide at once, rising slowly.
        .width = {.most = 0.088f, .atMost = 0.28f, .point = 0.24f, .stalk = 0.17f},
        .back = {.most = 0.086f, .atMost = 0.33f, .point = 0.62f, .stalk = 0.24f},
        .belly = {.most = 0.082f, .atMost = 0.35f, .point = 0.45f, .stalk = 0.2f},
        .snoutLift = 0.004f,
        .headSquareness = 3.6f,
        .fins = fins.All(),
        .mouth =
            {.front = 0.035f, .joint = 0.12f, .jointDepth = 0.8f, .teeth = 13, .toothSize = 0.12f, .toothWidth = 0.9f},
        .eye = {.s = 0.06f, .angle = 70, .radius = 0.0075f},
        .gills = 0.16f,
        .skin = {.back = Rgb(0x56604c),
                 .belly = Rgb(0xe8eadf),
                 .flank = Rgb(0x7d8670),
                 .border = 104,
                 .softness = 12,
                 .marking = Marking::Bars,
                 .mark = Rgb(0x262b22),
                 .eye = Rgb(0x2e3a2e)},
    };
}

SharkShape Saw() {
    Fins fins;
    // Both dorsal fins are copies of this one, so they match in size and differ only in their
    // root, 0.47 and 0.64.
    const FinShape dorsal{.root = 0.47f, .chord = 0.055f, .span = 0.045f, .sweep = 38, .tip = 0.1f, .trail = 0.12f};
    fins.dorsal = dorsal;
    fins.second = dorsal;
    fins.second.root = 0.64f;
    fins.pectoral = {.root = 0.33f,
                     .chord = 0.06f,
                     .span = 0.08f,
                     .angle = 100,
                     .sweep = 30,
                     .tip = 0.25f,
                     .lead = 0.08f,
                     .trail = 0.06f,
                     .thickness = 0.1f,
                     .tipRound = 0.3f,
                     .paired = true};
    // Moves the pair back behind the first dorsal, whose root ends at 0.47 + 0.055 = 0.525. Angle
    // and pairing stay as shared.
    fins.pelvic.root = 0.58f;
    fins.upperLobe = {.root = 0.81f,
                      .chord = 0.09f,
                      .span = 0.07f,
                      .sweep = 66,
                      .tip = 0.2f,
                      .lead = 0.02f,
                      .trail = 0.05f,
                      .thickness = 0.14f,
                      .tipRound = 0.2f};
    fins.lowerLobe = {.root = 0.83f, .chord = 0.05f, .span = 0.025f, .angle = 180, .sweep = 55, .tip = 0.3f};
    // `s` still counts from the tip of the saw, so the body's profiles rise from 0 at 0.225, and
    // mouth, eyes and gills must all lie behind that point. The trunk is flat: 2 × 0.052 = 0.104
    // wide, but only 0.036 + 0.034 = 0.07 deep.
    return {
        .type = SharkType::SawShark,
        .length = 1.5f,
        .bodyStart = 0.225f,
        .stalkAt = 0.84f,
        .bodyEnd = 0.91f,
        .width = {.most = 0.052f, .atMost = 0.4f, .point = 0.33f, .stalk = 0.26f},
        .back = {.most = 0.036f, .atMost = 0.46f, .point = 0.42f, .stalk = 0.34f},
        .belly = {.most = 0.034f, .atMost = 0.46f, .point = 0.4f, .stalk = 0.26f},
        .snoutLift = 0,
        .tailLift = 0.005f,
        .headSquareness = 2.6f,
        .bodySquareness = 2.2f,
        .fins = fins.All(false),
        .mouth =
            {.front = 0.255f, .joint = 0.315f, .jointDepth = 0.9f, .teeth = 10, .toothSize = 0.1f, .toothWidth = 0.6f},
        .eye = {.s = 0.285f, .angle = 52, .radius = 0.0065f},
        .gills = 0.34f,
        .gillSpacing = 0.01f,
        .gillHeight = 34,
        .saw = {.length = 0.25f, .width = 0.05f, .thickness = 0.011f},
        .skin = {.back = Rgb(0xb39c72),
                 .belly = Rgb(0xf0e8d6),
                 .flank = Rgb(0xcab68e),
                 .border = 98,
                 .softness = 16,
                 .marking = Marking::Blotches,
                 .mark = Rgb(0x86704c),
                 .eye = Rgb(0x8a7a3a)},
    };
}

SharkShape GreatWhite() {
    Fins fins;
    // Megalodon's builder finds this fin by its root lying between 0.3 and 0.4. Moving the root
    // out of that range would leave Megalodon with this smaller dorsal.
    fins.dorsal = {.root = 0.33f,
                   .chord = 0.12f,
                   .span = 0.11f,
                   .sweep = 30,
                   .tip = 0.06f,
                   .lead = 0.08f,
                   .trail = 0.1f,
                   .thickness = 0.13f};
    fins.second = {.root = 0.66f, .chord = 0.025f, .span = 0.02f, .sweep = 35, .tip = 0.3f};
    fins.anal = {.root = 0.7f, .chord = 0.025f, .span = 0.02f, .angle = 180, .sweep = 35, .tip = 0.3f};
    // The root has to stay at or below 0.3 and the angle below 130 for Megalodon's builder to
    // treat this as a pectoral; a root between 0.3 and 0.4 would turn it into a dorsal there.
    fins.pectoral = {.root = 0.25f,
                     .chord = 0.09f,
                     .span = 0.17f,
                     .angle = 116,
                     .sweep = 36,
                     .tip = 0.06f,
                     .lead = 0.07f,
                     .trail = 0.1f,
                     .thickness = 0.11f,
                     .paired = true};
    // Both tail lobes are rooted beyond 0.8, which is how Megalodon's builder picks them out for
    // lengthening.
    fins.upperLobe = {.root = 0.82f,
                      .chord = 0.07f,
                      .span = 0.15f,
                      .sweep = 48,
                      .tip = 0.08f,
                      .lead = 0.06f,
                      .trail = 0.22f,
                      .thickness = 0.15f,
                      .tipRound = 0.06f};
    // Nearly as long as the upper lobe, 0.13 against 0.15, which gives a crescent tail; the blue
    // shark's lobes are 0.08 and 0.15.
    fins.lowerLobe = {.root = 0.83f,
                      .chord = 0.06f,
                      .span = 0.13f,
                      .angle = 180,
                      .sweep = 45,
                      .tip = 0.08f,
                      .lead = 0.06f,
                      .trail = 0.2f,
                      .thickness = 0.15f,
                      .tipRound = 0.06f};
    // The border wanders by 16 degrees but blends over only 2.5, so it reads as a sharp, uneven
    // line. `pupil` is 1.2 here, so code that reads it cannot assume a value of at most 1.
    // Megalodon starts from this shape and inherits whatever its builder does not set again.
    return {
        .type = SharkType::GreatWhiteShark,
        .length = 5.5f,
        // A conical snout.
        .width = {.most = 0.1f, .atMost = 0.37f, .point = 0.74f, .stalk = 0.2f},
        .back = {.most = 0.1f, .atMost = 0.36f, .point = 0.7f, .stalk = 0.22f},
        .belly = {.most = 0.095f, .atMost = 0.38f, .point = 0.72f, .stalk = 0.2f},
        .snoutLift = 0.012f,
        .keel = 0.35f,
        .fins = fins.All(),
        .mouth = {.front = 0.06f,
                  .joint = 0.15f,
                  .jointDepth = 0.78f,
                  .teeth = 13,
                  .rows = 3,
                  .toothSize = 0.12f,
                  .toothWidth = 0.85f,
                  .gape = 38},
        .eye = {.s = 0.075f, .angle = 72, .radius = 0.0065f},
        .gills = 0.18f,
        .gillSpacing = 0.017f,
        .gillHeight = 48,
        .skin = {.back = Rgb(0x465361),
                 .belly = Rgb(0xf3f3f0),
                 .flank = Rgb(0x68727d),
                 .border = 96,
                 .softness = 2.5f,
                 .ragged = 16,
                 .eye = Rgb(0x050505),
                 .pupil = 1.2f},
    };
}

SharkShape Whale() {
    Fins fins;
    fins.dorsal = {
        .root = 0.4f, .chord = 0.12f, .span = 0.09f, .sweep = 38, .tip = 0.08f, .lead = 0.1f, .trail = 0.12f};
    fins.second.root = 0.66f;
    fins.second.span = 0.035f;
    fins.pectoral = {.root = 0.2f,
                     .chord = 0.08f,
                     .span = 0.16f,
                     .angle = 108,
                     .sweep = 34,
                     .tip = 0.08f,
                     .lead = 0.08f,
                     .trail = 0.12f,
                     .thickness = 0.1f,
                     .paired = true};
    fins.upperLobe = {.root = 0.82f,
                      .chord = 0.08f,
                      .span = 0.16f,
                      .sweep = 50,
                      .tip = 0.1f,
                      .lead = 0.05f,
                      .trail = 0.2f,
                      .thickness = 0.14f};
    fins.lowerLobe.span = 0.1f;
    fins.lowerLobe.trail = 0.16f;
    // The mouth starts at the very front of the body, and this is the one shape that sets
    // `frontDepth`; the others keep 1, the belly line. The ridges of 0.006 come to 7.2 cm at 12 m.
    // The marks are paler than the back, unlike the tiger's dark bars.
    return {
        .type = SharkType::WhaleShark,
        .length = 12,
        // A wide, flat head, the mouth right across its front.
        .width = {.most = 0.1f, .atMost = 0.2f, .point = 0.2f, .stalk = 0.2f},
        .back = {.most = 0.09f, .atMost = 0.42f, .point = 0.5f, .stalk = 0.24f},
        .belly = {.most = 0.075f, .atMost = 0.36f, .point = 0.45f, .stalk = 0.18f},
        .snoutLift = 0,
        .headSquareness = 3,
        .bodySquareness = 2.2f,
        .ridges = 0.006f,
        .fins = fins.All(),
        .mouth = {.front = 0,
                  .joint = 0.07f,
                  .jointDepth = 0.3f,
                  .frontDepth = 0.1f,
                  .teeth = 20,
                  .rows = 2,
                  .toothSize = 0.02f,
                  .toothWidth = 0.6f,
                  .gape = 26},
        .eye = {.s = 0.075f, .angle = 88, .radius = 0.004f},
        .gills = 0.12f,
        .gillSpacing = 0.022f,
        .gillHeight = 76,
        .gillWidth = 0.0034f,
        .skin = {.back = Rgb(0x3c5165),
                 .belly = Rgb(0xe8ebee),
                 .flank = Rgb(0x566b7e),
                 .border = 112,
                 .softness = 10,
                 .marking = Marking::SpotsAndLines,
                 .mark = Rgb(0xe2e8ec),
                 .eye = Rgb(0x2a2a2a)},
    };
}

SharkShape Bull() {
    Fins fins;
    fins.dorsal = {.root = 0.3f,
                   .chord = 0.13f,
                   .span = 0.11f,
                   .sweep = 30,
                   .tip = 0.08f,
                   .lead = 0.06f,
                   .trail = 0.12f,
                   .thickness = 0.13f};
    fins.pectoral.chord = 0.09f;
    fins.pectoral.span = 0.15f;
    // As long as the blue shark but twice as wide, with a `width.most` of 0.1 against 0.05. No
    // marking is set, so it stays `Marking::None`.
    return {
        .type = SharkType::BullShark,
        .length = 3,
        // A short, broad, flat snout: wide at once, its top rising slowly.
        .width = {.most = 0.1f, .atMost = 0.3f, .point = 0.26f, .stalk = 0.19f},
        .back = {.most = 0.102f, .atMost = 0.33f, .point = 0.55f, .stalk = 0.23f},
        .belly = {.most = 0.1f, .atMost = 0.36f, .point = 0.4f, .stalk = 0.19f},
        .snoutLift = 0.003f,
        .headSquareness = 2.6f,
        .fins = fins.All(),
        .mouth =
            {.front = 0.045f, .joint = 0.125f, .jointDepth = 0.8f, .teeth = 13, .toothSize = 0.12f, .toothWidth = 0.7f},
        .eye = {.s = 0.06f, .angle = 70, .radius = 0.0055f},
        .gills = 0.165f,
        .skin = {.back = Rgb(0x5e6469),
                 .belly = Rgb(0xeceeed),
                 .flank = Rgb(0x7f868b),
                 .border = 100,
                 .softness = 9,
                 .eye = Rgb(0x3a3f3a)},
    };
}

SharkShape Megalodon() {
    // Works on its own copy, so the great white in the table is untouched. The lift of the snout,
    // the spacing and height of the gills, and the second dorsal, pelvic and anal fins carry over
    // unchanged.
    SharkShape shape = GreatWhite();
    shape.type = SharkType::Megalodon;
    shape.length = 16;
    // A deep torpedo that tapers evenly into a thick, keeled tail stock.
    shape.width = {.most = 0.12f, .atMost = 0.38f, .point = 0.58f, .stalk = 0.3f};
    // Back and belly add up to 0.242 against a full width of 0.24, so the trunk is almost as deep
    // as it is wide: about 3.9 m by 3.8 m at a length of 16 m.
    shape.back = {.most = 0.122f, .atMost = 0.38f, .point = 0.6f, .stalk = 0.3f};
    shape.belly = {.most = 0.12f, .atMost = 0.4f, .point = 0.62f, .stalk = 0.26f};
    shape.headSquareness = 2.3f;
    shape.keel = 0.6f;
    shape.gillWidth = 0.0013f;
    // The list does not name its fins, so each is recognised by root, pairing and angle, and the
    // first test that fits decides. With the great white's values, 0.33 is the dorsal, the pair at
    // 116 degrees the pectorals, and 0.82 and 0.83 the tail lobes. The fins at 0.53, 0.66 and 0.7
    // match nothing and keep their size.
    for (FinShape& fin : shape.fins) {
        // Bigger fins for the bigger body: a taller dorsal, broad pectorals and a wide crescent.
        if (fin.root > 0.3f && fin.root < 0.4f) {
            // Replaces the whole fin, so angle and pairing return to 0 and false. That suits only
            // an upright fin on the midline.
            fin = {.root = 0.31f,
                   .chord = 0.14f,
                   .span = 0.13f,
                   .sweep = 28,
                   .tip = 0.07f,
                   .lead = 0.08f,
                   .trail = 0.1f,
                   .thickness = 0.13f};
        } else if (fin.paired && fin.angle < 130) {
            fin.span = 0.19f;
            fin.chord = 0.11f;
        } else if (fin.root > 0.8f) {
            // Scales rather than sets, so the lobes keep their proportion to each other: 0.15
            // becomes 0.168 and 0.13 becomes 0.1456.
            fin.span *= 1.12f;
        }
    }
    // Nothing of the great white's mouth survives this assignment; the rows of teeth, for one,
    // drop from 3 to 2.
    shape.mouth = {.front = 0.04f,
                   .joint = 0.17f,
                   .jointDepth = 0.8f,
                   .teeth = 12,
                   .rows = 2,
                   .toothSize = 0.14f,
                   .toothWidth = 0.9f,
                   .gape = 42};
    shape.eye = {.s = 0.07f, .angle = 68, .radius = 0.005f};
    shape.gills = 0.2f;
    shape.skin = {.back = Rgb(0x2a2d30),
                  .belly = Rgb(0xb9bcbc),
                  .flank = Rgb(0x3b3f43),
                  .border = 100,
                  .softness = 5,
                  .ragged = 6,
                  .marking = Marking::Scars,
                  .mark = Rgb(0x9aa0a4),
                  .eye = Rgb(0x050505),
                  .pupil = 1.2f};
    return shape;
}

} // namespace

// The list is built once, on the first call, and C++ makes that safe when several threads call at
// the same time. It is const and lives until the program ends, which matters because `Trunk` and
// `Fin` keep references to the shapes they are given.
const std::vector<SharkShape>& SharkShapes() {
    static const std::vector<SharkShape> shapes{Blue(),       Hammerhead(), Tiger(), Saw(),
                                                GreatWhite(), Whale(),      Bull(),  Megalodon()};
    return shapes;
}

// Compares the type of each entry in turn, so a lookup does not depend on the order of the table.
// The pointer leads into the shared table and must not be deleted.
const SharkShape* FindShape(SharkType type) {
    for (const SharkShape& shape : SharkShapes())
        if (shape.type == type)
            return &shape;
    return nullptr;
}

// For callers that cannot go on without a shape; use `FindShape` where an unknown type is a normal
// case.
const SharkShape& ShapeOf(SharkType type) {
    if (const SharkShape* shape = FindShape(type))
        return *shape;
    // The cast puts the type's number into the message, so even a value without an enumerator can
    // be identified.
    throw std::invalid_argument(fmt::format("There is no shark of type {}", static_cast<int>(type)));
}

} // namespace Vantor::Sharks
