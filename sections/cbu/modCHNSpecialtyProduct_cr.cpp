/*
 * Loads, checks and stores the specialty products record of one section. The load takes the
 * worksheet row from gGridRow, fills the drop-downs, presets the nature of business from the
 * product type and lets a stored record replace that preset. OK turns the choices back into codes
 * through the same pair lists, marks the row for rating, sends the record and closes the screen
 * only once the server has taken it.
 */
#include "sections/cbu/modCHNSpecialtyProduct_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/dialogs/frmValid.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "sections/cbu/frmCHNSpecialtyProd.h"
#include "worksheet/gridstore.h"

namespace koru::modCHNSpecialtyProduct_cr {

namespace {

constexpr qint32 kModCHNSpecialtyProductMsgCancel = 1752;
constexpr qint32 kMsgNoNatureOfBusiness = 12154;
constexpr qint32 kMsgNoLimitOfLiability = 12156;
constexpr qint32 kMsgSaved = 12179;
constexpr qint32 kModCHNSpecialtyProductYellow = 0x00FFFF;
// The product type whose nature of business presets a new section.
const QString kSpecialtyProductType = QStringLiteral("08");

using F = frmCHNSpecialtyProd;

QString number(qint64 n) { return QString::number(n); }

// The code of the drop-down's choice, or empty text while it has none.
QString chosenCode(const QComboBox* combo, const RefTabPairs& pairs) {
    // There is no pair while nothing is chosen, which OK allows for exposure and primary excess.
    const clsCHNReftab* pair = ChosenRefTab(combo, pairs);
    return pair ? pair->dataElementCode : QString();
}

// The nature of business of the product's type: the last row that has one.
QString presetNatureOfBusiness() {
    QString preset;
    const QString command = QStringLiteral("EXEC CL_CHN_SELECT_CASPRODTYPE ") + SqlText(gstrRefNo) + QStringLiteral(", ") +
                            SqlText(gstrWipIterNo) + QStringLiteral(", ") + SqlText(kSpecialtyProductType);
    // A command that fails or brings no result set leaves the preset empty; the load goes on
    // without one.
    if (ExecuteSQLCommand(command) != 1 || SqlResults(giDBConn) != dbclient::SUCCEED) return preset;
    // Blank codes are passed over and a later code replaces an earlier one: rows "A", "", "B" give
    // "B", and "A", "" give "A". FAIL has to end the loop too, or a broken read might never reach
    // NO_MORE_ROWS.
    for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL; rc = SqlNextRow(giDBConn))
        if (const QString code = TrimBlanks(SqlData(giDBConn, 2)); !code.isEmpty()) preset = code;
    return preset;
}

// The section's stored record (columns 1 to 5), from the issued copy in enquiry; empty when there
// is none or its limit of liability is empty.
QStringList storedRecord(const F& s) {
    // Both commands end with location and section number; before these, the issued copy is keyed
    // by policy, certificate and endorsement, the one in work by reference and iteration.
    const QString place = number(s.mRow.LocNo) + QStringLiteral(", ") + number(s.mRow.SectNo);
    const QString command =
        gstrAppMode == u"QS"
            ? QStringLiteral("execute CL_CHN_TPSPCLSECT_ENQ ") + SqlText(gstrPolicyIssOffCd) + QStringLiteral(", ") +
                  SqlText(gstrPolicyNo) + QStringLiteral(", ") + number(glCertNo) + QStringLiteral(", ") +
                  SqlText(gstrRenewalCertNo) + QStringLiteral(", ") + number(glEndorNo) + QStringLiteral(", ") + place
            : QStringLiteral("execute CL_CHN_TPSPCLSECT_PRS ") + SqlText(gstrRefNo) + QStringLiteral(", ") +
                  SqlText(gstrWipIterNo) + QStringLiteral(", ") + place;
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows) || rows.isEmpty()) return {};
    QStringList record;
    // value() gives empty text for a missing column, so the list has five entries even for a short
    // row, and the load can index it from 0 to 4 without a check.
    for (int c = 0; c < 5; ++c) record << TrimBlanks(rows.first().value(c));
    // The limit of liability is a choice OK insists on. A row without it counts as no record, and
    // the load then keeps the product type's preset.
    return record.value(1).isEmpty() ? QStringList() : record;
}

}  // namespace

