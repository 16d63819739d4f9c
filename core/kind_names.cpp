/*
 * Expands one list of kinds twice, into the accessors and into the list of names, so the two
 * cannot drift apart.
 */
#include "core/kind_names.h"

namespace qx3 {

// The lookup runs at each call and nothing is cached, so a kind registered later is found from
// then on.
#define QX3_NAMED_KIND_ACCESSOR(name)                                                              \
    Kind named_##name()                                                                            \
    {                                                                                              \
        return kinds::find(#name);                                                                 \
    }
QX3_NAMED_KINDS(QX3_NAMED_KIND_ACCESSOR)
#undef QX3_NAMED_KIND_ACCESSOR

const std::vector<std::string_view>& kind_names()
{
#define QX3_NAMED_KIND_NAME(name) #name,
    static const std::vector<std::string_view> names{QX3_NAMED_KINDS(QX3_NAMED_KIND_NAME)};
#undef QX3_NAMED_KIND_NAME
    return names;
}

} // namespace qx3
