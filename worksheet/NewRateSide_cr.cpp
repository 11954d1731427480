/*
 * Carries out the commands around the rating: side screens, menu items, leaving the worksheet, the
 * indemnity period and the switch to a display currency. The row commands share one path: read the
 * row in hand into the shared gGridRow, open a modal screen, then read the row again and set the
 * buttons by it. While gbConvertDispCur is on, screens open without these steps and the worksheet
 * is not saved. cmdEndorse_Click, cmdPremSumm_Click and cmdCancel_Click can return false when the
 * server refuses the save, which leaves the user on the worksheet.
 */
#include "worksheet/NewRateSide_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/named.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "worksheet/NewRateConv_cr.h"
#include "worksheet/NewRateNext_cr.h"
#include "worksheet/NewRate_cr.h"
#include "worksheet/frmDispCur.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"
#include "worksheet/griddump.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"
#include "worksheet/quote.h"
#include "worksheet/ratingstate.h"
#include "worksheet/reins.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <cmath>
#include "worksheet/worksheet_constants.h"

namespace koru {

namespace NewRate_cr {

namespace {

constexpr qint32 kMsgNotOnThisRow = 12144;
constexpr qint32 kMsgIndemnityNotSaved = 20862;
constexpr qint32 kMsgGoBackUnsaved = 21220;
constexpr qint32 kGreyed = 0xC0C0C0;

// The hourglass for a whole command, gone on every way out.
struct Hourglass {
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore. Copying is
    // ruled out below because a second destructor would restore once too often.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// Overwrites gGridRow with the row in hand, which index -1 stands for. An error is raised, so code
// after this call can count on a row just read.
void fetchRow() {
    qint16 current = -1;
    if (const qint16 rc = GridGetRow(current, gGridRow); rc != 0) RaiseGridError(rc);
}

// Focus back on the worksheet and the row commands following the row in hand.
void backToRow(frmNewRate& s) {
    s.sprRating()->setFocus();
    fetchRow();
    s.UpdateButtons(gGridRow);
}

// False when the server refused the save (it has said why): the command stops, the edits stay.
bool saveUnlessEnquiry() {
    // An enquiry stores nothing and counts as saved, so the caller goes on.
    if (gstrAppMode == u"QS") return true;
    const qint16 rc = GridSave();
    // Tested before the general case, or a refusal would be raised as an error.
    if (rc == kGridSaveRefused) return false;
    if (rc != 0) RaiseGridError(rc);
    return true;
}

// A side screen of the row in hand: shown bare while a display currency is, else prepared for and
// followed by the row commands.
bool rowScreen(frmNewRate& s, const char* form, const std::function<void()>& before = {}) {
    if (gbConvertDispCur) {
        ShowModalScreen(QString::fromLatin1(form));
        return true;
    }
    // Read here for the screen and again in backToRow, because the screen may have changed the
    // row. The before step finds gGridRow already filled.
    fetchRow();
    if (before) before();
    ShowModalScreen(QString::fromLatin1(form));
    backToRow(s);
    return true;
}

// A Details screen opens only when it is not already in view.
bool detailsScreen(const char* form) {
    const QString name = QString::fromLatin1(form);
    if (QWidget* shown = forms::loadedScreen(name); shown && shown->isVisible()) return true;
    ShowModalScreen(name);
    return true;
}

// A failed read or an empty answer counts as another product type, so cmdDisSurch_Click then shows
// its message.
bool isCBUProductType() {
    SP_Begin(QStringLiteral("CL_CHN_GET_PRODUCT_TYPE"));
    SP_AddParam(gstrProductCd);
    SP_AddParam(gstrRefGroupCd);
    SP_AddParam(SpValue(qint32(ValInt32(gstrLanguageID))));
    QVector<QStringList> rows;
    if (!ReadProcedureRows(&rows) || rows.isEmpty()) return false;
    return rows.last().value(0).trimmed().toUpper() == u"CBU";
}

// Section 1 of a location that carries all five sections 1 to 5.
bool allFiveSections(const GridRow& section) {
    qint16 parent = section.Parent;
    GridRow location;
    if (GridGetRow(parent, location) != 0) return false;
    // A failed count comes back as -1 and so gives false as well.
    return CountPackageSections(location) == 5;
}

// Null when the general information is not loaded. ginfoButton passes that null on, so callers
// need to test only the button.
QWidget* ginfoScreen() { return gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName()); }

QPushButton* ginfoButton(QWidget* ginfo, const char* name) {
    return ginfo ? forms::NamedControl<QPushButton>(ginfo, QString::fromLatin1(name)) : nullptr;
}

// Every command of the general information usable again but its product Add and Delete, which
// keep the states they had when the worksheet opened.
void giveGInfoBack() {
    QWidget* ginfo = ginfoScreen();
    if (!ginfo) return;
    QPushButton* add = ginfoButton(ginfo, "cmdProdAdd");
    QPushButton* del = ginfoButton(ginfo, "cmdProdDel");
    for (QPushButton* b : ginfo->findChildren<QPushButton*>())
        if (b != add && b != del) b->setEnabled(true);
}

// Turns a worksheet opened in a display currency into a view: amounts are locked and Save, Rate
// and Reinsurance go off, while Next, the currency menus, premium summary, coinsurance and
// commission stay usable.
void lockLoadedConversion(frmNewRate& s) {
    SetRatingCaption(&s);
    ShowDisplayCurrencyCaption(&s);
    s.mnuChgCur->setEnabled(true);
    s.mnuSelCur->setEnabled(true);
    s.cmdOK->setEnabled(true);
    forms::Grid* grid = s.sprRating();
    // Without a line, or without the first converted column, there is no block to lock.
    if (grid->MaxRows() >= 1 && grid->MaxCols() >= kConvColumns[0])
        grid->LockBlock(1, kConvColumns[0], grid->MaxRows(), grid->MaxCols(), true);
    grid->setProtect(true);
    s.cmdSave->setEnabled(false);
    if (gstrAppMode == u"NS") {
        s.cmdAdd->setEnabled(false);
        s.cmdDelete->setEnabled(false);
        s.cmdCopyLoc->setEnabled(false);
    }
    EnableRateButton(QStringLiteral("cmdRate"), 4, false);
    EnableRateButton(QStringLiteral("cmdReins"), 6, false);
    EnableRateButton(QStringLiteral("cmdPremSumm"), 7, true);
    EnableRateButton(QStringLiteral("cmdCoinsurance"), 8, true);
    EnableRateButton(QStringLiteral("cmdCommission"), 2, true);
}

}  // namespace

bool cmdAddlInsu_Click(frmNewRate& s) {
    if (gbConvertDispCur) return rowScreen(s, "frmClientAdditionalInsuranceDetail");
    fetchRow();
    // Up only while this modal screen runs; the display-currency path above opens the same screen
    // without raising it.
    gbAddlInsuFromWorksheet = true;
    ShowModalScreen(QStringLiteral("frmClientAdditionalInsuranceDetail"));
    gbAddlInsuFromWorksheet = false;
    backToRow(s);
    return true;
}

bool cmdCoinsurance_Click(frmNewRate& s) {
    ShowModalScreen(QStringLiteral("frmCoInsureDetail"));
    if (gbConvertDispCur) return true;
    // The refresh may change the number of lines, so the active row is noted first and put back
    // only if it still exists. With row 8 noted and 6 lines left, no cell is set.
    const int active = s.sprRating()->ActiveRow();
    GridRefresh(0);
    if (active >= 1 && active <= s.sprRating()->MaxRows()) s.sprRating()->SetActiveCell(s.sprRating()->ActiveCol(), active);
    s.sprRating()->setFocus();
    return true;
}

bool cmdCommission_Click(frmNewRate& s) { return rowScreen(s, "frmProducerCommDetail"); }

bool cmdDisSurch_Click(frmNewRate& s) {
    if (gbConvertDispCur) return rowScreen(s, "frmDiscSurchgWarranty");
    fetchRow();
    // The product's section 1, whatever its object number on this location.
    const bool sectionOne = GridLevelLetter(gGridRow.Level) == 'S' && gGridRow.SectCd == 1;
    // The server is asked about the product only for a section 1 row, as the test stops early
    // otherwise. The screen needs all three: section 1, the product type and all five sections;
    // each other case gives the same message.
    if (sectionOne && isCBUProductType()) {
        if (allFiveSections(gGridRow)) ShowModalScreen(QStringLiteral("frmDiscSurchgWarranty"));
        else forms::MsgBox(GetMessageText(kMsgNotOnThisRow), forms::vbInformation);
    } else {
        forms::MsgBox(GetMessageText(kMsgNotOnThisRow), forms::vbInformation);
    }
    backToRow(s);
    return true;
}

bool cmdEndorse_Click(frmNewRate& s) {
    if (gbConvertDispCur) return rowScreen(s, "frmStdEndorsement");
    // The worksheet is stored before the endorsement screen opens; a refused save leaves that
    // screen unopened.
    if (!saveUnlessEnquiry()) return false;
    return rowScreen(s, "frmStdEndorsement");
}

bool cmdInflation_Click(frmNewRate& s) { return rowScreen(s, "frmInflationGuard"); }

bool cmdPremSumm_Click(frmNewRate& s) {
    if (gbConvertDispCur) return rowScreen(s, "frmPremiumSummary");
    {
        // The block ends before the screen opens, so the normal cursor is back while the user
        // works there.
        const Hourglass hourglass;
        if (!saveUnlessEnquiry()) return false;
    }
    gbPremSummFromButton = true;
    ShowModalScreen(QStringLiteral("frmPremiumSummary"));
    fetchRow();
    s.UpdateButtons(gGridRow);
    return true;
}

bool mnuDeductibleDetails_Click(frmNewRate&) { return detailsScreen("frmDeductDet"); }
bool mnuLiabilityDetails_Click(frmNewRate&) { return detailsScreen("frmLiabilityLimitDet"); }
bool mnuLiabilityLayers_Click(frmNewRate&) { return detailsScreen("frmLiabilityLimitLayers"); }

bool mnuLiabilityRatingDetails_Click(frmNewRate&) {
    if (!gbConvertDispCur) {
        qint16 current = -1;
        GridGetRow(current, gGridRow);  // the screen finds its row itself when there is none
    }
    ShowModalScreen(QStringLiteral("frmLiabRatingDet"));
    return true;
}

bool mnuFurtherDetails_Click(frmNewRate& s) {
    forms::Grid* grid = s.sprRating();
    const int line = grid->ActiveRow();
    int deepest = 0;
    // The last filled column wins: text in 3 and 4 but none in 5 gives 4, and the command then
    // acts as a double click on that cell. A line blank in all three does nothing.
    for (int col = 3; col <= 5; ++col)
        if (!grid->TextMatrix(line, col).isEmpty()) deepest = col;
    if (deepest == 0) return true;
    return sprRating_DblClick(s, deepest, line);
}

bool mnuIssueQuote_Click(frmNewRate& s) {
    if (gbConvertDispCur) return true;
    // A quote that was issued is recognised by a changed iteration number: from 1 to 2 the box is
    // set to 2, and with no change the screen stays as it is.
    const QString before = gstrWipIterNo;
    IssueQuote();
    if (gstrWipIterNo != before) {
        s.txtWIPIterationNo->setText(gstrWipIterNo);
        // The quote just issued has a history line to show, though the WIP started on iteration 1.
        s.mnuQuoteDetails->setEnabled(true);
    }
    return true;
}

bool mnuQuoteDetails_Click(frmNewRate&) {
    if (QWidget* quotes = LoadScreen(QStringLiteral("frmQuote"))) quotes->show();
    return true;
}

bool mnuSearch_Click(frmNewRate& s) {
    // The grid is handed over through this shared pointer, which is cleared once the modal screen
    // closes so that it cannot outlive the worksheet.
    gobjSearchGrid = s.sprRating();
    ShowModalScreen(QStringLiteral("frmSearch"));
    gobjSearchGrid = nullptr;
    return true;
}

bool mnuSelCur_Click(frmNewRate& s) {
    // The currency dialog may change these three globals, and a failed conversion has to put all
    // of them back.
    const bool wasConverted = gbConvertDispCur;
    const QString code = gstrDispCurCd, desc = gstrDispCurDesc;
    if (gstrAppMode == u"QS" || s.cmdOK->isEnabled()) {
        ShowModalScreen(QStringLiteral("frmDispCur"));
        if (gbConvertDispCur) {
            // The state before the dialog decides: from the policy currency the first routine
            // runs, from one display currency to another the second. The flag itself is true in
            // both cases by now.
            if (wasConverted) SubNewRateXQ5Conv2(s);
            else SubNewRateXQ5Conv(s);
            if (s.m_lConvRetCode != 0) {
                // The view stays as it was: the currency it shows and the mode with it.
                gbConvertDispCur = wasConverted;
                gstrDispCurCd = code;
                gstrDispCurDesc = desc;
            } else {
                SetRatingCaption(&s);
                if (gbConvertDispCur) ShowDisplayCurrencyCaption(&s);
                // Needed only on the first switch; a later change of currency finds the controls
                // already off.
                if (!wasConverted) DisableCtlsForConv(s);
            }
        }
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

// The order matters: product buttons and indemnity period, then the worksheet save, the
// reinsurance run and the unloading. When a refused save keeps the user here, the first two have
// already been done.
bool cmdCancel_Click(frmNewRate& s) {
    const Hourglass hourglass;
    QWidget* ginfo = ginfoScreen();
    if (QPushButton* add = ginfoButton(ginfo, "cmdProdAdd")) add->setEnabled(gbProdAddEnabled);
    if (QPushButton* del = ginfoButton(ginfo, "cmdProdDel")) del->setEnabled(gbProdDelEnabled);
    gbReloadClientData = false;
    if (s.m_bIndemnityPrd) SaveIndemnityPeriod(s.cmbIndemnityPrd);
    // Leaves without GridSave and ReinsMain, so amounts in a display currency are not stored as
    // the policy's own.
    if (gbConvertDispCur) {
        forms::setMousePointer(forms::vbDefault);
        forms::Unload(&s, forms::vbFormCode);
        giveGInfoBack();
        return true;
    }
    if (gstrAppMode != u"QS") {
        // Only a stored worksheet may be read back when the screen opens again.
        const qint16 rc = GridSave();
        // Another user saved it since it was opened (the server has said so): the user may stay
        // with the edits on the screen, or go back and open it again with the other changes.
        if (rc == kGridSaveRefused &&
            forms::MsgBox(GetMessageText(kMsgGoBackUnsaved), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) !=
                forms::vbYes)
            return false;
        // A refusal gets this far only after the user chose to leave, so it must not be raised as
        // an error.
        if (rc != 0 && rc != kGridSaveRefused) RaiseGridError(rc);
        gbWorksheetSaved = true;
    }
    qint16 mode = kReinsLeaving;
    // A failed reinsurance run is reported but does not keep the user here; the unloading follows
    // either way.
    if (!ReinsMain(mode))
        forms::MsgBox(GetMessageText(kMsgReinsFailed), forms::vbCritical,
                      TranslateLabel(QStringLiteral("Reinsurance")));
    // Nothing below uses s; a new step that needs the screen belongs above this line.
    forms::Unload(&s, forms::vbFormCode);
    if (gstrVireoMode == u"C") VireoModeFinish(QStringLiteral("X"));
    giveGInfoBack();
    // giveGInfoBack has just enabled the master policy button with the others, so it can be
    // switched off only after that call.
    if (gbMasterLinkedWip)
        if (QPushButton* master = ginfoButton(ginfoScreen(), "cmdMasterPolicy")) master->setEnabled(false);
    return true;
}

bool cmdOK_Click(frmNewRate& s) {
    // A refused period shows its message, and Next still goes on.
    if (s.m_bIndemnityPrd) SaveIndemnityPeriod(s.cmbIndemnityPrd);
    frmNewRate_cmdOK_Click();
    return true;
}

// Counts the children with a section code from 1 to 5, or gives -1 when they cannot be listed.
// lastChild ends as the last child that could be read, whatever its code: codes 1 to 5 followed by
// 7 give 5 and leave lastChild on 7. With no readable child it is not touched.
int CountPackageSections(const GridRow& location, GridRow* lastChild) {
    qint16 count = 0;
    QVector<qint16> children;
    if (GridGetChildren(location, count, children) != 0) return -1;
    int sections = 0;
    for (qint16 child : children) {
        qint16 at = child;
        GridRow row;
        if (GridGetRow(at, row) != 0) continue;
        if (lastChild) *lastChild = row;
        if (row.SectCd >= 1 && row.SectCd <= 5) ++sections;
    }
    return sections;
}

// A failed read counts as no. ShowIndemnityPeriod then hides the box, and neither Next nor Cancel
// saves a period.
bool IsIndemnityPeriodProduct() {
    QVector<QStringList> rows;
    if (!ReadCommandRows("Exec CL_CHN_IS_INDEMNITYPERIODPROD " + SqlText(gstrRefGroupCd) + "," + LanguageIdLiteral() + "," +
                             SqlText(gstrProductCd),
                         &rows) ||
        rows.isEmpty())
        return false;
    return TrimBlanks(rows.last().value(0)) == u"Y";
}

void LoadIndemnityPeriodList(QComboBox* box) {
    // Emptied before the read, so a failure leaves no entries of an earlier product.
    box->clear();
    QVector<QStringList> rows;
    if (!ReadCommandRows("Exec CL_CHN_GET_INDEMNITYPERIODLIST " + SqlText(gstrRefGroupCd) + "," + LanguageIdLiteral(), &rows))
        return;
    for (const QStringList& row : rows) box->addItem(TrimBlanks(row.value(1)));
}

void LoadIndemnityPeriod(QComboBox* box) {
    QVector<QStringList> rows;
    if (!ReadCommandRows("Exec CL_CHN_GET_INDEMNITYPERIOD " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) +
                             ", " + SqlText(gstrPolicyNo) + ", " + SqlText(gstrPolicyIssOffCd) + ", " +
                             SqlNumber(QString::number(glEndorNo)) + ", " + SqlNumber(QString::number(glCertNo)) +
                             ", " + SqlText(gstrRenewalCertNo),
                         &rows))
        return;
    // Without a row the box keeps the blank text ShowIndemnityPeriod gave it; of several rows the
    // last one stands.
    for (const QStringList& row : rows) box->setCurrentText(TrimBlanks(row.value(0)));
}

void SaveIndemnityPeriod(QComboBox* box) {
    if (gstrAppMode == u"QS") return;
    SQL_FlushResults(giDBConn);
    const double value = ValText(box->currentText());
    // Infinity and NaN have no integer value and are sent as 0. Other values lose their fraction,
    // so 12.9 goes as 12.
    const qint64 months = std::isfinite(value) ? qint64(value) : 0;
    const QString shown = QString::number(months);
    if (!SendCommandAccepted("EXEC CL_CHN_INDEMNITYPERIOD_UPD " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) + ", " +
                             shown)) {
        forms::MsgBox(GetMessageText(kMsgIndemnityNotSaved), forms::vbExclamation, gstrAppTitle);
        return;
    }
    // Rewritten only after the server accepted it, so the box shows the number sent; after a
    // refusal the user's own text stays.
    box->setCurrentText(shown);
}

void ShowIndemnityPeriod(frmNewRate& s) {
    s.m_bIndemnityPrd = IsIndemnityPeriodProduct();
    s.cmbIndemnityPrd->setVisible(s.m_bIndemnityPrd);
    s.lblIndemnityPrd->setVisible(s.m_bIndemnityPrd);
    if (!s.m_bIndemnityPrd) return;
    // Comes before the texts are set, because a box that is not editable would ignore a stored
    // period missing from its list.
    s.cmbIndemnityPrd->setEditable(true);
    LoadIndemnityPeriodList(s.cmbIndemnityPrd);
    // Filling an empty combo box selects its first entry. Blanking the text keeps that entry from
    // passing for a stored period when none is found.
    s.cmbIndemnityPrd->setCurrentText(QString());
    LoadIndemnityPeriod(s.cmbIndemnityPrd);
    const bool enquiry = gstrAppMode == u"QS";
    s.cmbIndemnityPrd->setEnabled(!enquiry);
    if (enquiry) forms::setBackColor(s.cmbIndemnityPrd, kGreyed);
}

// Does nothing unless a display currency is already chosen. A conversion that works ends in the
// locked view, a failed one in the policy currency with the previous choice restored.
void ShowLoadedInDisplayCurrency(frmNewRate& s) {
    if (!gbConvertDispCur) return;
    SubNewRateXQ5Conv(s);
    if (s.m_lConvRetCode == 0) {
        lockLoadedConversion(s);
        return;
    }
    // The amounts stay in the policy currency, and so does the choice.
    if (auto* choice = qobject_cast<frmDispCur*>(LoadScreen(QStringLiteral("frmDispCur")))) choice->cmdOk_Click_Substitute();
    // Set after the dialog's substitute handler has run, so these values stand whatever it wrote.
    gbConvertDispCur = false;
    gstrDispCurCd = gstrPrevDispCurCd;
    gstrDispCurDesc = gstrPrevDispCurDesc;
}

}  // namespace NewRate_cr
}  // namespace koru
