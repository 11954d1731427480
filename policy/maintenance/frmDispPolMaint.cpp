/*
 * Runs one stored procedure keyed by the policy, certificate and endorsement held in globals, then
 * spreads the first row of its result over the boxes. All the work happens while the dialog is
 * being constructed; afterwards OK only unloads it. Nothing is kept in members, so a different
 * policy needs the globals set first and a new dialog.
 */
#include "policy/maintenance/frmDispPolMaint.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"
#include "policy/maintenance/policy_maint_roles.h"

namespace koru {

frmDispPolMaint::frmDispPolMaint(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    forms::bind(cmdOK, &QPushButton::clicked, [this] {
        forms::Unload(this);
        return true;
    });
    forms::RunEvent({}, [this] { return Form_Load(); });
}

bool frmDispPolMaint::Form_Load() {
    TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    forms::setMousePointer(forms::vbDefault);
    // The certificate and endorsement numbers are turned into text first and formatted with kind
    // 2; the text keys take kind 1.
    const QString text = "exec cl_chl_get_midterm_info " + SQL_FormatValue(gstrPolicyIssOffCd, 1) + "," +
                         SQL_FormatValue(gstrPolicyNo, 1) + " , " + SQL_FormatValue(QString::number(glCertNo), 2) +
                         " , " + SQL_FormatValue(gstrRenewalCertNo, 1) + "," +
                         SQL_FormatValue(QString::number(glEndorNo), 2);
    QVector<QStringList> rows;
    // A failed read and an empty result end the same way, as a successful load with no box filled.
    if (!ReadCommandRows(text, &rows) || rows.isEmpty()) return true;
    const QStringList& r = rows.first();
    // Columns are counted from 1, so column(4) reads index 3. A row shorter than expected gives
    // empty text, since QStringList::value tolerates an index past the end.
    const auto column = [&r](int c) { return TrimBlanks(r.value(c - 1)); };
    const struct {
        QLineEdit* box;
        int column;
        bool value;
    } boxes[] = {
        {txtNewProducerName, 4, false},      {txtOldProducerName, 5, false},      {txtNewMagtName, 8, false},
        {txtOldMagtName, 9, false},          {txtNewProducerValue, 10, true},     {txtOldProducerValue, 11, true},
        {txtNewProducerType, 12, false},     {txtOldProducerType, 13, false},     {txtNewMagtValue, 14, true},
        {txtOldMAgtValue, 15, true},         {txtNewMAgtType, 16, false},         {txtOldMAgtType, 17, false},
        {txtNewAddlProducerName, 21, false}, {txtOldAddlProducerName, 22, false}, {txtNewAddlProducerValue, 23, true},
        {txtOldAddlProducerValue, 24, true}, {txtNewAddlProducerType, 25, false}, {txtOldAddlProducerType, 26, false},
    };
    for (const auto& b : boxes) b.box->setText(b.value ? CommissionText(column(b.column)) : column(b.column));
    // Text that does not parse as a date leaves the box empty.
    const auto date = ParseDateText(column(18));
    txtEffectiveDate->setText(date ? DateToText(date->date()) : QString());
    return true;
}

}  // namespace koru
