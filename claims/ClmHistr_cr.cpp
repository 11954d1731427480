/*
 * Drives the claim history screen: it reads a policy's claims and yearly premium and loss figures
 * into two grids, works out totals and ratios, and edits the previous-loss record kept in
 * gPrevLosses. The steps call one another through the screen's methods, and the order matters:
 * headers first, then the general information that sets the year, then the grids, then the summary
 * boxes, which read the finished experience grid. Application mode NS skips the grids and opens
 * only the previous-loss tab for entry; the other modes show that tab locked. Run-time errors end
 * in a message box, and the core functions return true regardless.
 */
#include "claims/ClmHistr_cr.h"

#include "claims/frmClmHistoryAndMovments.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/open_screen.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/previous_claims.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "worksheet/reins.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <limits>

namespace koru::ClmHistr_CR {

namespace {

constexpr qint32 kMsgNoClaims = 812;
constexpr qint32 kMsgNoClaimsOfStatus = 822;
constexpr qint32 kMsgNoClaimNumber = 823;
constexpr qint32 kMsgReinsuranceFailed = 1896;
constexpr qint32 kMsgPreviousLossMissing = 12022;
constexpr qint32 kMsgKeepPreviousLoss = 12027;
constexpr qint32 kMsgKeepPreviousLossChoices = 12028;
constexpr qint32 kMsgLossCountRange = 25301;
constexpr qint32 kMsgLossAmountRange = 25302;
// Width of the description part of a list item. The code is read from position 61, after 60
// characters and one separator.
constexpr int kCodeWidth = 60;

// These texts both fill the criteria combo and are compared, in upper case, with what it shows, so
// the two uses must stay the same.
const QString kAllClaims = QStringLiteral("All Claims");
const QString kClaimNumber = QStringLiteral("Claim Number");
const QString kClaimStatus = QStringLiteral("Claim Status");

// Entry n - 1 belongs to grid column n, because column 0 is the fixed one. The titles, the
// alignments below and the column counts used in the fills have to change together.
const char* const kClaimTitles[] = {"Year",          "Claims Number",   "Feature",       "Date Occurred",
                                    "Claimant",      "Claims Description", "Claims Paid", "Claims Reserved",
                                    "Claims Status", "Handler",         "Orig Currency"};
const char* const kExperienceTitles[] = {"Year",           "Gross Premium",       "Claims Paid", "Claims Reserved",
                                         "Claims Incurred", "Incurred Loss Ratio", "No of Claims"};
using Align = forms::Grid::HAlignValue;
constexpr int kClaimAlign[] = {Align::HAlignCenter, Align::HAlignLeft,  Align::HAlignCenter, Align::HAlignCenter,
                               Align::HAlignLeft,   Align::HAlignLeft,  Align::HAlignRight,  Align::HAlignRight,
                               Align::HAlignCenter, Align::HAlignLeft,  Align::HAlignLeft};
constexpr int kExperienceAlign[] = {Align::HAlignCenter, Align::HAlignRight, Align::HAlignRight, Align::HAlignRight,
                                    Align::HAlignRight,  Align::HAlignRight, Align::HAlignCenter};

// The screen's own error box; the core goes on to return true.
template <typename Work>
void trapped(Work work) {
    // An error skips the rest of this piece of work but undoes nothing already done. A nested step
    // that traps its own error returns normally, so its caller goes on with the next step.
    try {
        work();
    } catch (const RuntimeError& e) {
        // Put back before the box opens, so the user does not answer it under the hourglass.
        forms::setMousePointer(forms::vbDefault);
        forms::MsgBox("Err: " + QString::number(e.number()) + ", " + e.description(), forms::vbOKOnly);
    }
}

// Tells a year from a text such as "All Year". On failure the value is set to 0, not left alone;
// surrounding blanks are ignored, so " 2019 " gives 2019.
bool isNumber(const QString& t, int* value = nullptr) {
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    if (value) *value = ok ? v : 0;
    return ok;
}

// A non-editable combo's text is the item it shows: a text not in the list shows none.
void setComboText(QComboBox* combo, const QString& t) {
    if (combo->isEditable()) combo->setEditText(t);
    else combo->setCurrentIndex(t.isEmpty() ? -1 : combo->findText(t));
}

// A blank cell shows as a zero amount. Text that is no amount raises error 13, which ends the fill
// that asked for it.
QString amountText(const QString& cell) {
    const QString t = TrimBlanks(cell);
    if (t.isEmpty()) return StandardText(Currency());
    const std::optional<Currency> a = ServerAmountOf(t);
    if (!a) throw RuntimeError(13, QStringLiteral("Type mismatch"));
    return StandardText(*a);
}

// Two decimals, halves away from zero: 12.345 becomes 12.35 and the percent sign.
QString ratioText(Currency percent) {
    return percent.round(2, Rounding::HalfAwayFromZero).toText(2, DecimalMark(), QChar(), false) + u'%';
}

// A whole number of 16 bits, halves to even; past the range an overflow.
qint16 smallWhole(Currency v) {
    // units() counts ten-thousandths, hence the division: 2.5 rounds to 2, which is 20000 units.
    // The range is tested after rounding, so 32767.5 becomes 32768 and overflows.
    const qint64 whole = v.round(0, Rounding::HalfToEven).units() / 10000;
    if (whole > std::numeric_limits<qint16>::max() || whole < std::numeric_limits<qint16>::min())
        throw RuntimeError(6, QStringLiteral("Overflow"));
    return qint16(whole);
}

// The column's width grows to the cell's text and its margin; it never narrows.
void widen(QVector<int>& widths, int col, forms::Grid* g, const QString& cell, int margin) {
    widths[col] = std::max(widths[col], g->CellTextWidth(cell) + margin);
}

void paint(QWidget* w, qint32 bgr) { forms::setBackColor(w, bgr); }

// Null when the general information screen is not loaded, so callers must test the result.
QWidget* loadedGInfo() { return gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName()); }

// Tabs 0 and 1 or tab 2 in use, the previous-loss frame open or locked.
void previousLossBoxes(frmClmHistoryAndMovments& s, bool open) {
    // The order carries meaning: the first three are the fields storePreviousLoss insists on and
    // are painted yellow when open, the last two may stay empty and are painted white.
    QWidget* boxes[] = {s.TextBoxes(200), s.txtNoLossClaims, s.ComboBoxes(200), s.txtLossClaimAmt, s.TextBoxes(203)};
    if (!open) {
        for (QWidget* w : boxes) paint(w, forms::kColorGrey);
        return;
    }
    for (QWidget* w : {boxes[0], boxes[1], boxes[2]}) paint(w, forms::kColorYellow);
    for (QWidget* w : {boxes[3], boxes[4]}) paint(w, forms::kColorWhite);
}

// Goes through button 10's own handler, so there is one place that gives the screen back after a
// search.
void closePanel(frmClmHistoryAndMovments& s) { s.SSCommands_Click(10); }

// 0 for anything that is not a number, which the loaders pass to the server as Null, meaning no
// year filter.
int yearValue(const QString& t) {
    int v = 0;
    isNumber(t, &v);
    return v;
}

// Checks the previous-loss frame and, when every field holds, stores the record: nothing is kept
// from a frame with a bad field. False when something was refused.
bool storePreviousLoss(frmClmHistoryAndMovments& s) {
    // The checks run in a fixed order: missing fields, then the count's range, then the amount.
    // The first refusal shows its message and ends the call, leaving gPrevLosses untouched.
    const QString insurer = s.TextBoxes(200)->text();
    const QString countText = TrimBlanks(s.txtNoLossClaims->text());
    const QString amountTyped = TrimBlanks(s.txtLossClaimAmt->text());
    bool countOk = true;
    // An empty count reads as 0 and so falls under the missing fields. Text that is not a number
    // clears countOk and gets the range message instead: "" and "0" are missing, while "abc", "-1"
    // and "40000" are out of range.
    const qlonglong count = countText.isEmpty() ? 0 : countText.toLongLong(&countOk);
    if (TrimBlanks(insurer).isEmpty() || (countOk && count == 0) || s.ComboBoxes(200)->currentIndex() < 0) {
        forms::MsgBox(GetMessageText(kMsgPreviousLossMissing), forms::vbOKOnly, gstrAppTitle);
        return false;
    }
    if (!countOk || count < 0 || count > std::numeric_limits<qint16>::max()) {
        forms::MsgBox(GetMessageText(kMsgLossCountRange), forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
        s.txtNoLossClaims->setFocus();
        return false;
    }
    // An empty amount is allowed and means zero; only text that cannot be read leaves this without
    // a value.
    const std::optional<Currency> amount =
        amountTyped.isEmpty() ? std::optional<Currency>(Currency()) : AmountOf(amountTyped);
    const Currency whole = amount ? amount->round(0, Rounding::HalfToEven) : Currency();
    // The rounded amount is what is tested, so the cast to 32 bits below cannot overflow. Halves
    // go to even: 1250.5 is stored as 1250.
    if (!amount || whole < Currency() || whole > Currency::fromWhole(std::numeric_limits<qint32>::max())) {
        forms::MsgBox(GetMessageText(kMsgLossAmountRange), forms::vbOKOnly | forms::vbExclamation, gstrAppTitle);
        s.txtLossClaimAmt->setFocus();
        return false;
    }
    gPrevLosses.insurer = insurer;
    gPrevLosses.lossClaims = qint16(count);
    gPrevLosses.currencyCd = TrimBlanks(s.ComboBoxes(200)->currentText().mid(kCodeWidth + 1));
    gPrevLosses.lossAmount = qint32(whole.units() / 10000);
    gPrevLosses.cause = s.TextBoxes(203)->text();
    // Tells sLoadPrevLossClaimDtl_Core that the record holds entries of this session, so a later
    // load shows them and does not read the server's row over them.
    gPrevLosses.pending = true;
    return true;
}

// Callers leave their handler straight after this and do not use the screen again.
void unloadScreen(frmClmHistoryAndMovments& s) {
    forms::Unload(&s);
    QApplication::processEvents();
}

}  // namespace

// Reads a shown cell back as an amount. Everything after the last digit is dropped first, so
// "12.35%" gives 12.35, and a cell without a digit, such as an empty one, counts as zero.
Currency CellValue(const QString& cell) {
    QString t = TrimBlanks(cell);
    while (!t.isEmpty() && !t.back().isDigit()) t.chop(1);
    if (t.isEmpty()) return Currency();
    const std::optional<Currency> v = AmountOf(t);
    if (!v) throw RuntimeError(13, QStringLiteral("Type mismatch"));
    return *v;
}

bool Form_Load_Core(frmClmHistoryAndMovments& s) {
    forms::HourglassPointer hourglass;
    trapped([&s] {
        s.mCriteria = {kAllClaims, kClaimNumber, kClaimStatus};
        // The policy's key is copied from the globals, and the claim and experience queries use
        // the copies. The endorsement and WIP numbers are still read from the globals in some of
        // the commands.
        s.mstrOffice = gstrPolicyIssOffCd;
        // Padded or cut to exactly ten characters; the renewal certificate below likewise to six.
        s.mstrPolicyNo = gstrPolicyNo.leftJustified(10, u' ', true);
        s.mlCertNo = glCertNo;
        s.mlEndorNo = glEndorNo;
        s.mstrRenewalCertNo = gstrRenewalCertNo.leftJustified(6, u' ', true);
        s.mstrAppMode = gstrAppMode;
        s.Load_labels();
        s.mnuScreens->menuAction()->setEnabled(gstrAppMode == u"QS");
        QComboBox* year = s.ComboBoxes(2);
        if (s.mstrAppMode != u"NS") {
            s.Load_ComboBox("Exec cl_cr_get_all_pol_year " + SqlText(s.mstrOffice) + ", " + SqlText(s.mstrPolicyNo),
                            QStringLiteral("All Year"), year);
            // Qt makes the first item added to an empty combo current. Deselecting it leaves the
            // choice of year to the general information loaded below.
            year->setCurrentIndex(-1);
            // Has to come before the fills: it creates the columns and sets the title widths that
            // the fills start from.
            s.load_grd_Header();
            s.Load_General_Info(s.mstrPolicyNo, s.mlEndorNo, s.mstrRenewalCertNo, s.mstrAppMode, s.mstrOffice);
            // Read only now, because Load_General_Info has just set the combo. A year that is not
            // in a non-editable list leaves the text empty, which gives 0 and loads every year.
            const int y = yearValue(year->currentText());
            s.load_clmsummary(s.mstrOffice, s.mstrPolicyNo, s.mlCertNo, y, QString(), QString(), kMsgNoClaims,
                              QString());
            s.load_prmclm_experience(s.mstrOffice, s.mstrPolicyNo, s.mlCertNo, y);
            // Must follow the experience load, since it takes its figures from that grid and its
            // totals row.
            s.Load_Clmsummery_gen_info(year->currentText());
            // Kept off while waiting events are processed; the mode and link type decide its state
            // afterwards.
            s.SSCommands(20)->setEnabled(false);
            QApplication::processEvents();
            gstrMasterLinkMode = QStringLiteral("Q");
            s.SSCommands(20)->setEnabled(gstrMasterLinkType == u"M" || gstrMasterLinkType == u"U" ||
                                         (gstrAppMode.startsWith(u'N') && gstrMasterProcess == u"1"));
            // The currency list has to be filled before the previous-loss details, which look
            // their code up in it.
            FillRefTableList(QStringLiteral("CURRENCY-CODE"), s.ComboBoxes(200), kCodeWidth, QString());
            s.sLoadPrevLossClaimDtl();
            s.SSCommands(200)->hide();
            forms::setTabEnabled(s.SSTab, 0, true);
            forms::setTabEnabled(s.SSTab, 1, true);
            paint(year, forms::kColorWhite);
            year->setEnabled(true);
            // Outside NS the record is for reading only: grey boxes, a disabled frame and a
            // disabled store button.
            previousLossBoxes(s, false);
            s.Frames(200)->setEnabled(false);
            s.SSCommands(200)->setEnabled(false);
            s.SSTab->setCurrentIndex(0);
        } else {
            s.Load_General_Info(s.mstrPolicyNo, s.mlEndorNo, s.mstrRenewalCertNo, s.mstrAppMode, s.mstrOffice);
            FillRefTableList(QStringLiteral("CURRENCY-CODE"), s.ComboBoxes(200), kCodeWidth, QString());
            s.sLoadPrevLossClaimDtl();
            s.SSCommands(200)->show();
            // Selected before the other two tabs are disabled, because Qt moves away from a
            // current tab that is disabled and would choose the next one itself.
            s.SSTab->setCurrentIndex(2);
            forms::setTabEnabled(s.SSTab, 0, false);
            forms::setTabEnabled(s.SSTab, 1, false);
            paint(year, forms::kColorGrey);
            year->setEnabled(false);
            previousLossBoxes(s, true);
            s.SSCommands(1)->setEnabled(false);
        }
        // Called directly because setCurrentIndex signals nothing when the tab was already
        // current. It also has the last word on the year box and on which buttons show.
        SSTab_Click_Core(s);
    });
    // Outside the trapped part, so the size is adjusted even when loading stopped on an error.
    s.adjustSize();
    return true;
}

bool SSTab_Click_Core(frmClmHistoryAndMovments& s) {
    const int tab = s.SSTab->currentIndex();
    // The search works on the claims grid, so its button is live on tab 0 alone, and not in NS.
    s.SSCommands(1)->setEnabled(tab == 0 && s.mstrAppMode != u"NS");
    // Only visibility follows the tab. Whether the button can be pressed was settled at load, so
    // outside NS it shows on tab 2 but stays disabled.
    s.SSCommands(200)->setVisible(tab == 2);
    QComboBox* year = s.ComboBoxes(2);
    const bool yearOpen = tab != 2 && s.mstrAppMode != u"NS";
    year->setEnabled(yearOpen);
    paint(year, yearOpen ? forms::kColorWhite : forms::kColorGrey);
    return true;
}

bool Load_labels_Core(frmClmHistoryAndMovments& s) {
    // The text a control shows now is the key for its translation, so a second run would look up
    // texts already translated. Controls that do not exist are passed over.
    for (const int i : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 100, 101, 200, 201, 202, 203})
        if (QLabel* l = s.Labels(i)) l->setText(TranslateLabel(l->text()));
    for (const int i : {0, 1, 10, 11, 20, 200})
        if (QPushButton* b = s.SSCommands(i)) b->setText(TranslateLabel(b->text()));
    for (int t = 0; t < s.SSTab->count(); ++t) s.SSTab->setTabText(t, TranslateLabel(s.SSTab->tabText(t)));
    return true;
}

