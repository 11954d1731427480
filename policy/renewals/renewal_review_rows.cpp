/*
 * Holds the steps the two review lists share, working on widgets and texts handed in rather than
 * on either dialog's class. The producer search and the close also go through global state: the
 * search key, the picked producer, the review code. The decision is sent over the shared
 * connection giDBConn, and its answer is shown as a validation list.
 */
#include "policy/renewals/renewal_review_rows.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/ui/open_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "shell/rights.h"

#include <QLineEdit>

namespace koru {

bool RenewalNoticePending(const QString& status) {
    constexpr qint32 kMsgNoticePending = 1113;
    // Blanks and case do not count: " Pending " matches, while an empty status returns false
    // without a box.
    if (TrimBlanks(status).toUpper() != u"PENDING") return false;
    forms::MsgBox(GetMessageText(kMsgNoticePending), forms::vbInformation, gstrAppTitle);
    return true;
}

// " 7 " gives 7; an empty cell, "12.5" or a number too large for 32 bits gives 0.
qint32 RenewalCellNumber(const QString& text) {
    bool ok = false;
    const qint32 n = TrimBlanks(text).toInt(&ok);
    return ok ? n : 0;
}

// Type "R" with term count "2" enables all but Release; "R" with "0" leaves only the notice. "A"
// disables all four, and a blank type leaves only Release.
void SetRenewalDecisionButtons(const QString& recordType, const QString& termCount, QWidget* notice, QWidget* accept,
                               QWidget* acceptNow, QWidget* release) {
    const QString type = TrimBlanks(recordType);
    accept->setEnabled(false);
    acceptNow->setEnabled(false);
    release->setEnabled(false);
    if (type == u"R") {
        notice->setEnabled(true);
        const bool renewedBefore = RenewalCellNumber(termCount) > 0;
        accept->setEnabled(renewedBefore);
        acceptNow->setEnabled(renewedBefore);
    } else {
        notice->setEnabled(false);
        release->setEnabled(type != u"A");
    }
}

void TypedProducerSearch(QLineEdit* code, QLineEdit* name, QWidget* next, qint16& keyAscii) {
    // Both ways out call this, so the key is swallowed and the hourglass removed even after an
    // exception.
    const auto end = [&] {
        keyAscii = 0;
        forms::setMousePointer(forms::vbDefault);
    };
    forms::setMousePointer(forms::vbHourglass);
    // The producer search's own failures leave both boxes as they were.
    try {
        // Set before the search screen loads, so that the screen can start from the typed
        // character.
        gstrSearchKey = QString(QChar(keyAscii));
        const bool open = TrimBlanks(code->text()).isEmpty();
        QWidget* search = open ? LoadScreen(gfrmProducerSearch, QStringLiteral("ProducerSearch")) : nullptr;
        // The key was a single character, so this word can only have been put there since; the
        // screen is then unloaded unseen and both boxes stay as they are.
        if (TrimBlanks(gstrSearchKey).toUpper() == u"ERROR") {
            if (search) forms::Unload(search);
        } else {
            if (search) forms::ShowModal(search);
            // Without a producer code the boxes stay unchanged and the focus does not move to
            // next.
            if (TrimBlanks(gProducerMain.ProducerCd).isEmpty()) return end();
            code->setText(TrimBlanks(gProducerMain.ProducerCd));
            name->setText(TrimBlanks(gProducerMain.LastName) + u' ' + TrimBlanks(gProducerMain.FirstName));
        }
    } catch (const std::exception&) {
    }
    end();
    next->setFocus();
}

namespace {
// 120 twips are a twelfth of an inch, or 8 pixels at 96 dpi.
constexpr int kTwipsPerCharacter = 120;
}

void LayOutRenewalColumns(forms::Grid& grid, std::span<const RenewalColumn> columns) {
    const int count = int(columns.size());
    grid.setMaxCols(count);
    grid.setMaxRows(0);
    // Grid columns count from 1, the span from 0. A width of 8.5 becomes 1020 twips; fractions of
    // a twip are cut off.
    for (int col = 1; col <= count; ++col) grid.setColWidth(col, int(columns[col - 1].width * kTwipsPerCharacter));
    grid.setColWidth(0, 0);
}

// True means only that the server took the command; what it made of the decision is in the
// validation list.
bool WriteRenewalDecision(const QString& wip, const QString& iteration, const QString& code) {
    const QString text = "execute cl_cr_upd_recd_type_cd " + QuotedText(wip) + ", " + QuotedText(iteration) + ", " +
                         QuotedText(code);
    if (ExecuteSQLCommand(text) != dbclient::SUCCEED) return false;
    // The answer is read and the rest flushed so that no results stay pending on the shared
    // connection.
    SqlResults(giDBConn);
    SQL_FlushResults(giDBConn);
    ShowValidationList();
    return true;
}

void CloseRenewalReview(QWidget& screen) {
    screen.unsetCursor();
    gstrRenewalReviewCd = QStringLiteral(" ");
    RefreshMainMenuRights();
    // Unloading comes last, as the screen must not be touched after it.
    forms::Unload(&screen);
}

}  // namespace koru
