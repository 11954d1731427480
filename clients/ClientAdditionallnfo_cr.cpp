/*
 * Shows the personal details held in gClientRecord and writes them back on OK. The load fills the
 * lists first and then selects the record's values in them. OK reads the entries that can be
 * refused before it changes anything, so the record is updated as a whole or left alone. The tax
 * exempt tick is also passed to the client screen if that is open, and Cancel just unloads the
 * form.
 */
#include "clients/ClientAdditionallnfo_cr.h"

#include "clients/additional_info.h"
#include "clients/frmClientAdditionallnfo.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/countryclient.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"

#include <QCheckBox>

namespace koru::ClientAdditionallnfo_cr {

namespace {

// Width of the text part of a list entry. Filling, choosing and reading back a list must use the
// same width, or the code is looked for in the wrong place.
constexpr qint16 kListWidth = 45;

}  // namespace

bool Form_Load_Core(frmClientAdditionallnfo& s) {
    WriteTraceLine(s.windowTitle());
    ApplyDateEditFormats(&s);
    if (gfrmClientInfo) CenterFormOver(gfrmClientInfo, &s);
    else CenterForm(&s);
    const ClientRecord& r = gClientRecord;
    // Titles are kept as their words, so the list offers them and the user may type another.
    for (const QString& entry : RefTableEntries(QStringLiteral("CLIENT-TITLE"), kListWidth))
        s.cmbTitle->addItem(TrimBlanks(entry.left(kListWidth)));
    // Adding items to an empty combo box selects the first one, and clearing the selection clears
    // the edit text. The record's title is therefore set after this line, not before.
    s.cmbTitle->setCurrentIndex(-1);
    s.cmbTitle->setEditText(TrimBlanks(r.Title));
    FillRefTableList(QStringLiteral("SEX-CODE"), s.cmbSex, kListWidth, QStringLiteral("Y"));
    FillRefTableList(QStringLiteral("CLIENT_OCC"), s.cmbOccupation, kListWidth, QStringLiteral("Y"));
    // The choice needs the entries in place, so both lists are filled before the record's codes
    // are looked up.
    ChooseListCode(s.cmbSex, r.Sex, kListWidth);
    ChooseListCode(s.cmbOccupation, r.OccupationCd, kListWidth);
    SetDateText(s.txtBirthDate, TrimBlanks(r.BirthDt));
    s.txtMaritalStatus->setText(TrimBlanks(r.MaritalStatus));
    ShowAmountBox(s.txtSalary, r.Salary);
    s.txtRace->setText(TrimBlanks(r.RaceCd));
    s.chkTaxExempt->setChecked(TrimBlanks(r.TaxExemptFg) == u"Y");
    // Comes last, once every box shows its value; the two buttons are handed over along with the
    // form.
    if (ClientAdditionalInfoViewOnly()) LockAdditionalInfo(&s, s.cmdOK, s.cmdCancel);
    return true;
}

bool cmdOK_Click_Core(frmClientAdditionallnfo& s) {
    Currency salary;
    QString birth;
    // Both boxes are read into locals before the record is touched, so a refused entry leaves it
    // unchanged and the screen open. The salary is not looked at when the date is refused.
    if (!ReadDateBox(s.txtBirthDate, &birth) || !ReadAmountBox(s.txtSalary, &salary)) return false;
    ClientRecord& r = gClientRecord;
    r.Title = TrimBlanks(s.cmbTitle->currentText());
    r.BirthDt = birth;
    r.Sex = ChosenListCode(s.cmbSex, kListWidth);
    r.MaritalStatus = TrimBlanks(s.txtMaritalStatus->text());
    r.Salary = salary;
    r.OccupationCd = ChosenListCode(s.cmbOccupation, kListWidth);
    r.RaceCd = TrimBlanks(s.txtRace->text());
    // The flag is stored as Y or N, while the load ticks the box for Y alone, so an empty flag
    // becomes N after OK.
    r.TaxExemptFg = s.chkTaxExempt->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    // The client screen copies its own box into the record again at its OK.
    if (gfrmClientInfo)
        if (auto* exempt = gfrmClientInfo->findChild<QCheckBox*>(QStringLiteral("chkTaxExempt")))
            exempt->setChecked(s.chkTaxExempt->isChecked());
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool cmdCancel_Click_Core(frmClientAdditionallnfo& s) {
    forms::Unload(&s, forms::vbFormCode);
    return true;
}

}  // namespace koru::ClientAdditionallnfo_cr
