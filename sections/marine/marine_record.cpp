/*
 * Decides how a marine transaction may treat its record and builds the server commands that read
 * and write it. The two transaction tests look at the first letter of gstrAppMode, and the read
 * command follows them to the issued or the work copy. MarineDetailsOk is the common OK sequence:
 * the screens pass in their own check and insert, and it handles closing and row marking around
 * them.
 */
#include "sections/marine/marine_record.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QDialog>

#include <QStringList>

namespace koru {

bool MarineViewOnly() {
    const QString letter = gstrAppMode.left(1).toUpper();
    // Only the first two characters of the endorsement code count, so "801" is view-only as well.
    return letter == u"Q" || letter == u"X" || letter == u"O" ||
           (letter == u"E" && (gstrEndtTypeCd.left(2) == u"80" || gstrEndtTypeCd.left(2) == u"81"));
}

bool MarinePermanentCopy() {
    const QString letter = gstrAppMode.left(1).toUpper();
    return letter == u"Q" || letter == u"O";
}

QString MarineRecordReadCommand(const GridRow& row, const QString& kind) {
    const QString tail = ", " + SqlNumber(row.SectNo) + ", " + SqlNumber(row.RiskNo) + ", '" + kind + "'";
    if (MarinePermanentCopy())
        return "EXECUTE CL_CR_ENQ_TPMARCGO_PRS " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrPolicyNo) + ", " +
               SqlNumber(glCertNo) + ", " + SqlText(gstrRenewalCertNo) + ", " + SqlNumber(glEndorNo) + tail;
    return "EXECUTE CL_CR_TPMARCGOW_PRS " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + tail;
}

QString MarineRecordWriteCommand(const GridRow& row, const QString& kind, const std::map<int, QString>& values) {
    QStringList v{SqlText(gstrRefNo),         SqlText(gstrWipIterNo), SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo),
                  SqlNumber(glCertNo),        SqlText(gstrRenewalCertNo), SqlNumber(glEndorNo),    SqlNumber(row.SectNo),
                  SqlNumber(row.RiskNo)};
    // Nine keys come first, so i is the argument's position; the kind follows as the 41st. A given
    // value is looked up first and therefore also replaces the defaults at 11, 22, 23 and 26.
    for (int i = 10; i <= 40; ++i) {
        const auto given = values.find(i);
        if (given != values.end()) v << given->second;
        else if (i == 22) v << SqlText(gstrSrcSysID);
        else if (i == 23) v << SqlText(gstrEnsureUserID);
        else v << ((i == 11 || i == 26) ? SQL_FormatValue(QStringLiteral("0"), 3) : SqlText(QString()));
    }
    v << SqlText(kind);
    return "EXECUTE CL_CR_TPMARCGOW_PRI " + v.join(QStringLiteral(", "));
}

void MarineDetailsOk(QDialog& screen, const std::function<qint16()>& checkValid, const std::function<bool()>& insert,
                     const QString& routine) {
    if (MarineViewOnly()) {
        forms::Unload(&screen);
        return;
    }
    // Only a result of 1 goes on; any other leaves the screen open.
    if (checkValid() != 1) return;
    {
        forms::HourglassPointer hourglass;
        // Refused, the server has said why: nothing is stored, so the row stays as it was.
        if (!insert()) return;
    }
    qint16 code = GridMarkRiskChanged(gGridRow.Row);
    // The second mark is tried only when the first succeeded, so code holds the first failure.
    if (code == kGridOk) code = GridMarkRowDirty(gGridRow.Row);
    if (code != kGridOk) {
        ReportInternalError(routine, code);
        return;
    }
    forms::Unload(&screen);
}

}  // namespace koru
