// Secrets hidden in the levels, found, saved and uncovered.
#include "engine/kind.h"

namespace qx3 {

QX3_KIND_TO_COME(obj_secret);
QX3_KIND_TO_COME(secret_area);

} // namespace qx3
