/*
 * Shows, converts and stores the crime and fidelity line of the risk in gGridRow. Loading fills
 * the classification list, reads the stored row into the boxes and, when gbConvertDispCur is set,
 * replaces three amounts by converted ones. The gstrPrem globals carry columns that have no box
 * here from the read to the save, so they must belong to the same risk. OK sends the whole line in
 * one command, and only after the server accepts it does it mark the worksheet row, drop the
 * rating results and close.
 */
#include "sections/specialty/Crime_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/display_currency.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/edits.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "sections/specialty/frmCrimeFidelityDetail.h"
#include "sections/specialty/specialty_lines.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QVector>

namespace koru::Crime_cr {

namespace {

const QString kClassificationList = QStringLiteral("CRIME_CLASSIFICATION");
// Must equal the number of boxes convertedBoxes returns, since the conversion indexes that list up
// to this count.
constexpr int kConvertedBoxes = 3;

QString key(const QString& v) { return QuotedText(v); }
QString number(qint64 v) { return QString::number(v); }

// A column as the screen shows it: "NULL" and blanks are nothing; a number in the fixed form.
QString columnText(const QStringList& row, int column, bool numeric) {
    // Columns are counted from 1, so column 1 is index 0; a column past the end of the row reads
    // as empty.
    const QString v = TrimBlanks(row.value(column - 1));
    if (v.isEmpty() || v == u"NULL") return QString();
    return numeric ? NormalizeNumberText(v) : v;
}

// The read and save commands take the section and risk from these two globals, not from gGridRow,
// so this has to run before either command is built.
void takeRowNumbers() {
    gstrSectNo = number(gGridRow.SectNo);
    gstrRiskNo = number(gGridRow.RiskNo);
}

// Section and risk numbers go in unquoted, as takeRowNumbers wrote them. Display_data reads the
// columns by position, so both procedures must return the same order.
QString readCommand() {
    if (SpecialtyLineEnquiry())
        return "exec cl_cr_enq_tflcrime_prs " + key(gstrPolicyIssOffCd) + "," + key(gstrPolicyNo) + "," +
               number(glCertNo) + "," + key(gstrRenewalCertNo) + "," + number(glEndorNo) + "," + gstrSectNo + "," +
               gstrRiskNo;
    return "exec cl_cr_tflcrimw_prs " + key(gstrRefNo) + "," + key(gstrWipIterNo) + ", " + gstrSectNo + ", " +
           gstrRiskNo;
}

QString saveCommand(const frmCrimeFidelityDetail& s) {
    const auto text = [](const QString& v) { return SQL_FormatValue(v, 1); };
    const auto whole = [](const QString& v) { return SQL_FormatValue(v, 2); };
    const auto amount = [](const QString& v) { return SQL_FormatValue(v, 3); };
    // The procedure takes these 25 values by position. The mstrLocnCharge flag is the 16th and the
    // txtLocnCharge amount the 19th: they are different values.
    const QStringList values{
        key(gstrRefNo),          key(gstrWipIterNo),       key(gstrPolicyIssOffCd),  key(gstrPolicyNo),
        number(glCertNo),        key(gstrRenewalCertNo),   number(glEndorNo),        whole(gstrSectNo),
        whole(gstrRiskNo),       text(gstrAppMode),        text(gstrEnsureUserID),   text(gstrSrcSysID),
        QStringLiteral("'S',"),  text(s.txtCode->text()),  amount(s.txtRate->text()), text(s.mstrLocnCharge),
        whole(s.txtEmployee->text()), amount(s.txtClass->text()), amount(s.txtLocnCharge->text()),
        amount(s.txtJudgement->text()), text(gstrPremClassCd), amount(gstrPremRate), amount(gstrPremStockValue),
        amount(gstrPremRateFactor), amount(s.txtDeduct->text())};
    QString command = QStringLiteral("exec cl_cr_tflcrimw_pri ");
    for (int i = 0; i < values.size(); ++i) {
        command += values[i];
        // Counts parameters from 1 to choose the separator that follows: after the 11th a bare
        // comma, after the 12th a comma and a blank, after the 13th nothing more. A value inserted
        // in the list shifts these numbers, and they must be moved with it.
        const int param = i + 1;
        if (param == values.size()) break;
        if (param == 13) continue;  // carries its own comma
        command += param == 11 || param == 19 ? QStringLiteral(",")
                   : param == 12              ? QStringLiteral(", ")
                                              : QStringLiteral(" , ");
    }
    return command;
}

// The order ties each converted amount to its box: index 0 is the rate, 1 the judgement, 2 the
// deductible box.
std::vector<forms::AmountEdit*> convertedBoxes(frmCrimeFidelityDetail& s) {
    return {s.txtRate, s.txtJudgement, s.txtDeduct};
}

}  // namespace

bool frmCrimeFidelityDetail_Form_Load_Core(frmCrimeFidelityDetail& s) {
    RunGridRoutine(QStringLiteral("frmCrime1:Form_Load"), false, false, [&s] {
        WriteTraceLine(s.windowTitle());
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
        s.adjustSize();
        CenterForm(&s);
        // Stands as the flag when no row is stored and the box is never clicked.
        s.mstrLocnCharge = QStringLiteral("0");
        // The list has to be filled before Display_data, which selects the stored code in it.
        s.PopulateLists();
        s.Display_data();
        forms::setMousePointer(forms::vbDefault);
        // Runs last because it converts the amounts Display_data has put in the boxes.
        if (gbConvertDispCur) s.SubCrimeXQ5Conv();
        return true;
    });
    return true;
}

bool frmCrimeFidelityDetail_PopulateLists_Core(frmCrimeFidelityDetail& s) {
    FillRefTableList(kClassificationList, s.cmbClassDesc, kSpecialtyLineListWidth, QStringLiteral("Y"));
    ShowCodesAligned(s.cmbClassDesc);
    return true;
}

bool frmCrimeFidelityDetail_Display_data_Core(frmCrimeFidelityDetail& s) {
    RunGridRoutine(QStringLiteral("frmCrime1:Display_data"), false, false, [&s] {
        takeRowNumbers();
        // Cleared before the read, so that a risk without a stored row does not get saved with the
        // values of the risk shown before it.
        for (QString* premises : {&gstrPremClassCd, &gstrPremRate, &gstrPremStockValue, &gstrPremRateFactor})
            premises->clear();
        QVector<QStringList> rows;
        if (ReadCommandRows(readCommand(), &rows) && !rows.isEmpty()) {
            const QStringList& row = rows.first();
            const QString code = columnText(row, 1, false);
            SpecialtyLineSelectCode(s.cmbClassDesc, code);
            // Set after the selection, so txtCode holds the stored code even when the list has no
            // such entry.
            s.txtCode->setText(code);
            SpecialtyLineShowAmount(s.txtRate, columnText(row, 2, true));
            // Keeps one character of the flag; a blank or "NULL" column becomes "0".
            s.mstrLocnCharge = columnText(row, 3, false).left(1);
            if (s.mstrLocnCharge.isEmpty()) s.mstrLocnCharge = QStringLiteral("0");
            s.txtEmployee->setText(columnText(row, 4, true));
            SpecialtyLineShowAmount(s.txtClass, columnText(row, 5, true));
            SpecialtyLineShowAmount(s.txtLocnCharge, columnText(row, 6, true));
            SpecialtyLineShowAmount(s.txtJudgement, columnText(row, 7, true));
            gstrPremRate = columnText(row, 9, true);
            gstrPremStockValue = columnText(row, 10, true);
            gstrPremRateFactor = columnText(row, 11, true);
            SpecialtyLineShowAmount(s.txtDeduct, columnText(row, 12, true));
            gstrPremClassCd = columnText(row, 8, false);
            // Only "1" ticks the box; another flag shows it unticked.
            forms::setValue(s.chkLocnCharge, s.mstrLocnCharge == u"1" ? 1 : 0);
        }
        if (SpecialtyLineViewOnly()) {
            // Makes the whole form read-only, so the buttons are enabled again afterwards: a
            // viewer still needs them to leave and to open the premises screen.
            SetFormReadOnly(&s);
            s.cmdCancel->setEnabled(true);
            s.cmdOK->setEnabled(true);
            s.cmdSection2->setEnabled(true);
        }
        // Disabled in each mode, since the code is changed only by choosing from the list.
        s.txtCode->setEnabled(false);
        return true;
    });
    return true;
}

bool frmCrimeFidelityDetail_cmbClassDesc_Click_Core(frmCrimeFidelityDetail& s) {
    // The save takes the code from txtCode, not from the list, so each choice has to be copied
    // there.
    s.txtCode->setText(SpecialtyLineChosenCode(s.cmbClassDesc));
    return true;
}

bool frmCrimeFidelityDetail_chkLocnCharge_Click_Core(frmCrimeFidelityDetail& s) {
    // The save sends this flag, not the state of the check box.
    s.mstrLocnCharge = forms::Value(s.chkLocnCharge) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    return true;
}

bool frmCrimeFidelityDetail_cmdSection2_Click_Core(frmCrimeFidelityDetail&) {
    if (QWidget* premises = LoadScreen(QStringLiteral("frmCrimePremisesDetail"))) forms::ShowModal(premises);
    return true;
}

bool frmCrimeFidelityDetail_cmdOK_Click_Core(frmCrimeFidelityDetail& s) {
    const QString routine = QStringLiteral("frmCrime1:cmdOk_Click");
    RunGridRoutine(routine, false, false, [&] {
        // In view-only mode OK just closes: no command is sent and no row is marked.
        if (SpecialtyLineViewOnly()) {
            forms::Unload(&s);
            return true;
        }
        takeRowNumbers();
        {
            // The inner block ends the hourglass before the worksheet is marked and before an
            // error there is reported.
            forms::HourglassPointer hourglass;
            // Refused, the server has said why: nothing is stored, the row is not marked, the
            // screen stays for the user to mend.
            if (!SendCommandAccepted(saveCommand(s))) return false;
        }
        // The second mark is tried only when the first succeeded. A failure of either is reported
        // and keeps the screen open, although the line has been stored by then.
        qint16 code = GridMarkRiskChanged(gGridRow.Row);
        if (code == kGridOk) code = GridMarkRowDirty(gGridRow.Row);
        if (code != kGridOk) {
            ReportInternalError(routine, code);
            return false;
        }
        // Earlier rating results were worked out from the line as it was before this save.
        InvalidateRatingResults();
        if (QWidget* premises = forms::loadedScreen(QStringLiteral("frmCrimePremisesDetail"))) forms::Unload(premises);
        forms::Unload(&s);
        return true;
    });
    return true;
}

bool frmCrimeFidelityDetail_cmdCancel_Click_Core(frmCrimeFidelityDetail& s) {
    // Closes without a question and without sending anything; changed gstrPrem values stay in the
    // globals until the next Display_data clears them.
    forms::Unload(&s);
    return true;
}

// Reads all the boxes first and converts them in one call. If that fails, the message is shown and
// the boxes keep their amounts and stay as they were.
bool frmCrimeFidelityDetail_SubCrimeXQ5Conv_Core(frmCrimeFidelityDetail& s) {
    const std::vector<forms::AmountEdit*> boxes = convertedBoxes(s);
    s.mcurAmounts.assign(kConvertedBoxes, Currency());
    s.mcurConvAmounts.assign(kConvertedBoxes, Currency());
    for (int i = 0; i < kConvertedBoxes; ++i) s.mcurAmounts[size_t(i)] = ShownAmountOf(boxes[size_t(i)]->text());
    const qint32 rc = ConvertToDisplayCurrency(kConvertedBoxes, s.mcurAmounts, s.mcurConvAmounts);
    if (rc != 0) {
        forms::MsgBox(GetConversionReturnMessage(rc), forms::vbOKOnly);
        return true;
    }
    ShowDisplayCurrencyCaption(&s);
    for (int i = 0; i < kConvertedBoxes; ++i) {
        forms::AmountEdit* box = boxes[size_t(i)];
        // A blank box shows a plain "0" instead of a converted amount.
        if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
        else box->setValue(s.mcurConvAmounts[size_t(i)]);
        box->setEnabled(false);
    }
    // Converted amounts must not be stored as if they were the original ones, so OK is turned off.
    // This has to follow Display_data, which enables the button for view-only users.
    s.cmdOK->setEnabled(false);
    return true;
}

}  // namespace koru::Crime_cr
