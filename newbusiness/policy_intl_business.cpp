#include "newbusiness/policy_intl_business.h"

#include "clients/IntlBusinessDetail_cr.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"

#include <QComboBox>
#include <QLineEdit>

namespace koru {

namespace {

// The screen as it stands (loaded unseen when it is not loaded yet); nothing entered when this
// edition has no such screen.
IntlBusinessEntries screenEntries() {
    const QString name = QStringLiteral("frmIntlBusinessDetail");
    IntlBusinessEntries out;
    if (!forms::isScreenRegistered(name) && !forms::isLoaded(name)) return out;
    QWidget* screen = forms::loadedScreen(name);
    // What it keeps is another policy's: the policy in work's own are loaded in its place.
    if (screen && screen->property("wipKey").toString() != IntlBusinessDetail_cr::IntlBusinessWipKey()) {
        forms::Unload(screen, forms::vbFormCode);
        screen = nullptr;
    }
    if (!screen) screen = forms::createScreen(name);
    if (!screen) return out;
    if (const auto* method = screen->findChild<QComboBox*>(QStringLiteral("cmbMethod")))
        out.methodIndex = method->currentIndex();
    if (const auto* office = screen->findChild<QComboBox*>(QStringLiteral("cmbProdOffCode")))
        out.officeIndex = office->currentIndex();
    if (const auto* request = screen->findChild<QLineEdit*>(QStringLiteral("txtRequestNo")))
        out.requestNo = request->text();
    return out;
}

IntlBusinessReader& reader() {
    static IntlBusinessReader r;
    return r;
}

}  // namespace

void setIntlBusinessReader(IntlBusinessReader r) { reader() = std::move(r); }

IntlBusinessEntries ReadIntlBusinessEntries() { return reader() ? reader()() : screenEntries(); }

}  // namespace koru
