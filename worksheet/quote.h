#pragma once
// Quote issue and undo of the WIP in work, and the quote history the Quote History screen shows.

#include <QtGlobal>

class QAction;

namespace koru {

class frmQuote;

// The iteration a quote issue starts from and the one it creates.
inline qint16 giQuoteIterCur = 0;
inline qint16 giQuoteIterNext = 0;

// Issues a quote of the WIP in work: the server copies the iteration in hand into the next one,
// the WIP goes on there, and the history records the quoted iteration. A WIP past its last
// iteration, or whose next iteration the server cannot give, is told so and nothing changes.
void IssueQuote();
// Before the WIP is issued: offers to undo a quote that stands. False when the user says No.
bool ConfirmQuoteUndo();

// The history into the screen's grid, headings first.
void LoadQuoteHistory(frmQuote& s);
// Saves the remarks box as the remarks of the selected line and shows the history again; the
// box keeps what was typed when the server refuses it.
void UpdateQuoteRemarks(frmQuote& s);

// The rating screen's "Issue Quote" and "Quote Details" items: after rating (and when the grid
// engine enables the rating buttons), and after a change that needs rating again. The rating
// screen's hooks (setRatingScreenHooks) call them with its own items.
void SetQuoteMenuState(QAction* issueQuote, QAction* quoteDetails);
void DisableIssueQuoteMenu(QAction* issueQuote, QAction* quoteDetails);

}  // namespace koru
