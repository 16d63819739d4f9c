/*
 * The bounce dips 6, rises 3 past rest, then settles.
 */
#include "ui/path_button.h"

namespace qx3 {

Path path_button()
{
    return Path({{0, 0}, {0, 6}, {0, -3}, {0, 0}}, false);
}

} // namespace qx3
