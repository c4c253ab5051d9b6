#pragma once

#include <optional>

#include "imaging/Raster.h"
#include "solid/SolidObject.h"

namespace relcam {

// The object a run draws: the flat object picture (410 x 300), or a solid
// traced per pixel, in which case the picture shows the solid at rest (the
// rest view's picture). Owned by the lesson model, which replaces it in
// place when another object is chosen; a run reads it at every frame.
struct RunObject {
    Raster picture;
    std::optional<SolidObject> solid;

    const SolidObject* Solid() const { return solid ? &*solid : nullptr; }
};

}  // namespace relcam
