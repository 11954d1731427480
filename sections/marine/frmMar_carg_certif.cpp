/*
 * Shows, edits and writes one cargo certificate's shipment. Loading fills the boxes from the
 * general information or the client record, then lays the stored record over them; a combo with a
 * stored code gets only that entry, and its whole list is read when it is dropped down. OK builds
 * one 41-value command from the boxes, and the screen closes only if the server accepts it. Modes
 * starting with N or R may change the record, Q reads the issued one, and other modes read the WIP
 * record without changing it.
 */
#include "sections/marine/frmMar_carg_certif.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/dates.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "worksheet/gridrow.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace koru {

namespace {

const char kDescript[] = "Por favor mantanga su descripción menos de 250 caracteres de largo";

// A box of the general-information screen, when it is loaded.
QString ginfoText(const char* box) {
    // A screen that is not loaded and a box that is not found both give an empty string, so
    // callers need no check of their own.
    QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    auto* edit = ginfo ? ginfo->findChild<QLineEdit*>(QLatin1String(box)) : nullptr;
    return edit ? edit->text() : QString();
}

// The insured as the general information holds it, else as the client record does.
QString insuredName() {
    if (forms::loadedScreen(QStringLiteral("frmGInfoML"))) return ginfoText("txtInsuredName").trimmed();
    return (gClientRecord.FirstName.trimmed() + u' ' + gClientRecord.LastName.trimmed()).trimmed();
}
QString insuredRut() {
    if (forms::loadedScreen(QStringLiteral("frmGInfoML"))) return ginfoText("txtRUTNo").trimmed();
    return gClientRecord.RUTNo.str();
}

QString dateOf(const QLineEdit* box) { return IsDateBlank(box->text()) ? QString() : box->text(); }

}  // namespace

