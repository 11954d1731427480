/*
 * Edits a list of remarks in a grid that the calling screen owns, and writes it back as a whole.
 * RemarksOpen binds the screen's controls into the single gEditor, loads the rows and the types
 * and enters the browse state; the two buttons then move between browsing, adding and updating,
 * and change the grid but not the stored list. RemarksSave and RemarksStoreForOwner share
 * StoreBoundList, which commits a pending edit, draws an id if there is none and replaces the
 * stored rows. RemarksClose hands back the id and drops the controls, after which the click
 * handlers do nothing.
 */
#include "common/ui/remarks.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/hourglass.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"

#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace koru {

namespace {

// kType and kFirstDate have a width of 0, so the user does not see them. kFirstDate holds a loaded
// date as the server sent it, kDate the same date formatted for display; the one-day rule and the
// save read kDate.
enum Column { kType = 0, kDate = 1, kUser = 2, kText = 3, kFirstDate = 4 };
constexpr int kTextLength = 254;
constexpr qint32 kGrey = 0xC0C0C0;
constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint32 kYellow = 0x00FFFF;

RemarksEditor gEditor;

// Width of the sample in the screen's font, in twips at 15 to the pixel; without a screen the
// default font is measured.
int twipsOf(const QWidget* screen, const char* sample) {
    const QFontMetrics metrics(screen ? screen->font() : QFont());
    return metrics.horizontalAdvance(QString::fromLatin1(sample)) * 15;
}

QString cell(int row, int col) { return gEditor.grid ? gEditor.grid->TextMatrix(row, col) : QString(); }

// The events of a screen that has gone, or of one the editor was never opened for, do nothing.
bool bound() {
    return gEditor.grid && gEditor.text && gEditor.types && gEditor.first && gEditor.second;
}

// A failure inside one of the routines that trap their own errors.
void showRoutineError(const QString& description, const char* routine) {
    forms::MsgBox(description + QStringLiteral("\r\n(REMARKS:") + QLatin1String(routine) + u')', forms::vbExclamation,
                  gstrAppTitle);
}

// Runs f and turns a RuntimeError or a standard exception into a message that names the routine.
// The caller goes on afterwards, and whatever f did before it failed stays done.
template <class F>
void trapped(const char* routine, F&& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        showRoutineError(e.description(), routine);
    } catch (const std::exception& e) {
        showRoutineError(QString::fromUtf8(e.what()), routine);
    }
}

void ConfigureGrid() {
    forms::Grid* g = gEditor.grid;
    gEditor.text->setMaxLength(kTextLength);
    g->setFixedCols(0);
    // The heading and one data row are the least this grid holds. DeleteRemark keeps to that by
    // blanking the last remark instead of removing its row.
    g->setRows(2);
    g->setCols(5);
    g->setFixedRows(1);
    const QString ref = gstrRefGroupCd, lang = gstrLanguageID;
    const struct {
        int col;
        int twips;
        const char* heading;
    } columns[] = {
        {kType, 0, nullptr},
        {kDate, twipsOf(gEditor.screen, "wwwwwwwww"), "Date"},
        {kUser, twipsOf(gEditor.screen, "wwwwww"), "User Id"},
        {kText, 6000, "Remarks"},
        {kFirstDate, 0, nullptr},
    };
    for (const auto& c : columns) {
        g->setColWidth(c.col, c.twips);
        g->setTextMatrix(0, c.col,
                         c.heading ? TranslateLabel(ref, lang, giDBConn, QLatin1String(c.heading), 0) : QString());
    }
    // SetRemarksState puts these captions on the buttons, so they have to be read before its first
    // call.
    gEditor.captionDelete = TranslateLabel(ref, lang, giDBConn, QStringLiteral("&Delete"), 0);
    gEditor.captionAdd = TranslateLabel(ref, lang, giDBConn, QStringLiteral("&Add"), 0);
    gEditor.captionUpdate = TranslateLabel(ref, lang, giDBConn, QStringLiteral("&Update"), 0);
    gEditor.captionCancel = TranslateLabel(ref, lang, giDBConn, QStringLiteral("Ca&ncel"), 0);
}