bool Sub_mnuScreens_Click_Core(frmClmHistoryAndMovments& s, int index) {
    (void)s;
    forms::HourglassPointer hourglass;
    trapped([index] {
        switch (index) {
            // The coinsurance and the premium summary read the rating screen's rows: it is loaded first, unseen.
            case 10:
                if (LoadScreen(QStringLiteral("frmNewRate"))) ShowModalScreen(QStringLiteral("frmCoInsureDetail"));
                break;
            case 11: ShowModalScreen(QStringLiteral("frmPolicyDetail")); break;
            case 12:
                if (LoadScreen(QStringLiteral("frmNewRate"))) ShowModalScreen(QStringLiteral("frmPremiumSummary"));
                break;
            case 13: ShowModalScreen(QStringLiteral("frmNewRate")); break;
            case 14: {
                // The general information's buttons get back what they were before, whatever the run gave.
                QWidget* ginfo = loadedGInfo();
                // Recorded before the reinsurance run, which is where the states may change. The
                // list stays empty when the general information is not loaded.
                QList<QPair<QPushButton*, bool>> before;
                if (ginfo)
                    for (QPushButton* b : ginfo->findChildren<QPushButton*>()) before.append({b, b->isEnabled()});
                qint16 mode = kReinsOnDemand;
                if (!ReinsMain(mode))
                    forms::MsgBox(GetMessageText(kMsgReinsuranceFailed), forms::vbOKOnly | forms::vbCritical,
                                  TranslateLabel(QStringLiteral("Reinsurance")));
                for (const auto& [button, enabled] : before) button->setEnabled(enabled);
                break;
            }
            default: break;
        }
    });
    return true;
}

