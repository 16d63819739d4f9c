// The remote settings, downloaded once a run by their persistent controller.
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(controller_server);

} // namespace qx3