void LoadRemarkRows() {
    forms::Grid* g = gEditor.grid;
    SP_Begin(QStringLiteral("cl_cr_select_ttext"));
    SP_AddParam(MapRemarkOwnerType(gEditor.ownerType));
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(gstrRefGroupCd);
    SP_AddParam(gEditor.remarkId);
    if (SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED) {
        int k = 1;
        while (SP_NextRow() != dbclient::NO_MORE_ROWS) {
            // The grid grows only when a remark needs the row: the first fills row 1 of the two
            // there are, the second (k = 2) makes three. No blank row is left at the end, which
            // IsRemarkGridEmpty relies on when it looks at the last row alone.
            if (k >= g->Rows()) g->setRows(k + 1);
            const QString date = SP_Data(4);
            g->setTextMatrix(k, kFirstDate, date);
            g->setTextMatrix(k, kDate, FormatServerDate(date));
            g->setTextMatrix(k, kUser, TrimBlanks(SP_Data(3)).toLower());
            g->setTextMatrix(k, kText, TrimBlanks(SP_Data(5)));
            g->setTextMatrix(k, kType, TrimBlanks(SP_Data(6)));
            ++k;
        }
    }
    // Runs after a failure too, so that no unread results are left on the shared connection for
    // the next command.
    SQL_FlushResults(giDBConn);
}

void LoadRemarkTypes() {
    QComboBox* list = gEditor.types;
    forms::ClearList(list);
    const QString command = QStringLiteral("exec cl_cr_select_treftab 'COMMENT-TYPE-CODE',") +
                            SQL_FormatValue(gstrRefGroupCd, 1) + QStringLiteral(",NULL,") +
                            QString::number(GetListLanguageId());
    if (SQL_Select(giDBConn, command) == dbclient::SUCCEED) {
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            const QString code = TrimBlanks(SqlData(giDBConn, 1));
            // The system's own remark type is never chosen by a user.
            if (code.contains(QStringLiteral("05"))) continue;
            const int at = forms::AddItem(list, TrimBlanks(SqlData(giDBConn, 2)));
            // The item carries the code as a number, the form in which ShowRemarkRow looks it up
            // and selectedType returns it.
            forms::setItemData(list, at, ValInt32(code));
        }
    }
    SQL_FlushResults(giDBConn);
}

void ClearRemarkEdit() {
    gEditor.text->clear();
    forms::setListIndex(gEditor.types, -1);
}

void SetRemarkEditLock(bool locked) {
    gEditor.text->setReadOnly(locked);
    gEditor.types->setEnabled(!locked);
    forms::setBackColor(gEditor.text, locked ? kGrey : kWhite);
    forms::setBackColor(gEditor.types, locked ? kGrey : kWhite);
}

// Browsing locks the edit controls and frees the grid; adding and updating do the reverse. With
// the grid disabled the user cannot pick another row during an edit, so updateRow keeps pointing
// at the remark being changed.
void SetRemarksState(qint16 state) {
    gEditor.state = state;
    const bool browse = state == kRemarksBrowse;
    if (state != kRemarksBrowse && state != kRemarksAdd && state != kRemarksUpdate) return;
    gEditor.first->setText(browse ? gEditor.captionAdd : gEditor.captionUpdate);
    gEditor.second->setText(browse ? gEditor.captionDelete : gEditor.captionCancel);
    gEditor.first->setEnabled(true);
    gEditor.second->setEnabled(true);
    SetRemarkEditLock(browse);
    gEditor.grid->setEnabled(browse);
    // Has to follow SetRemarkEditLock, which has just painted the type list white.
    if (state == kRemarksAdd) forms::setBackColor(gEditor.types, kYellow);
}