bool Load_General_Info_Core(frmClmHistoryAndMovments& s, const QString& policyNo, qint32 endorNo,
                            const QString& renewalCertNo, const QString& appMode, const QString& office) {
    (void)appMode;
    trapped([&] {
        // Emptied before the read, so a failed or empty answer does not leave another policy's
        // details on the screen.
        for (const int i : {1, 3, 4, 5, 6}) s.TextBoxes(i)->clear();
        setComboText(s.ComboBoxes(2), QString());
        QVector<QStringList> rows;
        const QString command = "EXECUTE CL_CHN_GET_POLICY_GEN_INFO " + SqlText(office) + ", " + SqlText(policyNo) + ", " +
                                QString::number(s.mlCertNo) + ", " + SqlText(renewalCertNo) + ", " +
                                QString::number(endorNo) + ", " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo);
        if (ReadCommandRows(command, &rows) && !rows.isEmpty()) {
            // Only the first row counts. value() gives an empty text for a column the row lacks,
            // so a short row leaves boxes blank instead of failing.
            const QStringList& r = rows.first();
            s.TextBoxes(1)->setText(TrimBlanks(policyNo));
            s.TextBoxes(3)->setText(TrimBlanks(r.value(0)));
            setComboText(s.ComboBoxes(2), TrimBlanks(r.value(1)));
            s.TextBoxes(4)->setText(TrimBlanks(r.value(2)));
            s.TextBoxes(6)->setText(TrimBlanks(r.value(4)));
        }
        // When the server gave no product, the one picked on the general information screen is
        // shown, provided that screen is loaded.
        if (TrimBlanks(s.TextBoxes(4)->text()).isEmpty())
            if (const QWidget* ginfo = loadedGInfo())
                if (const QWidget* products = ginfo->findChild<QWidget*>(QStringLiteral("cmbProdList")))
                    s.TextBoxes(4)->setText(TrimBlanks(GetProdListName(products)));
        // The client's name comes from the record in memory, whether or not the server returned a
        // row.
        s.TextBoxes(5)->setText(gClientRecord.FirstName.trimmed() + u' ' + gClientRecord.LastName.trimmed());
        // The producer is also a fallback from memory, with the last name first.
        if (TrimBlanks(s.TextBoxes(6)->text()).isEmpty())
            s.TextBoxes(6)->setText(gProducerMain.LastName.trimmed() + u' ' + RTrimBlanks(gProducerMain.FirstName));
    });
    return true;
}

