/*
 * Issues quotes of the WIP in gstrRefNo, offers to undo them and shows their history, with the
 * stored data changed through server procedures. IssueQuote asks the server for the highest
 * iteration, has the next one created and then moves gstrWipIterNo to it; ConfirmQuoteUndo and the
 * menu functions read that same global, so it has to name the iteration in hand before they run.
 * The history grid is filled by LoadQuoteHistory, which UpdateQuoteRemarks calls again after a
 * successful save. The two menu functions send nothing to the server and only switch the items on
 * or off.
 */
#include "worksheet/quote.h"

#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/hourglass.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "worksheet/frmQuote.h"

#include <QAction>
#include <QApplication>

#include <algorithm>
#include <optional>

namespace koru {

namespace {

constexpr qint32 kMsgUndoQuote = 2597;
constexpr qint32 kMsgLastIteration = 2598;
constexpr qint32 kMsgQuoteIssued = 12182;
constexpr qint32 kMsgNoNextIteration = 20410;
constexpr qint32 kMsgHistoryNotWritten = 21350;
constexpr qint32 kMsgUndoNotDone = 21351;

// The iteration columns hold two digits.
constexpr qint16 kLastIteration = 99;
// Lines the grid shows even for a short history, as a list of quotes to come.
constexpr int kShownLines = 10;

// A label of 0 marks a column without a heading, which is left blank instead of being translated.
struct Heading {
    qint32 label;
    const char* text;
    int twips;
};
// The order must match the columns cl_cr_quotehis_prs returns, because LoadQuoteHistory uses one
// index for both heading and cell. An entry added here also widens the grid and the reading of
// each row.
constexpr Heading kHeadings[] = {{0, "", 400},
                                 {72010, "Remarks", 4500},
                                 {72011, "Date quoted", 2000},
                                 {72012, "Premium", 2000},
                                 {72013, "User Id", 2000}};

// The kind picks the check: IssueQuote sends "B" with blank iteration and mode, ConfirmQuoteUndo
// sends "A" to ask and "D" before undoing.
QString validation(const QString& iteration, const QString& mode, const char* kind) {
    return QStringLiteral("exec CL_CR_quote_validations ") + QuotedText(gstrRefNo) + u',' + QuotedText(iteration) +
           u',' + QuotedText(mode) + u',' + QuotedText(QLatin1String(kind));
}

// The box of a failed call: the number, then what it means.
void errorBox(qint32 number) {
    forms::MsgBox(QString::number(number) + QStringLiteral("\r\n") + GetMessageText(number), forms::vbOKOnly);
}

// The iteration the WIP's highest one is followed by; nothing when the server gave no number.
std::optional<qint16> nextIteration(const QVector<QStringList>& rows) {
    // The last row decides: an unreadable last row clears a number found earlier, and no rows at
    // all give nothing.
    std::optional<qint16> next;
    for (const QStringList& row : rows) {
        bool ok = false;
        const int n = TrimBlanks(row.value(0)).toInt(&ok);
        // The bounds keep n + 1 well inside qint16. An answer of 2 gives 3; 99 gives 100, which
        // IssueQuote then refuses as past the last iteration; 1000 or a negative number gives
        // nothing.
        next = ok && n >= 0 && n < 1000 ? std::optional<qint16>(qint16(n + 1)) : std::nullopt;
    }
    return next;
}

}  // namespace

void IssueQuote() {
    giQuoteIterCur = 0;
    giQuoteIterNext = 0;
    gstrQuoteBaseIterNo = QStringLiteral("1");
    giQuoteIterCur = qint16(ValInt32(TrimBlanks(gstrWipIterNo)));
    if (giQuoteIterCur > kLastIteration) {
        forms::MsgBox(GetMessageText(kMsgLastIteration), forms::vbOKOnly);
        return;
    }
    QVector<QStringList> rows;
    if (!ReadCommandRows(validation(QStringLiteral(" "), QStringLiteral(" "), "B"), &rows)) return;
    const auto next = nextIteration(rows);
    if (!next) {
        forms::MsgBox(GetMessageText(kMsgNoNextIteration), forms::vbExclamation);
        return;
    }
    // A new iteration past two digits could not be stored: refused before the copy.
    if (*next > kLastIteration) {
        forms::MsgBox(GetMessageText(kMsgLastIteration), forms::vbOKOnly);
        return;
    }
    // Set only once the number is known to fit two digits, so a refusal above leaves it at 0.
    giQuoteIterNext = *next;
    const QString nextText = QString::number(giQuoteIterNext);
    if (!SendCommandAccepted(QStringLiteral("exec cl_chn_quote_main ") + QuotedText(gstrRefNo) + u',' +
                             QuotedText(nextText) + ", ' ', ' ', 0, ' ', 0, 'N', " +
                             QuotedText(QString::number(giQuoteIterCur)) + u',' + QuotedText(gstrLoginID) + ", 0"))
        return;
    // The WIP moves on only after the server accepted the copy; a refused copy returns above with
    // gstrWipIterNo unchanged.
    gstrWipIterNo = nextText;
    forms::MsgBox(GetMessageText(kMsgQuoteIssued) + u' ' + nextText, forms::vbInformation);
    // The history records the iteration before the new one, and never 0: next 3 records 2, next 1
    // records 1. A failure here is only reported, since the copy is already made and the WIP stays
    // on the new iteration.
    const int quoted = giQuoteIterNext - 1 == 0 ? 1 : giQuoteIterNext - 1;
    if (!SendCommandAccepted(QStringLiteral("exec cl_cr_quotehis_pri ") + QuotedText(gstrRefNo) + u',' +
                             QuotedText(QString::number(quoted)) + u',' + QuotedText(gstrLoginID) + u',' +
                             QuotedText(gstrPolicyIssOffCd) + ", ' '"))
        errorBox(kMsgHistoryNotWritten);
}

bool ConfirmQuoteUndo() {
    QVector<QStringList> rows;
    QString flag;
    // A refused check (its message shown) stops the issue: the WIP may be in another's work.
    if (!ReadAcceptedCommandRows(validation(gstrWipIterNo, gstrAppMode, "A"), &rows)) return false;
    // Without rows the flag stays empty, which counts as no quote to undo, and the issue goes on.
    if (!rows.isEmpty()) flag = TrimBlanks(rows.first().value(0)).left(1);
    if (flag != u"Y") return true;
    if (forms::MsgBox(GetMessageText(kMsgUndoQuote), forms::vbYesNo | forms::vbCritical) == forms::vbNo) return false;
    clsHourGlass hourglass;
    // A refused "D" check skips the undo and leaves gstrQuoteBaseIterNo as it was, yet still
    // answers true.
    if (!SendCommandAccepted(validation(gstrWipIterNo, gstrAppMode, "D"))) return true;
    // The issue goes on without the undo; the user knows the quote is still there.
    if (!SendCommandAccepted(QStringLiteral("exec cl_cr_QUOTE_undo ") + QuotedText(gstrRefNo) + u',' +
                             QuotedText(gstrWipIterNo)))
        errorBox(kMsgUndoNotDone);
    gstrQuoteBaseIterNo = gstrWipIterNo;
    return true;
}

void LoadQuoteHistory(frmQuote& s) {
    forms::Grid* g = s.grdQuoteGrid;
    g->setMaxRows(0);
    g->setCols(int(std::size(kHeadings)));
    for (int col = 0; col < int(std::size(kHeadings)); ++col) {
        const Heading& h = kHeadings[col];
        g->setColWidth(col, h.twips);
        g->setTextMatrix(0, col,
                         h.label ? TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QString::fromLatin1(h.text),
                                                  h.label)
                                 : QString());
    }
    QVector<QStringList> rows;
    const bool read = ReadCommandRows(QStringLiteral("exec cl_cr_quotehis_prs ") + QuotedText(gstrRefNo) + u',' +
                                          QuotedText(gstrPolicyNo) + u',' + QString::number(glCertNo) + u',' +
                                          QuotedText(gstrRenewalCertNo) + u',' + QuotedText(gstrPolicyIssOffCd) +
                                          u',' + QString::number(glEndorNo) + u',' + QuotedText(gstrAppMode),
                                      &rows);
    // A failed read still leaves the headings above blank lines: 3 rows or a failure show 10
    // lines, 14 rows show 14.
    g->setMaxRows(std::max(kShownLines, read ? int(rows.size()) : 0));
    if (!read) return;
    for (int i = 0; i < rows.size(); ++i)
        for (int col = 0; col < int(std::size(kHeadings)); ++col) {
            // A row with fewer columns than headings gives blank cells, as value() returns an
            // empty text past the end. Row 0 holds the headings, so the data starts at row 1.
            QString cell = TrimBlanks(rows[i].value(col));
            if (cell == u"NULL") cell.clear();
            g->setTextMatrix(i + 1, col, cell);
        }
}

