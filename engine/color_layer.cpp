/*
 * Builds a background layer that has just a name, a depth and a flat colour.
 */
#include "engine/color_layer.h"

namespace qx3 {

Layer color_layer(Color color, int depth)
{
    Layer sky;
    sky.name = "color";
    sky.depth = depth;
    sky.type = LayerType::background;
    sky.background.has_color = true;
    sky.background.color = color;
    return sky;
}

} // namespace qx3