frmMar_carg_certif::frmMar_carg_certif(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    forms::markLoaded(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    const std::pair<forms::DropDownCombo*, const char*> lists[] = {
        {cboFrom, "MARINE-ROUTE-CODE"}, {cboTo, "MARINE-ROUTE-CODE"},    {cboRoute, "MARINE-ROUTE-CODE"},
        {cboClass, "CLASS"},            {cboPacking, "MARINE-PACKAGE-TYPE"}, {cboMeansofTrans, "MARINE-METHOD-OF-TRANSPORT"}};
    for (const auto& [combo, name] : lists) {
        const QString listName = QString::fromLatin1(name);
        // The lambda outlives this loop, so it keeps its own copies of the combo pointer and the
        // list name.
        connect(combo, &forms::DropDownCombo::DropDown, this, [this, c = combo, listName] { ComboDropDown(c, listName); });
        ShowCodesAligned(combo);
    }
    // The screen sees every key first, and each date box's leaving.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    Form_Load();
}

// An empty mode gives an empty first letter and so counts as not editable; the letter's case does
// not matter.
bool frmMar_carg_certif::Editable() {
    const QString first = gstrAppMode.left(1).toUpper();
    return (first == u"N" || first == u"R") && !gbConvertDispCur;
}

void frmMar_carg_certif::Form_Load() {
    forms::HourglassPointer hourglass;
    WriteTraceLine(windowTitle());
    TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    lblDescript->setText(QString::fromUtf8(kDescript));
    txtInsured->setText(insuredName());
    txtInsuredRut->setText(insuredRut());
    txtInsured->setEnabled(false);
    txtInsuredRut->setEnabled(false);
    // The policy's dates come from the general information alone and stay locked. Sail and arrival
    // dates merely start from them: the stored record's own dates replace them below.
    txtEffDate->setText(ginfoText("txtInceptDt"));
    txtSailDate->setText(ginfoText("txtInceptDt"));
    txtExpDate->setText(ginfoText("txtExpDt"));
    txtArrvDate->setText(ginfoText("txtExpDt"));
    txtEffDate->setEnabled(false);
    txtExpDate->setEnabled(false);
    // No key press brings OK back in this state, because Editable() is false as long as a display
    // currency is shown.
    if (gbConvertDispCur) cmdOK->setEnabled(false);
    const bool enquiry = gstrAppMode.left(1).toUpper() == u"Q";
    lblTransferDate->setVisible(enquiry);
    txtTransferDate->setVisible(enquiry);
    // An enquiry finds the issued record by policy, certificate and endorsement; otherwise the WIP
    // record is found by reference, iteration, location and section. Both results are read with
    // the same column numbers below, column 28 in an enquiry only.
    const QString read =
        enquiry ? "exec cl_chl_enq_tcertificate_prs " + SqlText(gstrPolicyIssOffCd) + "," + SqlText(gstrPolicyNo) + "," +
                      SqlNumber(glCertNo) + "," + SqlText(gstrRenewalCertNo) + "," + SqlNumber(glEndorNo) + "," +
                      SqlNumber(gGridRow.SectNo) + ", 0"
                : "exec cl_chl_selectrec_tcertificate " + SqlText(gstrPolicyIssOffCd) + "," + SqlText(gstrRefNo) + "," +
                      SqlText(gstrWipIterNo) + "," + SqlNumber(gGridRow.LocNo) + ", " + SqlNumber(gGridRow.SectNo) + ", 0";
    QVector<QStringList> rows;
    // Six empty codes stand ready so that the combos below can be filled even when no row was
    // read; each then lists its whole code list with nothing chosen.
    QStringList codes(6);
    if (ReadCommandRows(read, &rows))
        for (const QStringList& r : rows) {  // the last row wins
            // Up to column 19, column n of the row matches position n + 13 of the write: packing,
            // for example, is column 10 here and position 23 there. The texts in columns 20 and 21
            // are written at positions 40 and 41 instead. value() gives an empty string for a
            // column the row lacks.
            codes = {r.value(0).trimmed(), r.value(1).trimmed(), r.value(3).trimmed(),
                     r.value(4).trimmed(), r.value(10).trimmed(), r.value(11).trimmed()};
            txtInFavor->setText(r.value(5).trimmed());
            txtBL->setText(r.value(8).trimmed());
            ShowServerDate(txtBLDate, r.value(9));
            txtReference->setText(r.value(13).trimmed());
            txtProvisional->setText(r.value(14).trimmed());
            ShowServerDate(txtSailDate, r.value(16));
            ShowServerDate(txtArrvDate, r.value(17));
            txtReg->setText(r.value(18).trimmed());
            ShowServerDate(txtRegDate, r.value(19));
            txtMercDesc->setPlainText(r.value(20).trimmed());
            txtPartCond->setPlainText(r.value(21).trimmed());
            if (enquiry) ShowServerDate(txtTransferDate, r.value(28));
        }
    ReadComboText(cboFrom, QStringLiteral("MARINE-ROUTE-CODE"), codes[0]);
    ReadComboText(cboTo, QStringLiteral("MARINE-ROUTE-CODE"), codes[1]);
    ReadComboText(cboMeansofTrans, QStringLiteral("MARINE-METHOD-OF-TRANSPORT"), codes[2]);
    ReadComboText(cboClass, QStringLiteral("CLASS"), codes[3]);
    ReadComboText(cboPacking, QStringLiteral("MARINE-PACKAGE-TYPE"), codes[4]);
    ReadComboText(cboRoute, QStringLiteral("MARINE-ROUTE-CODE"), codes[5]);
    SQL_FlushResults(giDBConn);
    adjustSize();
    CenterForm(this);
    ApplyViewOnlyRule();
}

void frmMar_carg_certif::ReadComboText(QComboBox* combo, const QString& listName, const QString& code) {
    combo->clear();
    LoadRefTableCombo(listName, combo, kEntryWidth, code);
    // A blank code lists the whole list with nothing chosen, even a list of one entry.
    forms::setListIndex(combo, !code.trimmed().isEmpty() && combo->count() == 1 ? 0 : -1);
}

void frmMar_carg_certif::ComboDropDown(QComboBox* combo, const QString& listName) {
    // More than one entry means the whole list is already there, so it is not read again and the
    // choice stays untouched.
    if (combo->count() > 1) return;
    // The whole list drops down with the stored entry still chosen.
    const QString chosen = ListEntryCode(forms::ListText(combo), kEntryWidth);
    // The chosen code was taken first, since clearing the combo loses it; it is then looked up
    // again in the full list.
    combo->clear();
    LoadRefTableCombo(listName, combo, kEntryWidth, QString());
    forms::setListIndex(combo, chosen.isEmpty() ? -1 : FindListIndexByPaddedCode(combo, chosen, kEntryWidth));
}

// Outside new business and renewal the whole form becomes read-only. Cancel is switched on again
// afterwards: reject() works by clicking it, and click() does nothing on a disabled button, so
// Escape would otherwise stop working.
void frmMar_carg_certif::ApplyViewOnlyRule() {
    const QString first = gstrAppMode.left(1).toUpper();
    if (first == u"N" || first == u"R") return;
    SetFormReadOnly(this);
    cmdCancel->setEnabled(true);
    cmdCancel->setFocus();
    cmdOK->setEnabled(false);
}

void frmMar_carg_certif::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The screen is loaded before it is shown, so the rule is applied again with the mode in force
    // at each showing.
    ApplyViewOnlyRule();
}

