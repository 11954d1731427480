/*
 * Passes three kinds of answer to the Vireo link through callbacks that the link installs, so
 * callers need not know whether one is present. Each callback sits in its own function-local
 * static and starts empty.
 */
#include "common/services/vireo_link.h"

#include "common/globals.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"

namespace koru {

namespace {

constexpr qint32 kMsgLinkWriteFailed = 1651;

std::function<void(const QString&)>& modeFinish() {
    static std::function<void(const QString&)> finish;
    return finish;
}

std::function<bool()>& polSearchFinish() {
    static std::function<bool()> finish;
    return finish;
}

std::function<bool(const GridRow&)>& covSelFinish() {
    static std::function<bool(const GridRow&)> finish;
    return finish;
}

}  // namespace

void setVireoModeFinish(std::function<void(const QString& result)> finish) { modeFinish() = std::move(finish); }

void VireoModeFinish(const QString& result) {
    if (modeFinish()) modeFinish()(result);
}

void setVireoPolSearchFinish(std::function<bool()> finish) { polSearchFinish() = std::move(finish); }

bool VireoPolSearchFinish() {
    // Tested first because calling an empty std::function throws. Unlike the mode answer, which is
    // silently dropped, a missing key hand-over is reported and returns false, so the caller can
    // tell that nothing was written.
    if (polSearchFinish()) return polSearchFinish()();
    forms::MsgBox(GetMessageText(kMsgLinkWriteFailed), forms::vbCritical, gstrAppTitle);
    return false;
}

void setVireoCovSelFinish(std::function<bool(const GridRow& row)> finish) { covSelFinish() = std::move(finish); }

bool VireoCovSelFinish(const GridRow& row) {
    if (covSelFinish()) return covSelFinish()(row);
    forms::MsgBox(GetMessageText(kMsgLinkWriteFailed), forms::vbCritical, gstrAppTitle);
    return false;
}

}  // namespace koru
