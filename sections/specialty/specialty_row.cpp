/*
 * Builds the server commands that save and read the specialty work rows, and holds the rules for
 * when a specialty screen may write. SpecialtyOk runs the validation and the insert it was given,
 * while SpecialtyRowSaveCommand turns a screen's values into a command with the policy key taken
 * from globals. The argument number ties it together: it picks the value in the map, its quoting
 * kind and its place in the command.
 */
#include "sections/specialty/specialty_row.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/text/textutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"

#include <QDialog>
#include <QStringList>

namespace koru {

namespace {

// The quoting kind of each argument: 1 text, 2 number, 3 amount.
qint16 kindOf(int argument) {
    // The numbers are positions in the 39-argument save, so moving an argument there means moving
    // its case here. A blank argument 21 goes out as an amount, a blank argument 22 as text.
    switch (argument) {
    case 5:
    case 7:
    case 8:
    case 9:
    case 33:
        return 2;
    case 21:
    case 34:
    case 35:
    case 36:
    case 37:
        return 3;
    default:
        return 1;
    }
}

QString join(const QStringList& values) { return values.join(QStringLiteral(", ")); }

}  // namespace

QString SpecialtyItemCode(const QString& itemText, qint16 width) { return itemText.mid(width + 1, 10).trimmed(); }

QString SpecialtyChosenCode(const QWidget* list, qint16 width) {
    return SpecialtyItemCode(forms::ListText(list), width);
}

QString SpecialtyRowSaveCommand(const QString& kind, const QString& sectNo, const QString& riskNo,
                                const SpecialtyRowValues& values) {
    // Works on a copy, and the assignments below overwrite whatever the caller put under the same
    // numbers, so a screen cannot save under another key.
    SpecialtyRowValues all = values;
    all[1] = CutAtNul(gstrRefNo);
    all[2] = CutAtNul(gstrWipIterNo);
    all[3] = gstrPolicyIssOffCd;
    all[4] = CutAtNul(gstrPolicyNo);
    all[5] = QString::number(glCertNo);
    all[6] = CutAtNul(gstrRenewalCertNo);
    all[7] = QString::number(glEndorNo);
    all[8] = sectNo;
    all[9] = riskNo;
    all[31] = gstrSrcSysID;
    all[32] = gstrEnsureUserID;
    all[38] = kind;
    all[39] = gstrAppMode;
    QStringList literals;
    for (int i = 1; i <= 39; ++i) {
        // A blank value is one blank of its kind: ' ', 0 or 0.00.
        const QString value = all.value(i).trimmed().isEmpty() ? QStringLiteral(" ") : all.value(i);
        literals << SQL_FormatValue(value, kindOf(i));
    }
    return QStringLiteral("Execute cl_cr_tpssrvcw_priu ") + join(literals);
}

QString SpecialtyRowReadCommand(const QString& kind, const QString& sectNo, const QString& riskNo, bool lowerExec) {
    const QString exec = lowerExec ? QStringLiteral("exec ") : QStringLiteral("Exec ");
    const QString tail = QStringLiteral(", ") + SQL_FormatValue(sectNo, 2) + QStringLiteral(", ") +
                         SQL_FormatValue(riskNo, 2) + QStringLiteral(", '") + kind + u'\'';
    // The two reads differ in their key: the issued copy is found by office, policy, certificate,
    // renewal and endorsement, the work copy by reference and iteration.
    if (SpecialtyReadsIssued())
        return exec + QStringLiteral("cl_cr_enq_tpssrvc_prs ") +
               join({SQL_FormatValue(gstrPolicyIssOffCd, 1), SQL_FormatValue(CutAtNul(gstrPolicyNo), 1),
                     SQL_FormatValue(QString::number(glCertNo), 2), SQL_FormatValue(CutAtNul(gstrRenewalCertNo), 1),
                     SQL_FormatValue(QString::number(glEndorNo), 2)}) +
               tail;
    return exec + QStringLiteral("cl_cr_tpssrvcw_prs ") +
           join({SQL_FormatValue(CutAtNul(gstrRefNo), 1), SQL_FormatValue(CutAtNul(gstrWipIterNo), 1)}) + tail;
}

bool SpecialtyReadsIssued() {
    const QString first = gstrAppMode.left(1).toUpper();
    return first == u"Q" || first == u"O";
}

bool SpecialtyViewOnly() {
    const QString first = gstrAppMode.left(1).toUpper();
    const QString endt = gstrEndtTypeCd.trimmed();
    return first == u"Q" || first == u"X" || first == u"O" || (first == u"E" && (endt == u"80" || endt == u"81"));
}

void SpecialtyOk(QDialog& screen, const std::function<qint16()>& checkValid, const std::function<bool()>& insert) {
    if (SpecialtyViewOnly()) {
        forms::Unload(&screen);
        return;
    }
    forms::HourglassPointer hourglass;
    // The insert runs only after the validation returned exactly 1; a failure of either leaves the
    // screen open with its entries.
    if (checkValid() == 1 && insert()) forms::Unload(&screen);
}

}  // namespace koru
