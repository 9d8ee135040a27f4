#pragma once

#include "content/kit/Elements.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "framework/ui/widgets/LoadingOverlay.h"
#include "framework/ui/widgets/ProgressBar.h"

namespace Vantor {

Engine::Slider& AddSlider(Engine::Object& parent, std::string name);

/// Coral while it is low, then gold, then aqua.
ProgressBar& AddGauge(Engine::Object& parent, std::string name,
                      const Placement& placement = Placement::Band(0.5f, Theme::TRACK_HEIGHT));

struct FieldOptions {
    /// Optional: a hint for while it is empty.
    std::string_view placeholderKey;
    /// How many lines it shows; with more than one, Enter starts a new line.
    int lines = 1;
};

Engine::TextField& AddTextField(Engine::Object& parent, std::string name, const FieldOptions& options = {});

/// Its content is as high as the text or the column that is then put on it, or as a list makes it. The mark that
/// shows the position lies to the right of it, in the panel's padding.
Engine::ScrollView& AddScrollView(Engine::Object& parent, std::string name);

/// Covers `screen` with a spinner while it is shown. Add it last.
LoadingOverlay& AddOverlay(Engine::Object& screen);

} // namespace Vantor
