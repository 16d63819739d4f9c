#pragma once
// An account of the game's saves for the tools that kill it in the middle of one: when the
// environment names an open file descriptor in QX3_SAVE_LOG_FD, every save writes to it the
// text it is about to put in place and then whether it did, and every step its number, so a
// tool knows which step and which save a kill cut short. Without it nothing is written.
//
// The records, each on its own line: `step N`; `save PATH BYTES` followed by the BYTES of the
// new text; `saved PATH` once the new text is in place and synced; `unsaved PATH` when it
// could not be.

#include <string_view>

namespace qx3 {

// True when the environment asks for the account.
bool save_log_on();
// Writes one record, whole, when the account is asked for.
void save_log(std::string_view record);

} // namespace qx3
