/*
 * Clears the shared flag before the check, so an earlier WIP's answer cannot be returned.
 */
#include "policy/covernotes/outstanding_wip.h"

#include "common/globals.h"
#include "newbusiness/QQInfo_cr.h"

namespace koru {

bool PickedWipIsQuickQuote() {
    gbWipIsQuickQuote = false;
    QQInfo_cr::subCheckQQWipNo();
    return gbWipIsQuickQuote;
}

}  // namespace koru
