/*
 * Copies policy details from the loaded general information screen, found through gfrmGInfo, into
 * the equally named or mapped text boxes of another screen.
 */
#include "worksheet/rating_header.h"

#include "common/globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/named.h"

#include <QComboBox>
#include <QLineEdit>

namespace koru {

QString GInfoHeaderText(const char* name) {
    const QWidget* ginfo = gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName());
    if (!ginfo) return {};
    // A line edit of that name wins; the combo box is tried only when there is none.
    if (auto* box = forms::NamedControl<QLineEdit>(ginfo, QString::fromLatin1(name))) return box->text();
    if (auto* list = forms::NamedControl<QComboBox>(ginfo, QString::fromLatin1(name))) return list->currentText();
    return {};
}

void ShowPolicyHeader(QWidget* screen) {
    // Pairs the target's box name with its source, since the two screens name some differently. A
    // box the target lacks is skipped; a missing source empties the box.
    const struct {
        const char* box;
        const char* ginfo;
    } boxes[] = {{"txtClientId", "txtClientID"},    {"txtLastName", "txtInsuredName"}, {"txtWIP", "txtRefText"},
                 {"txtPolicy", "txtPolicy"},        {"txtCertNo", "txtCertNo"},        {"txtEndorseNo", "txtEndorsement"},
                 {"txtRenewal", "txtRenewalCertNo"}};
    for (const auto& b : boxes)
        if (auto* box = forms::NamedControl<QLineEdit>(screen, QString::fromLatin1(b.box)))
            box->setText(GInfoHeaderText(b.ginfo));
    if (auto* product = forms::NamedControl<QLineEdit>(screen, QStringLiteral("txtProduct")))
        product->setText(gstrProductDesc);
}

}  // namespace koru
