#include "screens/stage_selection.h"

#include "core/create.h"
#include "core/hook_log.h"
#include "core/screen_codes.h"
#include "ui/b_back.h"

namespace qx3 {

namespace {

void back_only(Game& g, int code, int back_to)
{
    g.ui_tag = code;
    ui_instance_create<b_back>(g, 64, 64).ui_return = back_to;
}

} // namespace

void sc_ui_mode_stage(Game& g)
{
    hook_note(g, "sc_ui_mode_stage");
    back_only(g, screen_mode_stage, screen_mode);
}

void sc_ui_mode_challenge(Game& g)
{
    hook_note(g, "sc_ui_mode_challenge");
    back_only(g, screen_mode_challenge, screen_main);
}

void sc_ui_complete_stage(Game& g)
{
    hook_note(g, "sc_ui_complete_stage");
    back_only(g, screen_complete_stage, screen_mode_stage);
}

} // namespace qx3
