// The music by context, played by its persistent controller made at boot.
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(controller_music);

} // namespace qx3