// The fixed-list form, used for the search criteria. The next overload fills a combo from a server
// command instead.
bool Load_ComboBox_Core(frmClmHistoryAndMovments&, const QStringList& items, const QString&, QComboBox* combo) {
    combo->clear();
    combo->addItems(items);
    return true;
}

bool Load_ComboBox_Core(frmClmHistoryAndMovments&, const QString& command, const QString& firstItem,
                        QComboBox* combo) {
    trapped([&] {
        // Emptied before the command runs, so a failed read leaves an empty list, without even the
        // first item.
        combo->clear();
        QVector<QStringList> rows;
        if (!ReadCommandRows(command, &rows)) return;
        if (!firstItem.isEmpty()) combo->addItem(firstItem);
        // Only the first column is used, and rows where it is blank add nothing.
        for (const QStringList& r : rows)
            if (!TrimBlanks(r.value(0)).isEmpty()) combo->addItem(r.value(0));
    });
    return true;
}

bool load_clmsummary_Core(frmClmHistoryAndMovments& s, const QString& office, const QString& policyNo, qint32 certNo,
                          qint32 year, const QString& claimNo, const QString& status, qint32 messageNo,
                          const QString& attachment) {
    trapped([&] {
        // A year of 0 or less, an empty claim number and an empty status are each sent as Null. A
        // search by status alone therefore sends Null, Null and the status.
        const QString command = "Exec cl_cr_get_clmhistory " + SqlText(office) + ", " + SqlText(policyNo) + ", " +
                                QString::number(certNo) + ", " +
                                (year > 0 ? QString::number(year) : QStringLiteral("Null")) + ", " +
                                (claimNo.isEmpty() ? QStringLiteral("Null") : SqlText(claimNo)) + ", " +
                                (status.isEmpty() ? QStringLiteral("Null") : SqlText(status));
        QVector<QStringList> rows;
        // A failed read leaves the grid as it was; only a successful answer without rows empties
        // it and shows the message.
        if (!ReadCommandRows(command, &rows)) return;
        if (rows.isEmpty()) {
            // No stale claims stay under the message.
            s.load_grd_clmsummary({});
            forms::MsgBox(GetMessageText(messageNo) + attachment, forms::vbOKOnly);
            return;
        }
        s.load_grd_clmsummary(rows);
    });
    return true;
}

