#pragma once
// The hand-over to the sibling Vireo system while a link is open: the answer of the mode it
// asked for and, from the policy search, the key of the policy chosen. Until the link itself is
// plugged in nothing is sent and the key cannot be handed over.

#include <QString>

#include <functional>

namespace koru {

// The sibling system is handed its answer ("X" cancelled, "O" chosen); nothing is sent while
// no link is plugged in.
void setVireoModeFinish(std::function<void(const QString& result)> finish);
void VireoModeFinish(const QString& result);

// Writes the policy-in-work key into the link; True when all of it was written. Without a link,
// message 1651 and False.
void setVireoPolSearchFinish(std::function<bool()> finish);
bool VireoPolSearchFinish();

}  // namespace koru