void UpdateQuoteRemarks(frmQuote& s) {
    const QString iteration = TrimBlanks(s.lblDisplayWIPIterationNO->text());
    if (iteration.isEmpty()) {
        QApplication::beep();
        return;
    }
    const QString remarks = s.txtQuote->text();
    if (!SendCommandAccepted(QStringLiteral("exec cl_cr_quotehis_pru ") + QuotedText(TrimBlanks(s.lblDisplayWIPNo->text())) +
                             u',' + QuotedText(iteration) + u',' + QuotedText(gstrPolicyIssOffCd) + u',' +
                             QuotedText(remarks)))
        return;
    // Cleared only after the save is accepted, then the grid is reloaded to show the stored
    // remarks.
    s.txtQuote->clear();
    LoadQuoteHistory(s);
}

void SetQuoteMenuState(QAction* issueQuote, QAction* quoteDetails) {
    // The order matters, as later tests override this one: in "NS" with gbResumeWip set, the item
    // is enabled here and disabled just below. In other modes it keeps its present state.
    if (gstrAppMode == u"NS" || gstrAppMode == u"RS") issueQuote->setEnabled(true);
    if (gbResumeWip) {
        issueQuote->setEnabled(false);
        quoteDetails->setEnabled(true);
    }
    // An underlying policy of a master is quoted with its master.
    if (TrimBlanks(gstrMasterLinkType).toUpper() == u"U") issueQuote->setEnabled(false);
}

void DisableIssueQuoteMenu(QAction* issueQuote, QAction* quoteDetails) {
    issueQuote->setEnabled(false);
    // A WIP never quoted has no history to show.
    if (gstrAppMode != u"QS" && TrimBlanks(gstrWipIterNo) == u"1" && !gbResumeWip) quoteDetails->setEnabled(false);
}

}  // namespace koru