bool load_prmclm_experience_Core(frmClmHistoryAndMovments& s, const QString& office, const QString& policyNo,
                                 qint32 certNo, qint32 year) {
    trapped([&] {
        const QString command = "Exec cl_chn_clm_experience " + SqlText(office) + ", " + SqlText(policyNo) + ", " +
                                QString::number(certNo) + ", " +
                                (year > 0 ? QString::number(year) : QStringLiteral("NULL")) + ", " +
                                QString::number(glEndorNo);
        QVector<QStringList> rows;
        if (!ReadCommandRows(command, &rows)) return;
        // The fill adds the totals row as well, so the grid is complete when this returns.
        s.load_grd_prmclm_experience(rows);
    });
    return true;
}

bool Load_Clmsummery_gen_info_Core(frmClmHistoryAndMovments& s, const QString& year) {
    trapped([&] {
        forms::Grid* g = s.Grids(20);
        // The last row is the totals row that Calc_Totals_Core put there.
        const int last = g->Rows() - 1;
        // Totals are the default. They stay chosen when the year is no number, as with "All Year",
        // or when no row of the grid has that year.
        int row = last;
        int wanted = 0;
        // The parameter only says whether a year is meant; the year looked for is the one the
        // combo shows.
        if (isNumber(year) && isNumber(s.ComboBoxes(2)->currentText(), &wanted))
            for (int r = 1; r <= last; ++r)
                if (int y = 0; isNumber(g->TextMatrix(r, 1), &y) && y == wanted) {
                    row = r;
                    break;
                }
        // With nothing below the header there are no figures to take, and the boxes keep what they
        // show.
        if (last < 1) return;
        // Columns 2, 3 and 4 (premium, paid, reserved) go to boxes 11, 12 and 13.
        for (const int c : {2, 3, 4}) s.TextBoxes(9 + c)->setText(StandardText(CellValue(g->TextMatrix(row, c))));
        s.TextBoxes(14)->setText(g->TextMatrix(row, 5));
        s.TextBoxes(17)->setText(g->TextMatrix(row, 7));
        const Currency premium = CellValue(s.TextBoxes(11)->text());
        const Currency paid = CellValue(s.TextBoxes(12)->text());
        const Currency incurred = CellValue(s.TextBoxes(14)->text());
        // A zero or negative premium gives 0.00 for both ratios and avoids a division by zero.
        // With premium 2000, paid 500 and incurred 750 the boxes show 25.00 and 37.50 percent.
        if (premium > Currency()) {
            s.TextBoxes(15)->setText(ratioText(paid * 100 / premium));
            s.TextBoxes(16)->setText(ratioText(incurred * 100 / premium));
        } else {
            s.TextBoxes(15)->setText(ratioText(Currency()));
            s.TextBoxes(16)->setText(ratioText(Currency()));
        }
    });
    return true;
}

bool sLoadPrevLossClaimDtl_Core(frmClmHistoryAndMovments& s, bool& result) {
    // Set before the work and not changed by it, so the result is true after a trapped error too.
    result = true;
    trapped([&] {
        // Without a WIP there is no entry to read (an issued policy opened without its WIP).
        if (!gPrevLosses.pending && !TrimBlanks(gstrRefNo).isEmpty() && !TrimBlanks(gstrWipIterNo).isEmpty()) {
            QVector<QStringList> rows;
            const QString command = "Exec CL_CHN_PREVCLAIM_PRS " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo) +
                                    ", " + SqlText(gstrPolicyNo) + ", " + SqlText(gstrPolicyIssOffCd) + ", " +
                                    SQL_FormatValue(QString::number(glEndorNo), 2) + ", " +
                                    SQL_FormatValue(QString::number(glCertNo), 2) + ", " + SqlText(gstrRenewalCertNo);
            if (ReadCommandRows(command, &rows) && !rows.isEmpty()) {
                const QStringList& r = rows.first();
                // An empty count or amount is none, not a failure.
                const qint16 count = smallWhole(CellValue(r.value(2)));
                // Count and amount are converted and range-checked before the first global is
                // assigned, so an overflow leaves the record in memory as it was.
                const Currency amount = CellValue(r.value(4)).round(0, Rounding::HalfToEven);
                if (amount > Currency::fromWhole(std::numeric_limits<qint32>::max()) ||
                    amount < Currency::fromWhole(std::numeric_limits<qint32>::min()))
                    throw RuntimeError(6, QStringLiteral("Overflow"));
                gstrPrevClaimsInd = TrimBlanks(r.value(0));
                gPrevLosses.insurer = TrimBlanks(r.value(1));
                gPrevLosses.lossClaims = count;
                gPrevLosses.currencyCd = TrimBlanks(r.value(3));
                gPrevLosses.lossAmount = qint32(amount.units() / 10000);
                gPrevLosses.cause = TrimBlanks(r.value(5));
            }
        }
        // The boxes are always filled from gPrevLosses, whether it was just read, was entered
        // earlier or holds what was there before.
        s.TextBoxes(200)->setText(gPrevLosses.insurer);
        s.txtNoLossClaims->setText(QString::number(gPrevLosses.lossClaims));
        QComboBox* currency = s.ComboBoxes(200);
        int at = FindListIndexByPaddedCode(currency, gPrevLosses.currencyCd, kCodeWidth);
        // An unknown or empty code falls back to the policy's currency. If that is not in the list
        // either, the index stays negative and the combo shows nothing.
        if (at < 0) at = FindListIndexByPaddedCode(currency, TrimBlanks(gstrCurrencyCd), kCodeWidth);
        currency->setCurrentIndex(at);
        s.txtLossClaimAmt->setText(QString::number(gPrevLosses.lossAmount));
        s.TextBoxes(203)->setText(gPrevLosses.cause);
    });
    return true;
}

