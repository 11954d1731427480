/*
 * Works for the China section screens on the section in hand (gGridRow) and the policy keys held
 * in globals. CheckEnergySectionTSI rests on GetSectionTSI's scan of the worksheet and leaves its
 * message in the validation list. BeginChinaSectionRead only sets a call up, while
 * RunChinaSaveStep runs one and judges its answer.
 */
#include "sections/property/china_sections.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/textutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/winapi/locale.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QLineEdit>
#include <QTime>

namespace koru {

namespace {

constexpr qint32 kMsgNoSectionTSI = 12070;
constexpr qint32 kMsgBadResponseTime = 12076;
constexpr qint32 kMsgNotSaved = 20599;

}  // namespace

QString ProductNameInWork() {
    QWidget* ginfo = gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName());
    QWidget* products = ginfo ? ginfo->findChild<QWidget*>(QStringLiteral("cmbProdList")) : nullptr;
    return products ? GetDelimitedField(forms::ListText(products), 1, QStringLiteral("\t")) : QString();
}

// Enquiry returns before the list is emptied, so messages already in it stay. The list is only
// filled here, not shown.
void CheckEnergySectionTSI() {
    if (gstrAppMode == u"QS") return;
    ClearValidationList();
    if (GetSectionTSI() == Currency()) AddValidationMessage(GetMessageText(kMsgNoSectionTSI));
}

Currency GetSectionTSI() {
    Currency total;
    if (!gobjGridSpread) return total;
    // Starts true so that coverages met before the first risk row are counted.
    bool lastRiskZero = true;
    const int last = gobjGridSpread->MaxRows();
    // Rows above the active one are not read; with no active row the scan starts at row 0.
    for (int line = qMax(0, gobjGridSpread->ActiveRow() - 1); line < last; ++line) {
        GridRow row;
        if (GridGetPhysicalRow(qint16(line), row) != 0) break;
        if (row.LocNo != gGridRow.LocNo || row.SectCd != gGridRow.SectCd) continue;
        // The limit as the worksheet holds it, fen and all.
        const Currency limit = row.PerOccLimit;
        const char level = GridLevelLetter(row.Level);
        if (level == 'S') {
            if (limit != Currency()) return limit;
        } else if (level == 'R') {
            // A risk of 100 with a coverage of 40 adds 100, then a risk of 0 with coverages of 25
            // and 15 adds 40, giving 140.
            total = total + limit;
            lastRiskZero = limit == Currency();
        } else if (level == 'C' && lastRiskZero) {
            total = total + limit;
        }
    }
    return total;
}

void BeginChinaSectionRead(const QString& procedure, qint16 location) {
    SP_Begin(procedure);
    SP_AddParam(gstrPolicyNo);
    SP_AddParam(qint32(glCertNo));
    SP_AddParam(gstrRenewalCertNo);
    SP_AddParam(qint32(glEndorNo));
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(gstrRefNo);
    SP_AddParam(gstrWipIterNo);
    SP_AddParam(qint32(location));
    SP_AddParam(qint32(qint16(gGridRow.SectNo)));
    SP_AddParam(gstrAppMode == u"QS" ? QStringLiteral("Y") : QStringLiteral("N"));
}

bool RunChinaSaveStep(const QString& command) {
    QVector<QStringList> rows;
    if (!RunSaveStep(command, &rows)) return false;
    // An empty answer counts as not saved too. Nothing is rolled back here, so the caller has to
    // act on false.
    if (!rows.isEmpty() && rows.first().value(0).trimmed() == u"1") return true;
    forms::MsgBox(GetMessageText(kMsgNotSaved), forms::vbExclamation);
    return false;
}

int CheckFireBrigadeRespTime(QLineEdit* box) {
    const QString text = box->text().trimmed();
    if (text.isEmpty()) return 1;
    const QString marker = text.right(2).toUpper();
    QTime time;
    if (marker == u"AM" || marker == u"PM") {
        // "2:30pm" becomes "2:30 PM" and fits the first format, "2pm" the last. "14:30" has no
        // marker, so the time stays invalid and is refused.
        const QString spaced = text.left(text.size() - 2).trimmed() + u' ' + marker;
        for (const char* format : {"h:mm AP", "h:mm:ss AP", "h AP"}) {
            time = QTime::fromString(spaced, QLatin1String(format));
            if (time.isValid()) break;
        }
    }
    if (!time.isValid()) {
        forms::MsgBox(GetMessageText(kMsgBadResponseTime), forms::vbCritical, gstrAppTitle);
        box->setFocus();
        box->selectAll();
        return 0;
    }
    box->setText(winapi::FormatMediumTime(time));
    return 1;
}

bool txtFireBrigadeRespTime_LostFocus_Before() { return true; }
bool txtFireBrigadeRespTime_LostFocus_After() { return true; }

}  // namespace koru