// The heading, a row out of range and a row without a date are ignored, and the edit controls then
// keep what they show. Callers that want them empty call ClearRemarkEdit first.
void ShowRemarkRow(int r) {
    if (r <= 0 || r >= gEditor.grid->Rows() || cell(r, kDate).isEmpty()) return;
    gEditor.text->setText(cell(r, kText));
    if (!cell(r, kType).isEmpty())
        SelectListItemByData(gEditor.types, ValInt32(cell(r, kType)));
    else
        forms::setListIndex(gEditor.types, -1);
}

// The server's process date; the one read before stays when none comes back.
void ReadProcessDate() {
    if (SQL_Select(giDBConn, QStringLiteral("exec cl_cr_get_process_date ")) == dbclient::SUCCEED &&
        SqlNextRow(giDBConn) == dbclient::REG_ROW)
        if (const auto d = ParseDateText(SqlData(giDBConn, 1))) gEditor.processDate = d->date();
    SQL_FlushResults(giDBConn);
}

QString processDateText() {
    return gEditor.processDate ? DateToText(*gEditor.processDate) : QString();
}

// Whether a remark of row r is recent enough to change or remove: dated on the process date, the
// day before or later. Message 1089 otherwise.
bool PassesOneDayRule(int r) {
    const auto remarkDate = ParseDateText(cell(r, kDate));
    ReadProcessDate();
    // Days are counted from the remark to the process date: a remark of the 10th passes on the
    // 10th (0) and the 11th (1) and fails on the 12th (2). A remark dated later gives a negative
    // count and passes. If either date is missing or unreadable, the rule fails.
    if (remarkDate && gEditor.processDate && remarkDate->date().daysTo(*gEditor.processDate) <= 1) return true;
    forms::MsgBox(GetMessageText(1089), forms::vbExclamation, gstrAppTitle);
    return false;
}

void AddRemarkRow(const QString& text, qint32 type) {
    forms::Grid* g = gEditor.grid;
    // A new remark always lands in row 1. An empty grid has a blank row there to fill; otherwise a
    // row is inserted and addedRows is shifted with it, so that each flag stays beside its remark:
    // false, true for rows 1 and 2 becomes true, false, true.
    if (!IsRemarkGridEmpty()) {
        g->AddItem(QString(), 1);
        gEditor.addedRows.insert(1, true);
    } else {
        gEditor.addedRows[1] = true;
    }
    g->setTextMatrix(1, kType, QString::number(type));
    ReadProcessDate();
    g->setTextMatrix(1, kFirstDate, processDateText());
    g->setTextMatrix(1, kDate, processDateText());
    g->setTextMatrix(1, kUser, gstrLoginID.toLower());
    g->setTextMatrix(1, kText, text);
    g->setRow(1);
}

// The dates are left alone, so the one-day rule still counts from the day the remark was first
// written, while the user becomes whoever changed it.
void UpdateRemarkRow(int r, const QString& text, qint32 type) {
    gEditor.grid->setTextMatrix(r, kText, text);
    gEditor.grid->setTextMatrix(r, kType, QString::number(type));
    gEditor.grid->setTextMatrix(r, kUser, gstrLoginID.toLower());
}

void BeginRemarkUpdate(int r) {
    if (!PassesOneDayRule(r)) return;
    ShowRemarkRow(r);
    SetRemarksState(kRemarksUpdate);
    // The commit writes to this remembered row, not to the grid's current one.
    gEditor.updateRow = qint16(r);
}

void DeleteRemark() {
    forms::Grid* g = gEditor.grid;
    const int r = g->Row();
    if (r <= 0 || r >= g->Rows() || IsRemarkGridEmpty()) return;
    // A remark added since the list was opened skips the date check. value() gives false for a row
    // beyond the flags, which is then treated as a stored one.
    if (!gEditor.addedRows.value(r) && !PassesOneDayRule(r)) return;
    // Three rows mean a heading and two remarks, so one can go. The only remark is blanked
    // instead, and its empty date is what makes the grid count as empty.
    if (g->Rows() >= 3) {
        g->RemoveItem(r);
        // Closes the gap in the flags just as the grid closed its own; without it the flags below
        // would belong to the wrong remarks.
        gEditor.addedRows.remove(r);
        if (g->Row() >= g->Rows()) g->setRow(g->Rows() - 1);
    } else {
        for (int c : {kDate, kType, kText, kUser}) g->setTextMatrix(r, c, QString());
        gEditor.addedRows[r] = false;
        ClearRemarkEdit();
    }
}

