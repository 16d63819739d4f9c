// Does not compile, on purpose, and so stays outside the test program: a kind whose named
// parent is not its base class.
#include "engine/instance.h"

namespace qx3 {

class stray : public Instance {
public:
    QX3_KIND(stray, Instance)
};

class wrong_parent : public Instance {
public:
    QX3_KIND(wrong_parent, stray)
};

} // namespace qx3
