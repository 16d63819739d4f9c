#pragma once
// The entrance of a picture or text sticker: it starts ten times its size and faint, and
// each draw brings it nearer its own size and full strength.

namespace qx3 {

struct ZoomFade {
    double zoom = 10;
    double alpha = 0.25;

    // One draw's worth: the zoom reaches 1 after 18 draws, the alpha 1 after 30.
    void advance()
    {
        alpha = alpha + 0.025 < 1 ? alpha + 0.025 : 1;
        zoom = zoom - 0.5 > 1 ? zoom - 0.5 : 1;
    }
};

} // namespace qx3
