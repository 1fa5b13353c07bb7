#pragma once
#include <optional>
#include <string>

#include "editor/ButtonFields.h"
#include "store/GroupTable.h"
#include "triggers/PhraseIndex.h"

namespace qlr {

// The check before the edit window's fields are stored on button `button` of group `group`. The
// rules run in a fixed order and the first one broken gives the message the user is shown; nothing
// when the fields may be saved. It writes the trimmed name back into the fields and clears a phrase
// made of spaces, also when a later rule fails.
//
// Other buttons' phrases are looked up in the phrase index and their watches in the table's
// window-watch list; both must be in step with the groups.
std::optional<std::string> CheckButtonFields(const GroupTable& table, const PhraseIndex& phrases, int group, int button,
                                             ButtonFields& fields);

}  // namespace qlr
