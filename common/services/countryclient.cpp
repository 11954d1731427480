/*
 * Copies the client record in work onto the open client information screen, one control at a time.
 * Controls are looked up by name, those of a control array by name and index, and text passes
 * through one helper that trims it. Country and insured type are selected in lists that must be
 * filled beforehand, because nothing here loads them. Nothing is rolled back: an error part way
 * leaves the earlier controls already showing the new client.
 */
#include "common/services/countryclient.h"

#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/text/numtext.h"
#include "platform/forms/controls.h"
#include "platform/forms/named.h"
#include "platform/forms/runtime_error.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>

namespace koru {

namespace {

// Members of a control array are named name_index.
QString arrayName(const char* name, int index) { return QString::fromLatin1(name) + u'_' + QString::number(index); }

template <typename T>
T* control(QWidget* screen, const QString& name) {
    return forms::RequiredControl<T>(screen, name);
}

void setText(QWidget* screen, const QString& name, const QString& value) {
    control<QLineEdit>(screen, name)->setText(TrimBlanks(value));
}

// The comma depends on the second part having text after trimming: "Smith" and "Ann" give "Smith,
// Ann", "Smith" and blanks give "Smith".
QString producerName(const ClientProducerSlot& slot) {
    const QString one = TrimBlanks(slot.NamePart1), two = TrimBlanks(slot.NamePart2);
    if (two.isEmpty()) return one;
    return one + ", " + two;
}

}  // namespace

void Country_ShowClientRecord() {
    // The QPointer turns null by itself when the screen is destroyed, so this check also covers a
    // screen that was open earlier.
    QWidget* screen = gfrmClientInfo.data();
    if (!screen) throw RuntimeError(91, QStringLiteral("Object variable not set: gfrmClientInfo"));
    const ClientRecord& rec = gClientRecord;

    setText(screen, "txtLastName", rec.LastName);
    setText(screen, "txtFirstName", rec.FirstName);
    setText(screen, "txtMInitial", rec.MInitial);
    setText(screen, "txtlLastName", rec.LocalLastName);
    setText(screen, "txtEffectiveDate", QString());
    for (int i = 0; i < 3; ++i) {
        const ClientProducerSlot& slot = rec.Producers[i];
        setText(screen, arrayName("txtPName", i), producerName(slot));
        setText(screen, arrayName("txtPCode", i), slot.ProducerCd);
        setText(screen, arrayName("txtProdComm", i), slot.Commission);
        // Case and surrounding blanks don't matter here. A kind other than P or A, blank included,
        // checks neither button.
        const QString kind = TrimBlanks(slot.CommissionKind).toUpper();
        if (kind == u"P") control<QAbstractButton>(screen, arrayName("optPct", i))->setChecked(true);
        if (kind == u"A") control<QAbstractButton>(screen, arrayName("optAmount", i))->setChecked(true);
    }
    setText(screen, "txtClientID", rec.ClientId);
    control<QLineEdit>(screen, "txtClientID")->setEnabled(false);

    QWidget* country = control<QWidget>(screen, "cmbCountry");
    if (forms::ListCount(country) > 0) {
        // The lookup upper-cases and cuts its argument in place, so it gets a local copy and the
        // record keeps its own spelling.
        QString name = TrimBlanks(rec.CountryName);
        forms::setListIndex(country, FindListIndexByPrefix(country, name));
        // With no entry selected the list is enabled so that a country can be picked by hand;
        // after a match its enabled state stays as it was.
        if (forms::ListIndex(country) < 0) country->setEnabled(true);
    }

    setText(screen, "txtHomePhone", rec.HomePhone);
    setText(screen, "txtHBeeper", rec.HomeBeeper);
    setText(screen, "txtHFax", rec.HomeFax);
    setText(screen, "txtWorkFax", rec.WorkFax);
    setText(screen, "txtWorkPhone", rec.WorkPhone);
    setText(screen, "txtWorkBeeper", rec.WorkBeeper);
    QWidget* type = control<QWidget>(screen, "cmbInsuredType");
    // 60 is the width of the padded description in front of the code, so it has to agree with the
    // width used when the list was filled.
    forms::setListIndex(type, FindListIndexByPaddedCode(type, rec.InsuredTypeCd, 60));
    setText(screen, "txtMbPhone1", rec.MobilePhone1);
    setText(screen, "txtMbPhone2", rec.MobilePhone2);
    setText(screen, "txtWorkEMail", rec.WorkEMail);
    setText(screen, "txtHomeEMail", rec.HomeEMail);
    // Both flags below compare in exact case after trimming: "Y" sets them, while "N", "y" or
    // blank clears the box and picks optRegistered_1.
    control<QCheckBox>(screen, "chkTaxExempt")
        ->setCheckState(TrimBlanks(rec.TaxExemptFg) == u"Y" ? Qt::Checked : Qt::Unchecked);
    control<QAbstractButton>(screen, TrimBlanks(rec.RegisteredFg) == u"Y" ? "optRegistered_0" : "optRegistered_1")
        ->setChecked(true);
}

}  // namespace koru
