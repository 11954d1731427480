/*
 * Reads values off screens that are looked up by name among the loaded ones, so no pointer to a
 * screen is kept between calls. The two text getters share one lookup of the general information
 * screen and answer an empty string when the control they want is not found on it.
 */
#include "sections/specialty/section_details.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/text/textutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/named.h"

#include <QLineEdit>

namespace koru {

namespace {

QWidget* ginfoScreen() {
    return gfrmGInfo.isNothing() ? forms::loadedScreen(QStringLiteral("frmGInfoML"))
                                 : forms::loadedScreen(gfrmGInfo.formName());
}

}  // namespace

QString GInfoProductName() {
    const QWidget* ginfo = ginfoScreen();
    const QWidget* products = ginfo ? ginfo->findChild<QWidget*>(QStringLiteral("cmbProdList")) : nullptr;
    return products ? GetDelimitedField(forms::ListText(products), 1, QStringLiteral("\t")) : QString();
}

QString GInfoBoxText(const char* name) {
    const auto* box = forms::NamedControl<QLineEdit>(ginfoScreen(), QString::fromLatin1(name));
    return box ? box->text() : QString();
}

bool SendDetailCall() { return RunSaveStep(gstrSPCommand); }

QWidget* RatingWorksheet() { return forms::loadedScreen(QStringLiteral("frmNewRate")); }

}  // namespace koru
