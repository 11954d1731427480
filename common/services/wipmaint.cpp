/*
 * Runs three server commands for the endorsement WIP identified by the reference and iteration
 * globals. One reads the maintenance code into a global, one resets the endorsement number, and
 * one combines the policy globals with text taken from the screen by control name.
 */
#include "common/services/wipmaint.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/numtext.h"

#include <QLineEdit>
#include <QWidget>

namespace koru {

namespace {

// A null screen or a name without a matching QLineEdit gives an empty string, the same as an empty
// box.
QString controlText(QWidget* screen, const QString& name) {
    const auto* edit = screen ? screen->findChild<QLineEdit*>(name) : nullptr;
    return edit ? edit->text() : QString();
}

}  // namespace

bool CheckPolicyMaintWip() {
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_cr_check_pol_maint_wip " + QuotedText(gstrRefNo) + "," + QuotedText(gstrWipIterNo), &rows);
    // With several rows the last one's code remains; with none the global keeps its earlier value,
    // so use it only after a true answer. value(0) yields an empty string for a row without
    // columns.
    for (const QStringList& r : rows) gstrPolMaintWipCode = TrimBlanks(r.value(0));
    return !rows.isEmpty();
}

bool ResetWipEndorsementNo() {
    return SendCommandAccepted("exec koru_cr_tpolkeyw_endorsement_pru " + SQL_FormatValue(gstrRefNo, 1) + ", " +
                               SQL_FormatValue(gstrWipIterNo, 1));
}

bool InsertProducerParticipation(QWidget* screen) {
    auto number = [&](const QString& name) { return SQL_FormatValue(controlText(screen, name), 2); };
    // The procedure receives these 17 values by position, so their order must not change. Producer
    // numbers are formatted with type 1 and participations with type 2, while the certificate and
    // endorsement numbers go in unquoted.
    const QStringList values{QuotedText(gstrRefNo),
                             QuotedText(gstrWipIterNo),
                             QuotedText(gstrPolicyIssOffCd),
                             QuotedText(gstrPolicyNo),
                             QString::number(glCertNo),
                             QuotedText(gstrRenewalCertNo),
                             QString::number(glEndorNo),
                             QuotedText(gstrRightsRefGroup),
                             SQL_FormatValue(controlText(screen, "txtProducerNo"), 1),
                             SQL_FormatValue(controlText(screen, "txtMAgtNo"), 1),
                             SQL_FormatValue(controlText(screen, "txtAddlProducerNo"), 1),
                             number("txtParticipation_0"),
                             number("txtParticipation_1"),
                             number("txtParticipation_2"),
                             QuotedText(gstrLoginID),
                             QStringLiteral("'CL'"),
                             QStringLiteral("0")};
    return SendCommandAccepted("exec cl_chl_Insert_Prdr_Particip " + values.join(u','));
}

}  // namespace koru
