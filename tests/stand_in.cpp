#include "tests/stand_in.h"

#include "world/entity_setup.h"

namespace qx3::test {

void stand_in_body::on_create()
{
    sc_param_health(*this, 100);
}

Kind stand_in_kind(const std::string& name, Kind parent)
{
    if (Kind k = kinds::find(name))
        return k;
    return kinds::add(name, parent, [name] {
        // The new kind does not exist until add returns, so the body looks it up by name when it
        // is made.
        return std::unique_ptr<Instance>(new stand_in_body(kinds::find(name)));
    });
}

} // namespace qx3::test
