#pragma once
// The hand-over to the sibling Vireo system while a link is open: the answer of the mode it
// asked for, the key of the policy chosen in the policy search and the coverage chosen on the
// rating worksheet. Until the link (links/) is plugged in nothing is sent and no key can be
// handed over.

#include <QString>

#include <functional>

namespace koru {

struct GridRow;

// The sibling system is handed its answer ("X" cancelled, "O" chosen); nothing is sent while
// no link is plugged in.
void setVireoModeFinish(std::function<void(const QString& result)> finish);
void VireoModeFinish(const QString& result);

// Writes the policy-in-work key into the link; True when all of it was written. Without a link,
// message 1651 and False.
void setVireoPolSearchFinish(std::function<bool()> finish);
bool VireoPolSearchFinish();

// Writes the worksheet row's coverage keys into the link; True when the caller may hand back
// "O". Without a link, message 1651 and False.
void setVireoCovSelFinish(std::function<bool(const GridRow& row)> finish);
bool VireoCovSelFinish(const GridRow& row);

}  // namespace koru
