#include "sections/marine/MarCarg_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/listdrag.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/marine/frmMar_carg.h"
#include "sections/marine/marine_record.h"
#include "worksheet/gridrow.h"

#include <QVector>

namespace koru::MarCarg_cr {

namespace {

constexpr qint32 kMsgSailDate = 1342;
constexpr qint32 kMsgToMissing = 392;
constexpr qint32 kMsgConveyanceMissing = 398;

// The combos with their widths in the order of the read's columns 1 to 6 (392 to 397 when empty).
struct CodeList {
    QComboBox* combo;
    qint16 width;
};
std::vector<CodeList> codeLists(frmMar_carg& s) {
    return {{s.cboTo, kCountryWidth},         {s.cboFrom, kCountryWidth},      {s.cboPeriod, kCodeListWidth},
            {s.cboValuation, kValuationWidth}, {s.cboRatetype, kCodeListWidth}, {s.cboCancellation, kCodeListWidth}};
}

QString chosenCode(const CodeList& l) { return ListEntryCode(forms::ListText(l.combo), l.width); }

// The codes of the highlighted conveyances in list order.
QStringList chosenConveyances(const frmMar_carg& s) {
    QStringList codes;
    for (int i = 0; i < forms::ListCount(s.LstConveyance); ++i)
        if (forms::Selected(s.LstConveyance, i)) codes << ListEntryCode(forms::List(s.LstConveyance, i), kConveyanceWidth);
    return codes;
}

}  // namespace

bool frmMar_carg_Form_Load_Core(frmMar_carg& s) {
    WriteTraceLine(s.windowTitle());
    forms::HourglassPointer hourglass;
    s.get_countrylist(s.cboTo);
    s.get_countrylist(s.cboFrom);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    FillRefTableList(QStringLiteral("CONVEYANCE-CODE"), s.LstConveyance, kConveyanceWidth, QStringLiteral("Y"));
    const std::pair<QComboBox*, const char*> lists[] = {{s.cboValuation, "VALUATION-LIST"},
                                                       {s.cboPeriod, "PERIOD-LIST"},
                                                       {s.cboRatetype, "RATE-TYPE-LIST"},
                                                       {s.cboCancellation, "CANCELLATION-LIST"}};
    for (const auto& [combo, name] : lists)
        FillRefTableList(QString::fromLatin1(name), combo, combo == s.cboValuation ? kValuationWidth : kCodeListWidth,
                         QStringLiteral("Y"));
    for (const CodeList& l : codeLists(s)) ShowCodesAligned(l.combo);
    s.adjustSize();
    CenterForm(&s);
    if (MarineViewOnly()) {
        SetFormReadOnly(&s);
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(true);
    }
    s.loadDefault();
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    return true;
}

bool frmMar_carg_get_countrylist_Core(frmMar_carg&, QComboBox* combo) {
    FillRefTableList(QStringLiteral("COUNTRY-CODE"), combo, kCountryWidth, QStringLiteral("Y"));
    return true;
}

bool frmMar_carg_loadDefault_Core(frmMar_carg& s) {
    QVector<QStringList> rows;
    if (ReadCommandRows(MarineRecordReadCommand(gGridRow, QStringLiteral("C")), &rows) && !rows.isEmpty()) {
        const QStringList& r = rows[0];
        const std::vector<CodeList> lists = codeLists(s);
        for (size_t i = 0; i < lists.size(); ++i)
            forms::setListIndex(lists[i].combo,
                                FindListIndexByPaddedCode(lists[i].combo, r.value(int(i)).trimmed(), lists[i].width));
        s.txtVessel->setText(r.value(6).trimmed());
        ShowServerDate(s.txtsaildate, r.value(7));
    }
    const QString voyages =
        MarinePermanentCopy()
            ? "EXECUTE CL_CR_TPMARCVY_ENQ_PRS " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrPolicyNo) + ", " +
                  SqlNumber(glCertNo) + ", " + SqlText(gstrRenewalCertNo) + ", " + SqlNumber(glEndorNo) + ", " +
                  SqlNumber(gGridRow.SectNo) + ", " + SqlNumber(gGridRow.RiskNo)
            : "EXECUTE CL_CR_TPMARCVYW_PRS " + SqlText(gstrPolicyIssOffCd) + ", " + SqlText(gstrRefNo) + ", " +
                  SqlText(gstrWipIterNo) + ", " + SqlNumber(gGridRow.SectNo) + ", " + SqlNumber(gGridRow.RiskNo);
    rows.clear();
    if (!ReadCommandRows(voyages, &rows)) return true;
    for (const QStringList& r : rows) {
        // A conveyance the list does not hold is not shown.
        const qint16 at = FindListIndexByPaddedCode(s.LstConveyance, r.value(0).trimmed(), kConveyanceWidth);
        if (at >= 0) forms::setSelected(s.LstConveyance, at, true);
    }
    return true;
}