bool frmMar_carg_certif::eventFilter(QObject* watched, QEvent* event) {
    // The screen sees every key first: a key pressed in it enables OK while it may be changed.
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // The window check leaves out keys pressed in a separate window, such as a combo's
        // drop-down list.
        if (w && w->window() == this && Editable()) cmdOK->setEnabled(true);
    }
    // Leaving a date box with no valid date (message 46) returns to it.
    if (event->type() == QEvent::FocusOut && watched != this) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && (box == txtSailDate || box == txtArrvDate || box == txtBLDate || box == txtRegDate) &&
            !box->isReadOnly() && !ValidateDateText(box->text()))
            box->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

QString frmMar_carg_certif::RecordWriteCommand() const {
    // The width must be the one the entries were loaded with, as it tells where the description
    // ends and the code begins.
    const auto code = [](const QComboBox* c) { return SqlText(ListEntryCode(forms::ListText(c), kEntryWidth)); };
    const QString blank = SqlText(QString());
    // Positions 13 to 41.
    const QStringList fields = {code(cboFrom),
                                code(cboTo),
                                blank,
                                code(cboMeansofTrans),
                                code(cboClass),
                                SqlText(txtInFavor->text().trimmed()),
                                SqlText(insuredName()),
                                SqlText(insuredRut()),
                                SqlText(txtBL->text()),
                                SqlText(dateOf(txtBLDate)),
                                code(cboPacking),
                                code(cboRoute),
                                blank,
                                SqlText(txtReference->text()),
                                SqlText(txtProvisional->text()),
                                blank,
                                SqlText(dateOf(txtSailDate)),
                                SqlText(dateOf(txtArrvDate)),
                                SqlText(txtReg->text()),
                                SqlText(dateOf(txtRegDate)),
                                blank,
                                blank,
                                blank,
                                blank,
                                blank,
                                SqlText(QStringLiteral("KX")),
                                SqlText(gstrEnsureUserID),
                                SqlText(txtMercDesc->toPlainText().left(kTextLength)),
                                SqlText(txtPartCond->toPlainText().left(kTextLength))};
    // Twelve key values open the list; with the 29 fields above they make the 41 that the write
    // takes.
    return "exec cl_chl_tcertificatew_priu" + SqlText(gstrRefNo) + "," + SqlText(gstrWipIterNo) + "," +
           SqlText(gstrPolicyIssOffCd) + "," + SqlText(gstrPolicyNo) + "," + SqlNumber(glCertNo) + "," +
           SqlText(gstrRenewalCertNo) + "," + SqlNumber(glEndorNo) + "," + SqlText(gstrRightsRefGroup) + "," +
           SqlNumber(gGridRow.LocNo) + ", " + SqlNumber(gGridRow.SectNo) + ", " + SqlNumber(0) + ", " + SqlText(gstrAppMode) +
           "," + fields.join(u',');
}

void frmMar_carg_certif::cmdOK_Click() {
    if (!Editable()) return;
    bool saved = false;
    {
        // The inner block ends the hourglass before a message box can open.
        forms::HourglassPointer hourglass;
        saved = SendCommandAccepted(RecordWriteCommand());
        SQL_FlushResults(giDBConn);
    }
    if (!saved) {
        // Nothing was written: the entries stay for another try.
        forms::MsgBox(QStringLiteral("Error Inserting in tcertificate_chl"), forms::vbOKOnly);
        return;
    }
    InvalidateRatingResults();
    forms::Unload(this);
}

// Closes without asking, so entries not saved with OK are dropped.
void frmMar_carg_certif::cmdCancel_Click() {
    forms::Unload(this);
}

}  // namespace koru
