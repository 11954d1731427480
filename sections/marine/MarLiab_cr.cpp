/*
 * Lets the user pick a liability type and conditions for the marine record of the current grid row
 * and stores both codes under the letter "L". Loading fixes the list width, fills the two lists
 * and only then selects the stored codes. The same width later cuts the code back out of a chosen
 * text, so it must not change while the lists are filled. OK hands the check and the insert to
 * MarineDetailsOk as callbacks.
 */
#include "sections/marine/MarLiab_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/pointer.h"
#include "sections/marine/frmMar_Liab.h"
#include "sections/marine/marine_record.h"
#include "worksheet/gridrow.h"

#include <QVector>

namespace koru::MarLiab_cr {

namespace {

constexpr qint32 kMsgLiabilityTypeMissing = 399;
constexpr qint32 kMsgConditionsMissing = 400;

// The code of the chosen item: what follows the description padded to the width, trimmed.
QString marLiabChosenCode(const frmMar_Liab& s, const QWidget* list) {
    return ListEntryCode(forms::ListText(list), s.ListWidth);
}

}  // namespace

bool frmMar_Liab_Form_Load_Core(frmMar_Liab& s) {
    WriteTraceLine(s.windowTitle());
    forms::HourglassPointer hourglass;
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.adjustSize();
    CenterForm(&s);
    // Set before the lists are filled: filling, finding a stored code and reading a chosen one all
    // rely on this width.
    s.ListWidth = 80;
    s.Populate_Lists();
    if (MarineViewOnly()) {
        SetFormReadOnly(&s);
        // Both buttons are enabled after the form is made read-only, so a viewer can still leave
        // by either.
        s.cmdCancel->setEnabled(true);
        s.cmdOK->setEnabled(true);
    }
    s.loadDefault();
    // Comes after the view-only branch, which enables OK: with gbConvertDispCur set the button
    // ends disabled in both modes.
    if (gbConvertDispCur) s.cmdOK->setEnabled(false);
    return true;
}

bool frmMar_Liab_Populate_Lists_Core(frmMar_Liab& s) {
    FillRefTableList(QStringLiteral("LIABILITY-CODE"), s.cboLiability, s.ListWidth, QStringLiteral("Y"));
    FillRefTableList(QStringLiteral("CONDITION-CODE"), s.cboConditions, s.ListWidth, QStringLiteral("Y"));
    ShowCodesAligned(s.cboLiability);
    ShowCodesAligned(s.cboConditions);
    return true;
}

bool frmMar_Liab_loadDefault_Core(frmMar_Liab& s) {
    // Both choices are cleared first, so a failed read or a record not yet stored shows two lists
    // without a choice; neither counts as an error.
    forms::setListIndex(s.cboLiability, -1);
    forms::setListIndex(s.cboConditions, -1);
    QVector<QStringList> rows;
    if (!ReadCommandRows(MarineRecordReadCommand(gGridRow, QStringLiteral("L")), &rows) || rows.isEmpty()) return true;
    // A code the list does not hold leaves that list without a choice.
    forms::setListIndex(s.cboLiability, FindListIndexByPaddedCode(s.cboLiability, rows[0].value(0).trimmed(), s.ListWidth));
    forms::setListIndex(s.cboConditions,
                        FindListIndexByPaddedCode(s.cboConditions, rows[0].value(1).trimmed(), s.ListWidth));
    return true;
}

qint16 frmMar_Liab_check_valid_Core(frmMar_Liab& s) {
    // Both lists are read before deciding, so two missing choices are reported together in one
    // validation list.
    const bool liability = !marLiabChosenCode(s, s.cboLiability).isEmpty();
    const bool conditions = !marLiabChosenCode(s, s.cboConditions).isEmpty();
    if (liability && conditions) return 1;
    ClearValidationList();
    if (!liability) AddValidationMessage(GetMessageText(kMsgLiabilityTypeMissing));
    if (!conditions) AddValidationMessage(GetMessageText(kMsgConditionsMissing));
    ShowValidationList();
    return 0;
}

bool frmMar_Liab_Insert_Core(frmMar_Liab& s) {
    const QString command = MarineRecordWriteCommand(
        gGridRow, QStringLiteral("L"),
        {{35, SQL_FormatValue(marLiabChosenCode(s, s.cboLiability), 1)},
         {36, SQL_FormatValue(marLiabChosenCode(s, s.cboConditions), 1)},
         {40, SQL_FormatValue(gstrAppMode.trimmed(), 1)}});
    // A refused command leaves the rating results as they are; they are invalidated only once the
    // new codes are accepted.
    if (!SendCommandAccepted(command)) return false;
    InvalidateRatingResults();
    return true;
}

bool frmMar_Liab_cmdOK_Click_Core(frmMar_Liab& s) {
    MarineDetailsOk(s, [&s] { return s.check_valid(); }, [&s] { return s.Insert(); },
                    QStringLiteral("frmMar_Liab:cmdOK_Click"));
    return true;
}

bool frmMar_Liab_cmdCancel_Click_Core(frmMar_Liab& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::MarLiab_cr