bool ValidateRemarkEdit() {
    if (gEditor.state == kRemarksAdd || gEditor.state == kRemarksUpdate) forms::setBackColor(gEditor.types, kYellow);
    if (forms::ListIndex(gEditor.types) < 0) {
        forms::MsgBox(GetMessageText(1092), forms::vbExclamation, gstrAppTitle);
        gEditor.types->setFocus();
        return false;
    }
    // A missing type is refused, but a blank text is only asked about: any answer except No
    // accepts the remark as it is.
    if (!TrimBlanks(gEditor.text->text()).isEmpty()) return true;
    const int answer = forms::MsgBox(GetMessageText(1093) + QStringLiteral("\r\n\r\n") + GetMessageText(608),
                                     forms::vbQuestion | forms::vbYesNo, gstrAppTitle);
    if (answer == forms::vbNo) {
        gEditor.text->setFocus();
        return false;
    }
    return true;
}

qint32 selectedType() { return forms::ItemData(gEditor.types, forms::ListIndex(gEditor.types)); }

// The pending add or update goes into the grid, as the first button does; false when it is not valid.
bool CommitRemarkEdit() {
    // In the browse state neither branch applies and the result is true, so a save with no pending
    // edit goes straight on.
    if (gEditor.state == kRemarksAdd) {
        if (!ValidateRemarkEdit()) return false;
        AddRemarkRow(gEditor.text->text(), selectedType());
        SetRemarksState(kRemarksBrowse);
        gEditor.updateRow = 0;
    } else if (gEditor.state == kRemarksUpdate) {
        if (!ValidateRemarkEdit()) return false;
        UpdateRemarkRow(gEditor.updateRow, gEditor.text->text(), selectedType());
        SetRemarksState(kRemarksBrowse);
        gEditor.grid->setRow(gEditor.updateRow);
        gEditor.updateRow = 0;
    }
    return true;
}

// Returns the id from the last row the server sends, or 0 when the call fails or sends none;
// StoreBoundList takes 0 as no id.
qint32 GetNewRemarksId() {
    SP_Begin(QStringLiteral("cl_cr_get_remarks_id"));
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(gEditor.ownerKey);
    qint32 id = 0;
    if (SP_Exec() == dbclient::SUCCEED && SP_Results() == dbclient::SUCCEED)
        while (SP_NextRow() != dbclient::NO_MORE_ROWS) id = ValInt32(SP_Data(1));
    SQL_FlushResults(giDBConn);
    return id;
}

// The command text of the call being built.
QString builtCall() { return gstrSPCommand; }