bool load_grd_Header_Core(frmClmHistoryAndMovments& s) {
    trapped([&s] {
        const struct {
            forms::Grid* grid;
            const char* const* titles;
            int count, margin;
        } grids[] = {{s.Grids(10), kClaimTitles, 11, 120}, {s.Grids(20), kExperienceTitles, 7, 250}};
        for (const auto& g : grids) {
            g.grid->setFixedRows(1);
            g.grid->setFixedCols(1);
            // One more than the titles, for the fixed column 0.
            g.grid->setCols(g.count + 1);
            // The header and two empty rows, until a fill replaces them.
            g.grid->setRows(3);
            g.grid->setColWidth(0, 230);
            for (int c = 1; c <= g.count; ++c) {
                const QString title = TranslateLabel(QString::fromLatin1(g.titles[c - 1]));
                g.grid->setTextMatrix(0, c, title);
                // The title's width plus a margin is the least a column gets; the fills start from
                // it and only widen.
                g.grid->setColWidth(c, g.grid->CellTextWidth(title) + g.margin);
            }
        }
    });
    return true;
}

bool load_grd_clmsummary_Core(frmClmHistoryAndMovments& s, const QVector<QStringList>& rows) {
    trapped([&] {
        forms::Grid* g = s.Grids(10);
        // Twelve entries so that the index is the grid column; entry 0 is not used.
        QVector<int> widths(12, 0);
        for (int c = 1; c <= 11; ++c) widths[c] = g->ColWidth(c);
        // Every fill starts below the header: no claim of an earlier fill stays.
        g->setRows(1);
        // A first row with a blank first cell also counts as no claims, and the grid keeps only
        // its header.
        const bool none = rows.isEmpty() || TrimBlanks(rows.first().value(0)).isEmpty();
        if (!none) {
            g->setRows(1 + int(rows.size()));
            for (int r = 0; r < rows.size(); ++r) {
                const QStringList& row = rows[r];
                for (int c = 1; c <= 11; ++c) {
                    const QString v = TrimBlanks(row.value(c - 1));
                    // Column 4 is a date and columns 7 and 8 are amounts; the others are shown as
                    // received, without outer blanks.
                    const QString cell = c == 4 ? FormatServerDate(v) : (c == 7 || c == 8) ? amountText(v) : v;
                    g->setTextMatrix(r + 1, c, cell);
                    widen(widths, c, g, cell, 150);
                }
            }
        }
        for (int c = 1; c <= 11; ++c) {
            g->setColWidth(c, widths[c]);
            // Alignment is set cell by cell, so it has to wait until the rows exist.
            for (int r = 1; r < g->Rows(); ++r) g->setCellHAlign(r, c, kClaimAlign[c - 1]);
        }
    });
    return true;
}

bool load_grd_prmclm_experience_Core(frmClmHistoryAndMovments& s, const QVector<QStringList>& rows) {
    trapped([&] {
        forms::Grid* g = s.Grids(20);
        QVector<int> widths(8, 0);
        for (int c = 1; c <= 7; ++c) widths[c] = g->ColWidth(c);
        // No earlier year or totals row stays to be counted again.
        g->setRows(1);
        for (const QStringList& row : rows) {
            QStringList cells;
            // Written as a plain whole number, which is the form Load_Clmsummery_gen_info_Core
            // needs to match a year.
            cells << QString::number(qint64(ValText(TrimBlanks(row.value(0)))));
            for (int c = 2; c <= 5; ++c) cells << amountText(row.value(c - 1));
            // The percent sign is added after formatting; CellValue drops it again when the cell
            // is read back.
            cells << amountText(row.value(5)) + u'%';
            cells << QString::number(smallWhole(CellValue(row.value(6))));
            // The row is added only once all its cells have been converted, so a bad value does
            // not leave a half-filled row.
            const int r = g->Rows();
            g->setRows(r + 1);
            for (int c = 1; c <= 7; ++c) {
                g->setTextMatrix(r, c, cells[c - 1]);
                widen(widths, c, g, cells[c - 1], 150);
            }
        }
        for (int c = 1; c <= 7; ++c) g->setColWidth(c, widths[c]);
        // Comes after the last year's row, because it sums whatever is below the header, and
        // before the alignment loop, so that the totals row is aligned too.
        s.Calc_Totals();
        for (int c = 1; c <= 7; ++c)
            for (int r = 1; r < g->Rows(); ++r) g->setCellHAlign(r, c, kExperienceAlign[c - 1]);
    });
    return true;
}

