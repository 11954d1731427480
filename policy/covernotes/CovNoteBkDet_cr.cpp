/*
 * Shows one grid row for each cover note of a book and lets the user record a reason and a remark
 * against a note. The book and its first and last note come in through globals; loading fills
 * every row as unused and then lays the recorded details over it. A click opens one cell at a time
 * for editing, a change sets a flag, and OK asks whether to save when that flag is set. Saving
 * compares each used row with its record and inserts, updates or skips it, all in one transaction.
 */
#include "policy/covernotes/CovNoteBkDet_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "policy/covernotes/cover_note_books.h"
#include "policy/covernotes/frmCovNoteBkDet.h"

#include <QApplication>
#include <QDateTime>

namespace koru::CovNoteBkDet_cr {

namespace {

using CoverNoteBooks::Warn;
using CoverNoteBooks::kGreen;
using CoverNoteBooks::kWhite;

constexpr qint32 kMsgUsedNoteLocked = 1442;
constexpr qint32 kMsgDetailsNotRead = 1478;
constexpr qint32 kMsgRemarkOfUnused = 1510;
constexpr qint32 kMsgSaveChanges = 1512;
constexpr qint32 kMsgNotSaved = 1532;

// A list entry is the description padded to this width, a space and the code, so the code stands
// in the entry itself and ReasonCodeOf can find it again from the cell's text.
constexpr qint16 kReasonWidth = 60;
// Grid columns count from 1 while the fields of a server row count from 0, so column c shows field
// c - 1: the status in column 2 comes from field 1.
enum Col { kColNote = 1, kColStatus = 2, kColDate = 3, kColPolicy = 4, kColBatch = 5, kColRemark = 6, kCols = 6 };

// Rows are filled and tested with this same translated word, so a row counts as unused only while
// its status is exactly this text.
QString unused() { return TranslateLabel(QStringLiteral("Unused")); }

// The reasons of the code list, read afresh; none when the list cannot be read.
void readReasons(frmCovNoteBkDet& s) {
    s.mReasons.clear();
    const auto rows = CoverNoteBooks::Rows("EXEC cl_cr_select_treftab " + QuotedText(CoverNoteBooks::kReasonList) +
                                           ", " + QuotedText(gstrRefGroupCd) + " ");
    if (!rows) return;
    for (const QStringList& r : *rows) {
        const QString code = r.value(0).trimmed(), description = r.value(1).trimmed();
        s.mReasons.push_back({code, description, PadToWidth(description, kReasonWidth) + u' ' + code});
    }
}

// The note recorded as used from administration: no policy is in work there, so its keys go blank.
QString insertCommand(const frmCovNoteBkDet& s, const QString& note, const QString& reason, const QString& remark) {
    // The values go to the procedure by position, so the blanks and zeros must keep their places;
    // dropping one would shift all that follow.
    const QStringList values{SqlText(gstrPolicyIssOffCd),
                             SqlText(gstrIssCompCd),
                             SqlText(note),
                             SqlText(s.mstrBookNo),
                             SqlText(gstrCurrentProducerCd),
                             SqlText(DateToText(QDate::currentDate())),
                             SqlText(QString()),
                             SqlText(remark),
                             SqlText(reason),
                             SqlText(QString()),
                             SqlText(QString()),
                             SqlText(QString()),
                             SQL_FormatValue(QStringLiteral("0"), 2),
                             SqlText(QString()),
                             SQL_FormatValue(QStringLiteral("0"), 2),
                             SqlText(gstrSrcSysID),
                             SqlText(gstrEnsureUserID),
                             SqlText(DateToText(QDateTime::currentDateTime()))};
    return "EXEC cl_cr_InsertTCOVRNOTES " + values.join(u',') + u' ';
}

// The order here is not that of insertCommand: producer and book come before the note, and the
// reason before the remark.
QString updateCommand(const frmCovNoteBkDet& s, const QString& note, const QString& reason, const QString& remark) {
    const QStringList values{gstrPolicyIssOffCd,
                             gstrIssCompCd,
                             gstrCurrentProducerCd,
                             s.mstrBookNo,
                             note,
                             reason,
                             remark,
                             gstrSrcSysID,
                             gstrEnsureUserID,
                             DateToText(QDateTime::currentDateTime())};
    QStringList quoted;
    for (const QString& v : values) quoted << QuotedText(v);
    return "EXEC cl_cr_UpdateTcovrnotes " + quoted.join(QStringLiteral(", "));
}

// Every used note whose reason or remark differs from what is recorded, in one transaction; false
// (nothing kept) after any refusal.
bool saveNotes(frmCovNoteBkDet& s) {
    // The codes are looked up in a fresh list, read before the transaction begins.
    readReasons(s);
    forms::Grid* g = s.spdCovNote;
    SaveTransaction unit;
    // A transaction that cannot begin skips the whole loop and ends in the same warning as a
    // refused step.
    bool saved = unit.begun();
    for (int row = 1; saved && row <= g->MaxRows(); ++row) {
        const QString note = g->TextMatrix(row, kColNote).trimmed();
        const QString status = g->TextMatrix(row, kColStatus).trimmed();
        const QString remark = g->TextMatrix(row, kColRemark).trimmed();
        if (status == unused()) continue;
        QVector<QStringList> recorded;
        // The record is read inside the transaction, and what it holds decides the step: no row
        // means an insert, a row means an update or nothing.
        saved = RunSaveStep(CoverNoteBooks::NoteCommand(gstrCurrentProducerCd, s.mstrBookNo, note), &recorded);
        if (!saved) break;
        // A recorded status whose reason has left the list keeps the reason recorded.
        QString reason = ReasonCodeOf(s, status);
        if (recorded.isEmpty()) {
            saved = RunSaveStep(insertCommand(s, note, reason, remark));
            continue;
        }
        if (reason.isEmpty()) reason = recorded[0].value(1).trimmed();
        // An unchanged note is passed over, so its record does not get the current user and time
        // that updateCommand would write.
        if (recorded[0].value(1).trimmed() == reason && recorded[0].value(2).trimmed() == remark) continue;
        saved = RunSaveStep(updateCommand(s, note, reason, remark));
    }
    // The commit is tried only when each step was accepted, and it can still fail itself, which
    // also leads to the warning.
    if (saved) saved = unit.commit();
    if (!saved) Warn(kMsgNotSaved);
    return saved;
}

}  // namespace

// Both forms occur in the status column: a reason picked from the combo box leaves the whole entry
// there. The first match in list order wins.
QString ReasonCodeOf(const frmCovNoteBkDet& s, const QString& status) {
    for (const auto& r : s.mReasons)
        if (r.entry.trimmed() == status || r.description == status) return r.code;
    return QString();
}

bool Form_Load_Core(frmCovNoteBkDet& s) {
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    forms::HourglassPointer hourglass;
    CoverNoteBooks::PrepareScreen(&s);
    s.lblProdNum->setText(gstrCurrentProducerCd);
    s.lblProdName->setText(gstrCurrentProducerName);
    s.lblCovNoteBkNum->setText(gstrCovNoteBookNo);
    // OK stays off until spdCovNote_Click_Core sees a click on a row.
    s.cmdOK->setEnabled(false);
    // Must be set before GetCovNoteInfo, which asks for the recorded notes by this number.
    s.mstrBookNo = s.lblCovNoteBkNum->text().trimmed();
    s.BuildCovNote();
    s.GetCovNoteInfo();
    return true;
}

bool BuildCovNote_Core(frmCovNoteBkDet& s) {
    forms::Grid* g = s.spdCovNote;
    g->setGridStyle(forms::Grid::Spreadsheet);
    g->setMaxCols(kCols);
    g->setRowHeight(0, 20 * 15);
    CoverNoteBooks::SetHeadings(g, {{"Cover Note No.", 10}, {"Status", 20}, {"Action Date", 20}, {"Policy No.", 10},
                                    {"Batch No.", 8}, {"Remark", 30}});
    return true;
}

// Builds the rows from the note range alone, then overwrites those that have a record. The row
// follows from the number: for a book from 101 to 125 there are 25 rows, and note 110 stands in
// row 110 - 101 + 1 = 10. A range whose end lies before its start gives no rows.
bool GetCovNoteInfo_Core(frmCovNoteBkDet& s) {
    forms::Grid* g = s.spdCovNote;
    const qint64 first = CoverNoteBooks::NoteValue(gstrCovNoteStartNo);
    const qint64 last = CoverNoteBooks::NoteValue(gstrCovNoteEndNo);
    g->setMaxRows(int(std::max<qint64>(last - first + 1, 0)));
    for (qint64 n = first; n <= last; ++n) {
        const int row = int(n - first) + 1;
        g->setTextMatrix(row, kColNote, QString::number(n));
        g->setTextMatrix(row, kColStatus, unused());
    }
    // The cells start locked; spdCovNote_Click_Core unlocks the one to be edited.
    g->LockBlock(1, 1, -1, -1, true);
    const qint32 recorded =
        CoverNoteBooks::Count(CoverNoteBooks::RecordedNotesCommand(gstrCurrentProducerCd, s.mstrBookNo)).value_or(0);
    if (recorded == 0) return true;
    const auto details = CoverNoteBooks::Rows(
        "EXEC cl_cr_SelectCoverDetails " + QuotedText(gstrPolicyIssOffCd) + ", " + QuotedText(s.mstrBookNo) + ", " +
        QuotedText(CoverNoteBooks::kReasonList) + ", " + QuotedText(gstrIssCompCd));
    if (!details) {
        Warn(kMsgDetailsNotRead);
        return true;
    }
    for (const QStringList& r : *details) {
        const qint64 n = CoverNoteBooks::NoteValue(r.value(0));
        // The range is tested first because the row is worked out from the number. The text must
        // agree as well: a record whose note is not written as the plain number in the row is left
        // out.
        if (n < first || n > last || g->TextMatrix(int(n - first) + 1, kColNote) != r.value(0).trimmed()) continue;
        const int row = int(n - first) + 1;
        for (int c = kColStatus; c <= kColRemark; ++c)
            g->setTextMatrix(row, c,
                             c == kColDate ? CoverNoteBooks::LongDateText(r.value(c - 1)) : r.value(c - 1).trimmed());
    }
    // A long date is never cut.
    g->setColWidthToFit(kColDate, 20 * 120);
    return true;
}

// Closes the cell opened by the previous click, locks the grid again and then opens the clicked
// cell if its column and status allow it. miOpenRow and miOpenCol remember that cell; zero means
// none is open.
bool spdCovNote_Click_Core(frmCovNoteBkDet& s, int col, int row) {
    forms::Grid* g = s.spdCovNote;
    if (row < 1 || row > g->MaxRows()) return true;
    if (s.miOpenRow > 0 && s.miOpenRow <= g->MaxRows()) {
        // The text is taken before the cell's type changes and put back afterwards, so a chosen
        // reason or typed remark survives the closing.
        const QString kept = g->TextMatrix(s.miOpenRow, s.miOpenCol);
        g->setCellBackColor(s.miOpenRow, s.miOpenCol, kWhite);
        g->setCellType(s.miOpenRow, s.miOpenCol, forms::Grid::CellTypeEdit);
        g->setTextMatrix(s.miOpenRow, s.miOpenCol, kept);
    }
    // Reset before the checks below, so a click that is refused leaves no cell marked as open.
    s.miOpenRow = s.miOpenCol = 0;
    s.cmdOK->setEnabled(true);
    g->LockBlock(1, 1, -1, -1, true);
    const QString status = g->TextMatrix(row, kColStatus);
    if (col == kColRemark) {
        // saveNotes skips unused rows, so a remark typed on one would never be stored.
        if (status.trimmed() == unused()) {
            Warn(kMsgRemarkOfUnused);
            return true;
        }
        g->setCellLocked(row, col, false);
        g->setCellBackColor(row, col, kGreen);
        g->setCellType(row, col, forms::Grid::CellTypeEdit);
        s.miOpenRow = row, s.miOpenCol = col;
    } else if (col == kColStatus) {
        // A reason chosen on the screen but not yet saved already makes the note count as used, so
        // the status cell opens only while it still reads unused.
        if (status != unused()) {
            Warn(kMsgUsedNoteLocked);
            return true;
        }
        g->setCellBackColor(row, col, kGreen);
        g->setCellLocked(row, col, false);
        g->setCellType(row, col, forms::Grid::CellTypeComboBox);
        readReasons(s);
        // The entries are separated by tabs. The unused word comes first, so the user can leave
        // the note as it is.
        QString items = unused() + u'\t';
        for (const auto& r : s.mReasons) items += r.entry.trimmed() + u'\t';
        g->setTypeComboBoxList(row, col, items);
        // Written again once the list is in place, so the cell still shows its status.
        g->setTextMatrix(row, col, status);
        s.miOpenRow = row, s.miOpenCol = col;
    }
    return true;
}

bool spdCovNote_Change_Core(frmCovNoteBkDet& s) {
    s.mbChanged = true;
    return true;
}

bool cmdOK_Click_Core(frmCovNoteBkDet& s) {
    forms::HourglassPointer hourglass;
    if (s.mbChanged) {
        // Cleared before the question and set again only when a save fails.
        s.mbChanged = false;
        QApplication::beep();
        // Any answer but Yes falls through to the unload below, and the edits are dropped.
        const int answer =
            forms::MsgBox(GetMessageText(kMsgSaveChanges), forms::vbYesNo | forms::vbQuestion, gstrAppTitle);
        // A save that fails keeps the screen and what was typed; the next OK asks again.
        if (answer == forms::vbYes && !saveNotes(s)) {
            s.mbChanged = true;
            return true;
        }
    }
    forms::Unload(&s);
    return true;
}

// Leaves without looking at mbChanged, so edits are given up without a question.
bool cmdCancel_Click_Core(frmCovNoteBkDet& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::CovNoteBkDet_cr