qint16 frmMar_carg_check_valid_Core(frmMar_carg& s) {
    if (IsDateControlBlank(s.txtsaildate) || IsBlankDateMask(s.txtsaildate->text()) ||
        !ValidateDateControl(s.txtsaildate)) {
        s.txtsaildate->setFocus();
        forms::MsgBox(GetMessageText(kMsgSailDate), forms::vbOKOnly);
        return 0;
    }
    const std::vector<CodeList> lists = codeLists(s);
    QList<qint32> missing;
    for (size_t i = 0; i < lists.size(); ++i)
        if (chosenCode(lists[i]).isEmpty()) missing << kMsgToMissing + qint32(i);
    if (chosenConveyances(s).isEmpty()) missing << kMsgConveyanceMissing;
    if (missing.isEmpty()) return 1;
    ClearValidationList();
    for (qint32 n : missing) AddValidationMessage(GetMessageText(n));
    ShowValidationList();
    return 0;
}

bool frmMar_carg_Insert_Core(frmMar_carg& s) {
    const std::vector<CodeList> lists = codeLists(s);
    const QString record = MarineRecordWriteCommand(
        gGridRow, QStringLiteral("C"),
        {{14, SqlText(s.txtsaildate->text())}, {15, SqlText(chosenCode(lists[1]))}, {16, SqlText(chosenCode(lists[0]))},
         {20, SqlText(s.txtVessel->text())},   {31, SqlText(chosenCode(lists[2]))}, {32, SqlText(chosenCode(lists[3]))},
         {33, SqlText(chosenCode(lists[4]))},  {34, SqlText(chosenCode(lists[5]))}});
    const QString key = SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " + SqlText(gstrPolicyIssOffCd);
    QStringList steps{record, "EXECUTE CL_CR_TPMARCVYW_PRD " + key + ", " + SqlNumber(gGridRow.SectNo) + ", " +
                                  SqlNumber(gGridRow.RiskNo)};
    for (const QString& conveyance : chosenConveyances(s))
        steps << "EXECUTE CL_CR_TPMARCVYW_PRI " + key + ", " + SqlText(gstrPolicyNo) + ", " + SqlNumber(glCertNo) + ", " +
                     SqlText(gstrRenewalCertNo) + ", " + SqlNumber(glEndorNo) + ", " + SqlNumber(gGridRow.SectNo) + ", " +
                     SqlNumber(gGridRow.RiskNo) + ", " + SqlText(conveyance) + ", " + SqlText(gstrSrcSysID) + ", " +
                     SqlText(gstrEnsureUserID) + ", " + SqlText(QString());
    SaveTransaction unit;
    if (!unit.begun()) return false;
    for (const QString& step : steps)
        if (!RunSaveStep(step)) return false;
    if (!unit.commit()) return false;
    InvalidateRatingResults();
    return true;
}

bool frmMar_carg_cmdOK_Click_Core(frmMar_carg& s) {
    MarineDetailsOk(s, [&s] { return s.check_valid(); }, [&s] { return s.Insert(); },
                    QStringLiteral("frmMar_carg:cmdOK_Click"));
    return true;
}

bool frmMar_carg_cmdCancel_Click_Core(frmMar_carg& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::MarCarg_cr