bool Calc_Totals_Core(frmClmHistoryAndMovments& s) {
    trapped([&s] {
        forms::Grid* g = s.Grids(20);
        // Indexed by grid column, so entries 0 and 1 stay unused. The sums take in every row below
        // the header, which is why a fill must first drop an earlier totals row.
        Currency sums[8];
        for (int c = 2; c <= 7; ++c)
            for (int r = 1; r < g->Rows(); ++r) sums[c] = sums[c] + CellValue(g->TextMatrix(r, c));
        const Currency premium = sums[2].round(2, Rounding::HalfAwayFromZero);
        const Currency incurred = sums[5].round(2, Rounding::HalfAwayFromZero);
        // The ratio is worked from the summed amounts, not from the yearly ratios. Premiums of
        // 1000 and 3000 with 500 and 300 incurred give 800 * 100 / 4000 = 20.00 percent, where
        // averaging 50 and 10 would give 30.
        const QString ratio = premium.isZero() ? ratioText(Currency()) : ratioText(incurred * 100 / premium);
        // Built before any row is added: a claim count past 16 bits raises an overflow here, and
        // the grid then stays without a totals row.
        const QStringList cells{TranslateLabel(QStringLiteral("Totals")),
                                StandardText(sums[2]),
                                StandardText(sums[3]),
                                StandardText(sums[4]),
                                StandardText(sums[5]),
                                ratio,
                                QString::number(smallWhole(sums[7]))};
        // With a header and two years Rows() is 3: row 3 stays empty, the totals go to row 4 and
        // the grid grows to 5 rows.
        const int totals = g->Rows() + 1;  // after one empty row
        g->setRows(totals + 1);
        for (int c = 1; c <= 7; ++c) g->setTextMatrix(totals, c, cells[c - 1]);
    });
    return true;
}

bool ComboBoxes_Click_Core(frmClmHistoryAndMovments& s, int index) {
    forms::HourglassPointer hourglass;
    trapped([&s, index] {
        if (index == 2) {
            const QString t = s.ComboBoxes(2)->currentText();
            int y = 0;
            // A numeric year filters both grids. Any other text, such as "All Year", loads them
            // with year 0 and leaves the summary on the totals.
            if (isNumber(t, &y)) {
                s.load_clmsummary(s.mstrOffice, s.mstrPolicyNo, s.mlCertNo, y, QString(), QString(), kMsgNoClaims,
                                  QString());
                // The experience grid is filled before the summary boxes are refreshed, as on
                // loading.
                s.load_prmclm_experience(s.mstrOffice, s.mstrPolicyNo, s.mlCertNo, y);
                s.Load_Clmsummery_gen_info(QString::number(y));
            } else {
                s.load_clmsummary(s.mstrOffice, s.mstrPolicyNo, s.mlCertNo, 0, QString(), QString(), kMsgNoClaims,
                                  QString());
                s.load_prmclm_experience(s.mstrOffice, s.mstrPolicyNo, s.mlCertNo, 0);
                s.Load_Clmsummery_gen_info(t);
            }
            s.SSCommands(0)->setFocus();
        } else if (index == 100) {
            const QString choice = TrimBlanks(s.ComboBoxes(100)->currentText()).toUpper();
            if (choice == kAllClaims.toUpper()) {
                // Needs no second choice, so the search runs at once and the panel closes.
                s.load_clmsummary(s.mstrOffice, s.mstrPolicyNo, s.mlCertNo, 0, QString(), QString(), kMsgNoClaims,
                                  QString());
                closePanel(s);
            } else if (choice == kClaimNumber.toUpper()) {
                int y = 0;
                // The claim numbers offered are narrowed to the year shown on the screen, or to
                // none with NULL.
                const QString year = isNumber(s.ComboBoxes(2)->currentText(), &y) ? QString::number(y)
                                                                                    : QStringLiteral("NULL");
                s.Load_ComboBox("exec cl_cr_claims_no " + SqlText(s.mstrOffice) + ", " + SqlText(s.mstrPolicyNo) + ", " +
                                    QString::number(s.mlCertNo) + ", " + year,
                                QString(), s.ComboBoxes(101));
                // Nothing is preselected, so the user has to pick a value, and that pick is what
                // starts the search.
                s.ComboBoxes(101)->setCurrentIndex(-1);
                s.ComboBoxes(101)->setFocus();
            } else if (choice == kClaimStatus.toUpper()) {
                s.ComboBoxes(101)->clear();
                FillRefTableList(QStringLiteral("CLAIM-STATUS-CODE"), s.ComboBoxes(101), kCodeWidth, QString());
                s.ComboBoxes(101)->setCurrentIndex(-1);
                s.ComboBoxes(101)->setFocus();
            }
        } else if (index == 101) {
            // Picking a value acts as pressing the search button, so both ways share one path.
            s.SSCommands(11)->click();
            // Comes second because the search closes the panel, and closing it enables button 0
            // again; a disabled button cannot take the focus.
            s.SSCommands(0)->setFocus();
        }
    });
    return true;
}

bool ComboBoxes_KeyPress_Core(frmClmHistoryAndMovments& s, int index, qint16& keyAscii) {
    if (index == 2 || index == 100) {
        // Dropping the character keeps these two combos to choices from their lists.
        keyAscii = 0;  // Enter included: it does nothing more either
        return true;
    }
    // Other keys pass through unchanged, so text can be typed; only Enter (13) completes it and
    // searches.
    if (index != 101 || keyAscii != 13) return true;
    QComboBox* combo = s.ComboBoxes(101);
    // Picks the first item that starts with the typed text, whatever its case: "op" finds "Open".
    // An empty text matches the first item, and without a match the typed text stays for the
    // search.
    const QString typed = TrimBlanks(combo->currentText());
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).left(typed.size()).compare(typed, Qt::CaseInsensitive) == 0) {
            combo->setCurrentIndex(i);
            break;
        }
    keyAscii = 0;
    s.SSCommands(11)->click();
    return true;
}