bool ViewOnly() {
    // The first letter decides, so QS and XS are both view-only; a mode starting with E is so only
    // for endorsement types 80 and 81.
    const QString type = gstrAppMode.left(1).toUpper();
    return type == u"Q" || type == u"X" || (type == u"E" && (gstrEndtTypeCd == u"81" || gstrEndtTypeCd == u"80"));
}

bool CancelConfirmed() {
    // Modes are compared whole here, and the set is not ViewOnly's: PS leaves at once although OK
    // stays enabled in it.
    if (gstrAppMode == u"QS" || gstrAppMode == u"XS" || gstrAppMode == u"PS") return true;
    if (forms::MsgBox(GetMessageText(kModCHNSpecialtyProductMsgCancel), forms::vbQuestion | forms::vbYesNo) == forms::vbYes) return true;
    forms::setMousePointer(forms::vbDefault);
    return false;
}

bool Form_Load_Core(F& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // The screen keeps its own copy, so OK stores and marks the section it was opened for even if
    // gGridRow has changed by then. It must be set before storedRecord, which builds its key from
    // it.
    s.mRow = gGridRow;
    for (RefTabPairs* pairs : {&s.colNatureOfBusiness, &s.colLimitOfLiability, &s.colExposure, &s.colPrimaryExcess})
        pairs->clear();
    // The lists come before any selection, because a stored code can be shown only once its
    // drop-down and pairs are filled.
    s.LoadNatureOfBusiness();
    s.LoadLimitOfLiability();
    s.LoadExposure();
    s.LoadPrimaryExcess();
    s.mstrCurrentNatureofBusiness.clear();
    s.mstrCurrentLimitOfLiability.clear();
    s.mstrCurrentExposure.clear();
    s.mstrCurrentPrimaryExcess.clear();
    s.mstrCurrentNoOfEmployees = QStringLiteral("0");
    s.mstrCurrentNatureofBusiness = presetNatureOfBusiness();
    SelectRefTabCode(s.cmbNatureOfBusiness, s.colNatureOfBusiness, s.mstrCurrentNatureofBusiness);
    // Clears what the preset's command may have left on the connection, for instance after a read
    // that stopped early, before the next command is sent.
    SQL_FlushResults(giDBConn);
    // A stored record replaces the preset, even where its own nature of business is empty. Without
    // one, the other three drop-downs get no selection here.
    if (const QStringList record = storedRecord(s); !record.isEmpty()) {
        s.mstrCurrentNatureofBusiness = record[0];
        s.mstrCurrentLimitOfLiability = record[1];
        s.mstrCurrentExposure = record[2];
        s.mstrCurrentPrimaryExcess = record[3];
        s.mstrCurrentNoOfEmployees = record[4];
        SelectRefTabCode(s.cmbNatureOfBusiness, s.colNatureOfBusiness, s.mstrCurrentNatureofBusiness);
        SelectRefTabCode(s.cmbLimitOfLiability, s.colLimitOfLiability, s.mstrCurrentLimitOfLiability);
        SelectRefTabCode(s.cmbExposure, s.colExposure, s.mstrCurrentExposure);
        SelectRefTabCode(s.cmbPrimaryExcess, s.colPrimaryExcess, s.mstrCurrentPrimaryExcess);
        s.txtNoOfEmployees->setText(s.mstrCurrentNoOfEmployees);
    }
    forms::setBackColor(s.cmbNatureOfBusiness, kModCHNSpecialtyProductYellow);
    forms::setBackColor(s.cmbLimitOfLiability, kModCHNSpecialtyProductYellow);
    if (ViewOnly()) {
        SetFormReadOnly(&s);
        s.cmdOK->setEnabled(false);
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

// Here and in the next three, the drop-down and its pairs are filled together from one reference
// list; chosenCode relies on the two matching when it turns a choice back into a code.
bool LoadNatureOfBusiness_Core(F& s) {
    FillRefTabPairs(QStringLiteral("NATURE-OF-BUSINESS-CODE"), s.cmbNatureOfBusiness, s.colNatureOfBusiness);
    return false;
}
bool LoadLimitOfLiability_Core(F& s) {
    FillRefTabPairs(QStringLiteral("VUKE-LIABILITY-LIMIT-CODE"), s.cmbLimitOfLiability, s.colLimitOfLiability);
    return false;
}
bool LoadExposure_Core(F& s) {
    FillRefTabPairs(QStringLiteral("EXPOSURE-TYPE-CODE"), s.cmbExposure, s.colExposure);
    return false;
}
bool LoadPrimaryExcess_Core(F& s) {
    FillRefTabPairs(QStringLiteral("PRIMARY-EXCESS-CODE"), s.cmbPrimaryExcess, s.colPrimaryExcess);
    return false;
}

bool cmdOK_Click_Core(F& s) {
    const QString exposure = chosenCode(s.cmbExposure, s.colExposure);
    const QString primaryExcess = chosenCode(s.cmbPrimaryExcess, s.colPrimaryExcess);
    WriteTraceLine(s.windowTitle());
    ClearValidationList();
    // Both required choices are checked before anything is shown, so the user sees all findings at
    // once. Exposure, primary excess and the number of employees are not checked.
    if (s.cmbNatureOfBusiness->currentIndex() < 0) AddValidationMessage(GetMessageText(kMsgNoNatureOfBusiness));
    if (s.cmbLimitOfLiability->currentIndex() < 0) AddValidationMessage(GetMessageText(kMsgNoLimitOfLiability));
    if (LoadValidForm()->lstValid->count() > 0) {
        // The findings must be put right first, so the list appears without its save button.
        // Returning true ends the event normally with the screen still open and nothing sent.
        LoadValidForm()->cmdSave->setVisible(false);
        ShowValidationList();
        return true;
    }
    // Marking comes before the store: if it fails, the throw stops OK with no record sent. In the
    // other order a record could be stored while its section was not marked for rating.
    if (const qint16 code = GridMarkRiskChanged(s.mRow.Row); code != 0)
        throw RuntimeError(code, QStringLiteral("The section could not be marked for rating."));
    // The arguments are positional, so moving or inserting one shifts the meaning of those after
    // it. An exposure or primary excess without a choice is sent as the literal '' to hold its
    // place.
    const QStringList args{SqlText(gstrRefNo),
                           SqlText(gstrWipIterNo),
                           SqlText(gstrPolicyIssOffCd),
                           SqlText(gstrPolicyNo),
                           number(glCertNo),
                           SqlText(gstrRenewalCertNo),
                           number(glEndorNo),
                           number(s.mRow.LocNo),
                           number(s.mRow.SectNo),
                           SqlText(chosenCode(s.cmbNatureOfBusiness, s.colNatureOfBusiness)),
                           SqlText(chosenCode(s.cmbLimitOfLiability, s.colLimitOfLiability)),
                           exposure.isEmpty() ? QStringLiteral("''") : SqlText(exposure),
                           primaryExcess.isEmpty() ? QStringLiteral("''") : SqlText(primaryExcess),
                           SQL_FormatValue(s.txtNoOfEmployees->text(), 2),
                           SqlText(QStringLiteral("N")),
                           SqlText(gstrSrcSysID),
                           SqlText(gstrLoginID)};
    // Saved is said only of a record the server took; a refusal, shown by the command layer, keeps
    // the screen open with the user's choices.
    if (!SendCommandAccepted(QStringLiteral("execute CL_CHN_TPSPCLSECT_PRI ") + args.join(QStringLiteral(", "))))
        return false;
    forms::MsgBox(GetMessageText(kMsgSaved), forms::vbInformation, gstrDBAppName);
    forms::Unload(&s);
    return true;
}

// Returns true even when the user decides to stay, since that is an answer and not a failed event.
bool cmdCancel_Click_Core(F& s) {
    WriteTraceLine(s.windowTitle());
    if (CancelConfirmed()) forms::Unload(&s);
    return true;
}

}  // namespace koru::modCHNSpecialtyProduct_cr