// The stored list is replaced by the grid's rows, all or nothing: a refused delete or row rolls
// everything back, and the list stays as it was stored.
bool SaveAllRemarks() {
    clsHourGlass hourglass;
    forms::Grid* g = gEditor.grid;
    const QString ownerType = MapRemarkOwnerType(gEditor.ownerType);
    SaveTransaction unit;
    bool saved = unit.begun();
    if (saved) {
        // The old rows go first, since every grid row is then written anew. For an empty grid this
        // delete is the whole save.
        SP_Begin(QStringLiteral("cl_cr_delete_remarks"));
        SP_AddParam(ownerType);
        SP_AddParam(gEditor.remarkId);
        // SP_Begin and SP_AddParam serve here only to build the command text; RunSaveStep takes
        // that text in place of an SP_Exec.
        saved = RunSaveStep(builtCall());
    }
    if (saved && !IsRemarkGridEmpty()) {
        const int rows = g->Rows();
        for (int i = 1; i < rows && saved; ++i) {
            const auto date = ParseDateText(g->TextMatrix(i, kDate));
            SP_Begin(QStringLiteral("cl_cr_save_remark"));
            SP_AddParam(gstrPolicyIssOffCd);
            SP_AddParam(gstrRefGroupCd);
            SP_AddParam(ownerType);
            SP_AddParam(gEditor.remarkId);
            SP_AddParam(g->TextMatrix(i, kType));
            // Numbers run downwards: with three remarks rows is 4, and grid rows 1, 2 and 3 are
            // sent as 3, 2 and 1. The top row, where new remarks go, gets the highest.
            SP_AddParam(rows - i);
            SP_AddParam(g->TextMatrix(i, kText));
            SP_AddParam(date ? DateToText(date->date()) : QString());
            // The author of an unchanged remark stays; added and changed ones carry the login's id.
            SP_AddParam(g->TextMatrix(i, kUser));
            saved = RunSaveStep(builtCall());
        }
    }
    if (saved) saved = unit.commit();
    if (!saved) forms::MsgBox(GetMessageText(1094), forms::vbExclamation, gstrAppTitle);
    return saved;
}

// NoId is kept apart from Refused because the callers differ: RemarksSave returns true for it,
// RemarksStoreForOwner false.
enum class ListStore { Stored, Refused, NoId };

// The pending edit committed, then the list written under its id (a new one drawn first).
ListStore StoreBoundList() {
    // The edit is checked before an id is drawn, so an invalid one uses up no id.
    if (!CommitRemarkEdit()) return ListStore::Refused;
    if (gEditor.remarkId == 0) {
        // The new id stays in the editor even if the write below is refused, and the next attempt
        // uses it again.
        gEditor.remarkId = GetNewRemarksId();
        if (gEditor.remarkId == 0) {
            forms::MsgBox(GetMessageText(1091), forms::vbExclamation, gstrAppTitle);
            return ListStore::NoId;
        }
    }
    return SaveAllRemarks() ? ListStore::Stored : ListStore::Refused;
}

// The policy in work takes the list. False only when the server gave no answer.
bool LinkPolicyRemarks() {
    SP_Begin(QStringLiteral("cl_cr_Up_remarks_id"));
    SP_AddParam(TrimBlanks(gstrRefNo));
    SP_AddParam(TrimBlanks(gstrWipIterNo));
    SP_AddParam(TrimBlanks(gstrPolicyNo));
    SP_AddParam(glPolicyRemarksId);
    if (SP_Exec() != dbclient::SUCCEED) return true;
    const bool answered = SP_Results() == dbclient::SUCCEED;
    SQL_FlushResults(giDBConn);
    return answered;
}

}  // namespace

RemarksEditor& Remarks() { return gEditor; }

QString MapRemarkOwnerType(const QString& ownerType) {
    return ownerType == u"PO" ? QStringLiteral("C") : ownerType;
}

bool IsRemarkGridEmpty() {
    forms::Grid* g = gEditor.grid;
    return !g || g->Rows() < 2 || g->TextMatrix(g->Rows() - 1, kDate).isEmpty();
}

void RemarksOpen(const QString& ownerKey, qint32 remarkId, const QString& ownerType, QWidget* screen,
                 forms::Grid* grid, QLineEdit* text, QComboBox* types, QPushButton* first, QPushButton* second) {
    gEditor.ownerKey = ownerKey;
    gEditor.remarkId = remarkId;
    gEditor.ownerType = ownerType;
    gEditor.screen = screen;
    gEditor.grid = grid;
    gEditor.text = text;
    gEditor.types = types;
    gEditor.first = first;
    gEditor.second = second;
    gEditor.updateRow = 0;
    trapped("ConfigureGrid", [] { ConfigureGrid(); });
    if (remarkId != 0) LoadRemarkRows();
    // Sized after the load, when the row count is known, with every loaded remark marked as
    // stored.
    gEditor.addedRows = QVector<bool>(grid->Rows(), false);
    // The types have to be in the list before ShowRemarkRow can select one below.
    LoadRemarkTypes();
    SetRemarksState(kRemarksBrowse);
    if (!IsRemarkGridEmpty()) {
        grid->setRow(1);
        ShowRemarkRow(1);
    }
}

