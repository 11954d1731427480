/*
 * Runs the Rate command as a chain of checks, the rating call and the work that must follow it.
 * cmdRate_Click takes the checks in order, and the first that fails ends the command with false
 * before ClickRateHandle is reached. The rates on the worksheet are noted just before the rating
 * and compared after it, because the rating may change them. In between, afterRating brings the
 * buttons, tax codes, total and reinsurance into line with the new premiums. Worksheet lines come
 * from the shared gaGridRows, and gGridRow is borrowed for a while by the adjustment factor step.
 */
#include "worksheet/NewRateRate_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/ospbroker.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/progress.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "worksheet/NewRateSide_cr.h"
#include "worksheet/NewRate_cr.h"
#include "worksheet/adjfactor_screen.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridedit.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratecommand.h"
#include "worksheet/worksheetload.h"

#include <QProgressBar>

#include <tuple>
#include <vector>

namespace koru {

namespace {

// Built on first use, and empty until setAdjustmentFactorScreenLoader fills it.
AdjustmentFactorScreenLoader& adjustmentFactorLoader() {
    static AdjustmentFactorScreenLoader loader;
    return loader;
}

}  // namespace

void setAdjustmentFactorScreenLoader(AdjustmentFactorScreenLoader loader) {
    adjustmentFactorLoader() = std::move(loader);
}

// Null when no loader is installed; factorsResavedAccepted then passes the location over. The
// caller owns the screen it gets.
std::unique_ptr<AdjustmentFactorScreen> LoadAdjustmentFactorScreen() {
    return adjustmentFactorLoader() ? adjustmentFactorLoader()() : nullptr;
}

namespace NewRate_cr {

namespace {

constexpr qint32 kMsgNoKeyLocation = 12058;
constexpr qint32 kMsgAboveAuthority = 12021;
constexpr qint32 kMsgCancelWithoutPremium = 1774;
constexpr qint32 kMsgDuplicateKeys = 1692;
// This text, kMsgDiffersFromLimits and kMsgGoOn are pieces of one question, put together around
// the insured amount in lossHistoryAgrees.
constexpr qint32 kMsgTotalInsured = 2523;
constexpr qint32 kMsgDiffersFromLimits = 2525;
constexpr qint32 kMsgGoOn = 608;
constexpr qint32 kMsgNoDeductible = 12181;
constexpr qint32 kMsgFactorsSaved = 12145;
constexpr qint32 kMsgFactorsPercent = 12146;
constexpr qint32 kMsgFactorsStop = 12147;
constexpr qint32 kMsgFactorLocation = 12148;
constexpr qint32 kMsgConflictsAfterRate = 1835;
constexpr qint32 kCommandFailed = 1000;
constexpr qint32 kMsgRatesNotKept = 21020;
constexpr int kMarkCol = 1;

// Column 1 of the last row, trimmed; empty without a row or when the command failed.
QString lastAnswer(const QString& command, bool* anyRow = nullptr) {
    QVector<QStringList> rows;
    const bool read = ReadCommandRows(command, &rows);
    // anyRow is false for a failed command as well as for one without rows; it separates no answer
    // from a blank one.
    if (anyRow) *anyRow = read && !rows.isEmpty();
    return read && !rows.isEmpty() ? TrimBlanks(rows.last().value(0)) : QString();
}

QString standard(const Currency& amount) { return amount.toText(2, u'.', u',', true); }

// Only a Y counts. A failed or empty read gives an empty string, so the rating stops as if no key
// location were marked.
bool keyLocationMarked() {
    return lastAnswer("Execute CL_CHN_KEY_LOC_ENQ " + SqlText(gstrRefNo) + ", " + SqlText(gstrWipIterNo)) == u"Y";
}

// A loss-history WIP: no key twice, and its limits as its total insured unless the user goes on.
bool lossHistoryAgrees() {
    if (GridHasDuplicateKeys()) {
        forms::MsgBox(GetMessageText(kMsgDuplicateKeys), forms::vbCritical);
        return false;
    }
    const Currency limits = GridSumLiabilityLimits();
    const Currency insured = GetTotalInsuredAmount();
    if (limits == insured) return true;
    const QString question = GetMessageText(kMsgTotalInsured) + u' ' + standard(insured) + u' ' +
                             GetMessageText(kMsgDiffersFromLimits) + u'\r' + GetMessageText(kMsgGoOn);
    // Any answer but No goes on. Limits of 500 against 600 insured bring the question; equal
    // amounts have already returned true.
    return forms::MsgBox(question, forms::vbYesNo | forms::vbInformation) != forms::vbNo;
}

// The marks the last rating's checks left in column 1.
void clearFailureMarks(forms::Grid* grid) {
    if (!grid) return;
    for (int line = 1; line <= grid->MaxRows(); ++line) {
        // Column and row come first, because the action works on the current cell.
        grid->setCol(kMarkCol);
        grid->setRow(line);
        grid->setAction(forms::Grid::ActionClear);
    }
}

// No row at all passes as complete, and so does a failed read, since lastAnswer reports both
// alike. A row that is there must say Y, in upper or lower case.
bool deductiblesComplete() {
    bool anyRow = false;
    const QString answer = lastAnswer("Execute CL_CHN_PROPERTY_DEDUCTIBLE_CHK " + SqlText(gstrRefNo) + ", " +
                                          SqlText(gstrWipIterNo) + ", " + SqlText(gstrSrcSysID),
                                      &anyRow);
    return !anyRow || answer.toUpper() == u"Y";
}

// A package location with all five sections has its adjustment factors saved again; false when
// a save was refused or the user then chooses to stop.
bool factorsResavedAccepted() {
    QStringList entries;
    QString firstPercent;
    bool percentTaken = false;
    // gGridRow is lent to the factor screens and must be put back on each way out, or later code
    // would take a section for the row in hand.
    const GridRow saved = gGridRow;
    for (qint16 n = 1; n < giGridRowsInUse; ++n) {
        // GridGetRow gets a copy, so the loop counter cannot be moved by the call.
        qint16 index = n;
        GridRow location;
        if (GridGetRow(index, location) != 0 || GridLevelLetter(location.Level) != 'L') continue;
        // The factor screen loads for the last child read.
        if (CountPackageSections(location, &gGridRow) != 5) continue;
        std::unique_ptr<AdjustmentFactorScreen> factors = LoadAdjustmentFactorScreen();
        if (!factors) continue;
        // The question quotes the percent of the first factor screen only, whatever later
        // locations show.
        if (!percentTaken) {
            firstPercent = factors->txtDiscountPercent();
            percentTaken = true;
        }
        // A save the server refused (and the user was told of) stops the rating.
        if (factors->cmdOK_Click_Before()) {
            if (!factors->cmdOK_Click_Core()) {
                gGridRow = saved;
                return false;
            }
            factors->cmdOK_Click_After();
        }
        entries << GetMessageText(kMsgFactorLocation) + u' ' + QString::number(gGridRow.LocNo);
    }
    gGridRow = saved;
    // With no package location handled there is nothing to ask; without an installed loader the
    // method ends here too.
    if (entries.isEmpty()) return true;
    const QString question = GetMessageText(kMsgFactorsSaved) + u' ' + entries.join(u',') + u' ' +
                             GetMessageText(kMsgFactorsPercent) + firstPercent + GetMessageText(kMsgFactorsStop);
    // Yes means stop and gives false; No lets the rating go on. Nothing here undoes the saves made
    // in the loop.
    return forms::MsgBox(question, forms::vbYesNo | forms::vbQuestion, gstrDBAppName) != forms::vbYes;
}

// Turns a failed command into an exception, so that the caller's later steps do not run on a
// half-finished state.
void sendOrRaise(const QString& command, const char* what) {
    if (ExecuteSQLCommand(command) != dbclient::SUCCEED)
        throw RuntimeError(kCommandFailed, QString::fromLatin1(what));
}

// True when no conflict stops the endorsement's rated results.
bool noConflictsAfterRating() {
    ShowProgress();
    if (QWidget* progress = forms::loadedScreen(QStringLiteral("frmProgress")))
        if (auto* bar = progress->findChild<QProgressBar*>()) bar->setVisible(false);
    SetProgressCaption(GetMessageText(kMsgConflictsAfterRate));
    // Starts as false, so a check that leaves it alone counts as a conflict.
    bool answer = false;
    CheckOSPConflicts(answer, QStringLiteral("AFTERRATE"));
    forms::setMousePointer(forms::vbDefault);
    CloseProgress();
    if (!answer) {
        // With a conflict the new results are invalidated, and the commands enabled below, which
        // build on rated figures, are not switched on.
        InvalidateRatingResults();
        return false;
    }
    EnableRateButton(QStringLiteral("cmdEndorse"), 5, true);
    EnableRateButton(QStringLiteral("cmdCommission"), 2, true);
    EnableRateButton(QStringLiteral("cmdCoinsurance"), 8, true);
    EnableRateButton(QStringLiteral("cmdPremSumm"), 7, true);
    EnableRateButton(QStringLiteral("cmdReins"), 6, true);
    SetQuoteMenuState();
    GridDeferUpdate(false);
    return true;
}

void showTotalAfterRating(frmNewRate& s) {
    QVector<QStringList> rows;
    if (!ReadCommandRows("exec CL_CHN_TOTLIABAMT_UPD " + SqlText(gstrRefNo) + "," + SqlText(gstrWipIterNo), &rows))
        throw RuntimeError(kCommandFailed, QStringLiteral("The total sum insured could not be worked out."));
    for (const QStringList& row : rows) ShowTotalSumInsuredText(s, TrimBlanks(row.value(0)));
}

// The rate a coverage line shows before rating, kept by the line's key: the rating may compact
// the worksheet.
struct ShownRate {
    // Location, section, risk and coverage number. shownRates and tellRatesNotKept must build the
    // key in this same order.
    std::tuple<qint32, qint32, qint32, qint32> key;
    QString name;
    Currency rate;
};

std::vector<ShownRate> shownRates() {
    std::vector<ShownRate> shown;
    for (qint16 i = 1; i < giGridRowsInUse; ++i) {
        const GridRow& row = gaGridRows[size_t(i)];
        // The line's own rate wins, and the user's is taken only when that is zero. Rate 0 with
        // UserRate 1.5 is noted as 1.5, Rate 2 with UserRate 1.5 as 2; with both at zero the line
        // is left out.
        const Currency rate = !row.Rate.isZero() ? row.Rate : row.UserRate;
        if (row.Deleted || GridLevelLetter(row.Level) != 'C' || rate.isZero()) continue;
        shown.push_back({{row.LocNo, row.SectNo, row.RiskNo, row.CovNo}, row.Name, rate});
    }
    return shown;
}

// A rate typed on the worksheet that the rating put back is not put back without a word.
void tellRatesNotKept(const std::vector<ShownRate>& before) {
    const auto rateText = [](Currency rate) { return rate.toShortText().replace(u'.', DecimalMark()); };
    QStringList lines;
    for (const ShownRate& shown : before) {
        for (qint16 i = 1; i < giGridRowsInUse; ++i) {
            const GridRow& row = gaGridRows[size_t(i)];
            if (std::tuple{row.LocNo, row.SectNo, row.RiskNo, row.CovNo} != shown.key) continue;
            // A rate noted as 1.5 that now stands at 1.2 gives an entry. A line that was deleted,
            // or whose key is gone, gives none.
            if (!row.Deleted && row.Rate != shown.rate)
                lines << shown.name + ": " + rateText(shown.rate) + " typed, " + rateText(row.Rate) + " rated";
            break;
        }
    }
    if (!lines.isEmpty())
        forms::MsgBox(GetMessageText(kMsgRatesNotKept) + u'\n' + lines.join(u'\n'), forms::vbInformation, gstrAppTitle);
}

// Each step relies on the one before it. A failed command throws, and a conflict returns early:
// the total, the currency menus and the reinsurance run are then skipped, while cmdRate_Click
// still goes on to tellRatesNotKept.
void afterRating(frmNewRate& s) {
    GridRefresh(0);
    s.cmdCopyLoc->setEnabled(false);
    // An index of -1 asks for the row in hand instead of a numbered one.
    qint16 current = -1;
    GridRow row;
    if (const qint16 rc = GridGetRow(current, row); rc != 0)
        throw RuntimeError(rc, QStringLiteral("The worksheet has no row in hand."));
    s.UpdateButtons(row);

    // The tax codes follow the rated premiums.
    sendOrRaise("exec cl_cr_taxcode_pru " + SqlText(gstrRefNo) + "," + SqlText(gstrWipIterNo) + "," +
                    SqlText(gstrPolicyIssOffCd),
                "The tax codes of the rated policy could not be set.");
    SQL_FlushResults(giDBConn);
    // The instalment plan was made for the premiums before this rating.
    gbInstalmentsSaved = false;

    if (gstrAppMode.trimmed().toUpper() == u"ES" && gbOSPStyle && !noConflictsAfterRating()) return;

    showTotalAfterRating(s);
    // The currency menus open only while Next is usable, the same state mnuSelCur_Click asks for
    // outside an enquiry.
    if (gbUseXQ5CurrencyConversion && s.cmdOK->isEnabled()) {
        s.mnuChgCur->setEnabled(true);
        s.mnuSelCur->setEnabled(true);
    }
    cmdReins_Click(s);
}

}  // namespace

bool cmdRate_Click(frmNewRate& s) {
    const QString mode = gstrAppMode.trimmed().toUpper();
    if (mode != u"QS" && !keyLocationMarked()) {
        forms::MsgBox(GetMessageText(kMsgNoKeyLocation), forms::vbCritical, gstrAppTitle);
        return false;
    }
    // A total equal to the limit passes: with an authority of 1,000,000, limits of 1,000,000 are
    // rated and 1,000,001 stop.
    if ((mode == u"NS" || mode == u"ES") && gcurAuthorityLimit < GridSumLiabilityLimits()) {
        // The figures with the message: the user has to know how far to bring the limits down.
        forms::MsgBox(GetMessageText(kMsgAboveAuthority) + QStringLiteral("\n\n") +
                      QStringLiteral("Your authority limit: %1. The liability limits total %2.")
                          .arg(gcurAuthorityLimit.toText(2, u'.', u',', true),
                               GridSumLiabilityLimits().toText(2, u'.', u',', true)));
        return false;
    }
    // No rating while amounts are shown in a display currency; this stop gives no message.
    if (gbConvertDispCur) return false;
    if (gstrCancelTypeCd.trimmed() == u"011" && mode == u"XS" && GridNoEndorsementPremium()) {
        forms::MsgBox(GetMessageText(kMsgCancelWithoutPremium));
        return false;
    }
    if (s.strTransTypeDurl().trimmed() == u"DJ" && !lossHistoryAgrees()) return false;
    // Cleared only after the checks above have passed, so an earlier stop leaves the last marks in
    // view.
    clearFailureMarks(s.sprRating());
    if (gstrMajorlineCd.trimmed() == u"06" && mode != u"QS" && !deductiblesComplete()) {
        forms::MsgBox(GetMessageText(kMsgNoDeductible), forms::vbCritical, gstrAppTitle);
        return false;
    }
    if ((mode == u"NS" || mode == u"RS") && gbIsCBUProduct && !factorsResavedAccepted()) return false;
    // Has to stand before ClickRateHandle, since the rating may overwrite the rates and move the
    // lines.
    const std::vector<ShownRate> rates = shownRates();
    if (!ClickRateHandle()) return false;
    afterRating(s);
    tellRatesNotKept(rates);
    return true;
}

}  // namespace NewRate_cr
}  // namespace koru