bool SSCommands_Click_Core(frmClmHistoryAndMovments& s, int index) {
    forms::HourglassPointer hourglass;
    trapped([&s, index] {
        // Button 1 opens the search panel, 11 runs the search and 10 closes the panel; 200 stores
        // the previous losses and 0 leaves the screen.
        switch (index) {
            case 1: {
                // The tabs, menu, buttons and frame behind the panel are switched off while it is
                // open. Case 10 has to undo each of these, so the two lists must be changed
                // together.
                s.SSTab->setEnabled(false);
                s.ComboBoxes(100)->setCurrentIndex(-1);
                s.ComboBoxes(101)->clear();
                s.ComboBoxes(101)->setEditText(QString());
                QWidget* panel = s.SSPanels_10;
                panel->adjustSize();
                forms::PlacePanel(panel, 50, (s.height() - panel->height()) * 15 - 700);
                panel->setEnabled(true);
                s.mnuScreens->menuAction()->setEnabled(false);
                s.SSCommands(0)->setEnabled(false);
                s.SSCommands(1)->setEnabled(false);
                s.Frames(1)->setEnabled(false);
                if (s.SSTab->currentIndex() == 0) s.Load_ComboBox(s.mCriteria, QString(), s.ComboBoxes(100));
                // Filling the list made its first item current. It is deselected again so that the
                // criterion is the user's own choice.
                s.ComboBoxes(100)->setCurrentIndex(-1);
                s.ComboBoxes(100)->setFocus();
                break;
            }
            case 11: {
                const QString criterion = TrimBlanks(s.ComboBoxes(100)->currentText()).toUpper();
                // The whole item: a status item's code sits past its shown description.
                const QString value = TrimBlanks(forms::ListText(s.ComboBoxes(101))).toUpper();
                // An empty value runs no search, and the panel simply closes below.
                if (criterion == kClaimNumber.toUpper() && !value.isEmpty()) {
                    // The year goes as 0, so a search covers all years even when the screen shows
                    // one. The entry "All Claims" becomes an empty claim number, which lifts that
                    // filter too.
                    s.load_clmsummary(s.mstrOffice, s.mstrPolicyNo, s.mlCertNo, 0,
                                      value == kAllClaims.toUpper() ? QString() : value, QString(), kMsgNoClaimNumber,
                                      QString());
                } else if (criterion == kClaimStatus.toUpper()) {
                    // Read again without changing its case, because both the code and the message
                    // text come from it.
                    const QString item = TrimBlanks(forms::ListText(s.ComboBoxes(101)));
                    // The last character is the code and the rest the description. An item of
                    // "Open", padding and "O" searches for O, and the message for no result ends
                    // in ''Open'' and the criterion's name.
                    const QString code = item.right(1);
                    if (!code.isEmpty())
                        s.load_clmsummary(s.mstrOffice, s.mstrPolicyNo, s.mlCertNo, 0, QString(), code,
                                          kMsgNoClaimsOfStatus,
                                          "''" + TrimBlanks(item.chopped(1)) + "'' " + s.ComboBoxes(100)->currentText());
                }
                closePanel(s);
                break;
            }
            case 10:
                s.SSTab->setEnabled(true);
                s.SSPanels_10->setEnabled(false);
                s.SSPanels_10->hide();
                s.mnuScreens->menuAction()->setEnabled(gstrAppMode == u"QS");
                s.SSCommands(0)->setEnabled(true);
                // The search button returns only on the claims tab, the same rule as on a tab
                // change.
                s.SSCommands(1)->setEnabled(s.SSTab->currentIndex() == 0);
                s.Frames(1)->setEnabled(true);
                break;
            case 200:
                // A refused field keeps the screen open, with the user's entries still in the
                // boxes.
                if (storePreviousLoss(s)) unloadScreen(s);
                break;
            case 0: {
                // Outside NS nothing can have been entered, so the screen closes without a
                // question.
                if (s.mstrAppMode != u"NS") {
                    unloadScreen(s);
                    break;
                }
                const int answer = forms::MsgBox(GetMessageText(kMsgKeepPreviousLoss) + u'\n' +
                                                     GetMessageText(kMsgKeepPreviousLossChoices),
                                                 forms::vbYesNoCancel | forms::vbCritical, gstrAppTitle);
                // No deletes the stored losses and leaves; Yes stores them and leaves; Cancel does
                // neither, and the screen stays.
                if (answer == forms::vbNo) {
                    // A failed delete keeps the record and the screen: the rows are still stored.
                    if (!DeletePreviousClaims()) break;
                    gstrPrevClaimsInd.clear();
                    // The record is reset only after the delete succeeded, so memory and the
                    // stored rows agree. The currency then starts again from the policy's own.
                    gPrevLosses = {};
                    gPrevLosses.currencyCd = gstrCurrencyCd;
                    unloadScreen(s);
                } else if (answer == forms::vbYes) {
                    // Takes the same path as the store button, checks included, so Yes with a bad
                    // field also keeps the screen open.
                    s.SSCommands_Click(200);
                }
                break;
            }
            case 20:  // only the pointer comes back
                break;
            default: break;
        }
    });
    return true;
}

}  // namespace koru::ClmHistr_CR