void RemarkAddClick() {
    if (!bound()) return;
    switch (gEditor.state) {
    case kRemarksBrowse:
        SetRemarksState(kRemarksAdd);
        ClearRemarkEdit();
        gEditor.text->setFocus();
        forms::setBackColor(gEditor.types, kYellow);
        break;
    case kRemarksAdd:
    case kRemarksUpdate:
        // A refused edit leaves the state and the typed text as they were, so the user can correct
        // it and press again.
        CommitRemarkEdit();
        break;
    default:
        break;
    }
}

// Deletes while browsing and cancels during an add or update. A cancel has nothing to undo in the
// grid, which an edit reaches only on commit; it just shows the selected or edited row again.
void RemarkDeleteClick() {
    if (!bound()) return;
    switch (gEditor.state) {
    case kRemarksBrowse:
        trapped("DeleteRemark", [] { DeleteRemark(); });
        if (!IsRemarkGridEmpty()) ShowRemarkRow(gEditor.grid->Row());
        break;
    case kRemarksAdd:
        ClearRemarkEdit();
        if (!IsRemarkGridEmpty()) ShowRemarkRow(gEditor.grid->Row());
        break;
    case kRemarksUpdate:
        ClearRemarkEdit();
        ShowRemarkRow(gEditor.updateRow);
        gEditor.grid->setRow(gEditor.updateRow);
        gEditor.updateRow = 0;
        break;
    default:
        return;
    }
    SetRemarksState(kRemarksBrowse);
}

void RemarkGridClick() {
    if (gEditor.state != kRemarksBrowse || !bound()) return;
    trapped("RemarkGridClick", [] {
        if (gEditor.grid->Row() != 0) ShowRemarkRow(gEditor.grid->Row());
    });
}

void RemarkGridDblClick() {
    if (gEditor.state != kRemarksBrowse || !bound()) return;
    const int r = gEditor.grid->Row();
    if (r > 0 && r < gEditor.grid->Rows() && !cell(r, kDate).isEmpty()) BeginRemarkUpdate(r);
}

bool RemarksSave() {
    if (!bound()) return false;
    const ListStore stored = StoreBoundList();
    if (stored == ListStore::NoId) return true;
    if (stored == ListStore::Refused) return false;
    glSavedRemarksId = gEditor.remarkId;
    if (gEditor.remarkId <= 0) return true;
    // The list is already committed at this point, so a missing answer brings a message but does
    // not turn the save into a failure.
    if (!LinkPolicyRemarks()) forms::MsgBox(GetMessageText(1534), forms::vbExclamation, GetMessageText(1407));
    return true;
}

bool RemarksStoreForOwner(const forms::Grid* grid, qint32& remarkId) {
    // The editor is shared, and another screen may have bound it since; the grid shows whose list
    // it holds. remarkId is written only on success.
    if (!bound() || gEditor.grid != grid || StoreBoundList() != ListStore::Stored) return false;
    remarkId = gEditor.remarkId;
    return true;
}

// Saves nothing: edits not yet stored are dropped with the binding. The id is copied first because
// the next line clears it.
qint32 RemarksClose() {
    const qint32 id = gEditor.remarkId;
    gEditor.remarkId = 0;
    gEditor.ownerKey.clear();
    gEditor.ownerType.clear();
    gEditor.screen = nullptr;
    gEditor.grid = nullptr;
    gEditor.text = nullptr;
    gEditor.types = nullptr;
    gEditor.first = nullptr;
    gEditor.second = nullptr;
    gEditor.state = kRemarksBrowse;
    gEditor.updateRow = 0;
    gEditor.addedRows.clear();
    return id;
}

}  // namespace koru
