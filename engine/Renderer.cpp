/*
 * Turns sorting layer names into draw ranks and lists the fields that renderers share.
 */
#include "engine/Renderer.h"

namespace eng {

int Renderer::layerIndex(const std::string& layer) {
    if (layer == "back") return 0;
    if (layer == "Default" || layer.empty()) return 1;
    if (layer == "main") return 2;
    if (layer == "ui") return 3;
    // An unknown layer name draws with "Default" instead of failing.
    return 1;
}

void Renderer::fields(FieldVisitor& v) {
    bool on = enabled();
    v.field("enabled", on);
    v.field("sortingLayerName", sortingLayerName);
    v.field("sortingOrder", sortingOrder);
    v.field("materialColor", materialColor);
}

}  // namespace eng
