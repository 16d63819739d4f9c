/*
 * Builds a one-colour background layer at depth 999, far beyond the showcase's 100 and 50.
 */
#include "app/color_layer.h"

namespace qx3 {

Layer color_layer(Color color)
{
    Layer sky;
    sky.name = "color";
    sky.depth = 999;
    sky.type = LayerType::background;
    sky.background.has_color = true;
    sky.background.color = color;
    return sky;
}

} // namespace qx3
