/*
 * Runs a client's contact screen: it loads the contacts into a grid, copies a clicked row into the
 * entry boxes, and adds, changes or deletes rows from there. Each edit copies the grid first,
 * alters it and hands it to keepGrid, which saves the whole list or holds it in gClientContacts
 * while gClientRecord.ContactId is 0. A row click comes before Modify or Delete, as both take
 * their row from the grid's selection. The handlers return true even when an entry is refused;
 * Leave_Steps returns false to keep the screen open.
 */
#include "clients/Contact_cr.h"

#include "clients/contact_save.h"
#include "clients/frmContact.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/services/countryclient.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"

#include "ui_frmContact.h"

#include <initializer_list>

namespace koru::Contact_cr {

namespace {

constexpr qint32 kMsgNoContactChosen = 2;
constexpr qint32 kMsgNoLastName = 6;
constexpr qint32 kMsgDeleteContact = 113;
constexpr qint32 kContactMsgLeaveScreen = 1752;
constexpr qint32 kMsgNoTitleModify = 1827;
constexpr qint32 kMsgNoTitleAdd = 1884;
constexpr qint16 kTitleWidth = 60;
// Limits typing in the first name, last name and comments boxes, and also cuts a row's title
// before it is looked up in the title list.
constexpr qint16 kNameLimit = 45;
constexpr qint16 kContactClientActionView = 3;
const QString kClientKind = QStringLiteral("C");

// The column order is shared by kHeadings, rowAt and setRowAt, which are filled by position, so a
// new column must go into all of them at the same place.
enum Col { kColFirst, kColMI, kColLast, kColTitle, kColComments, kColGender, kColDept, kColDecision, kCols };

struct ContactHeading {
    qint32 label;
    const char* text;
    int twips;
};
constexpr ContactHeading kHeadings[kCols] = {{17017, "First Name", 2100}, {17018, "MI", 350},
                                      {17019, "Last Name", 2060},  {17020, "Title", 1100},
                                      {17021, "Comments", 5000},   {17022, "Gender", 1100},
                                      {17023, "Business Dept", 2000}, {17024, "Decision Type", 2000}};

// Either condition is enough: without the right to create clients, or with giClientMode at 0,
// nothing can be edited.
bool readOnly() { return !gbRightCreateClient || giClientMode == 0; }

// A name box of the client information screen in its slot; empty without one.
QString clientText(const char* name) {
    const QWidget* info = gfrmClientInfo.data();
    const auto* box = info ? info->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
    return box ? TrimBlanks(box->text()) : QString();
}

// The braces fill ContactRow by position, so this order must follow the order of its fields.
ContactRow rowAt(const forms::Grid* g, int row) {
    const auto cell = [&](int col) { return g->TextMatrix(row, col); };
    return {cell(kColFirst),    cell(kColMI),     cell(kColLast), cell(kColTitle),
            cell(kColComments), cell(kColGender), cell(kColDept), cell(kColDecision)};
}

void setRowAt(forms::Grid* g, int row, const ContactRow& c) {
    const QString cells[kCols] = {c.FirstName, c.MInitial, c.LastName,     c.Title,
                                  c.Comments,  c.Gender,   c.BusinessDept, c.DecisionType};
    for (int col = 0; col < kCols; ++col) g->setTextMatrix(row, col, cells[col]);
}

// Starts at row 1 because row 0 holds the headings. The blank placeholder row is included; callers
// that need the list to keep pass the result through listed.
QVector<ContactRow> allRows(const forms::Grid* g) {
    QVector<ContactRow> rows;
    for (int row = 1; row <= g->MaxRows(); ++row) rows.append(rowAt(g, row));
    return rows;
}

// The rows into the grid, which keeps at least one data row (blank for an empty list).
void showRows(forms::Grid* g, const QVector<ContactRow>& rows) {
    // Dropping all rows first keeps old cells from surviving: for an empty list the loop below
    // writes nothing, so the one remaining row must already be blank.
    g->setMaxRows(0);
    g->setMaxRows(qMax(1, int(rows.size())));
    for (int i = 0; i < rows.size(); ++i) setRowAt(g, i + 1, rows[i]);
}

// Passes the rows through a ContactList so that the grid's rows take the same form as the waiting
// list that read_contacts_Core shows.
QVector<ContactRow> listed(const QVector<ContactRow>& rows) {
    ContactList list;
    list.setRows(rows);
    return list.savedRows();
}

void enableRowButtons(frmContact& s, bool on) {
    s.cmdModify->setEnabled(on);
    s.cmdDelete->setEnabled(on);
}

// The gender words are stored as text and compared again in grdContact_Click_Core, so both places
// must use the same spelling. Anything but a checked optGender_1 counts as Male.
ContactRow entered(const frmContact& s) {
    return {TrimBlanks(s.txtFirstName->text()),
            TrimBlanks(s.txtMInitial->text()),
            TrimBlanks(s.txtLastName->text()),
            forms::ListText(s.cmbCTitle),
            TrimBlanks(s.txtComments->text()),
            s.optGender_1->isChecked() ? QStringLiteral("Female") : QStringLiteral("Male"),
            TrimBlanks(s.txtBusinessDept->text()),
            TrimBlanks(s.txtDecisionType->text())};
}

void resetEntry(frmContact& s) {
    for (QLineEdit* box : {s.txtFirstName, s.txtMInitial, s.txtLastName, s.txtComments, s.txtBusinessDept,
                           s.txtDecisionType})
        box->clear();
    s.optGender_0->setChecked(true);
    // With no title chosen, entryAccepted refuses the next entry until the user picks one.
    forms::setListIndex(s.cmbCTitle, -1);
    s.txtFirstName->setFocus();
}

// The checks of Add and Modify, shown together; false when they were shown.
bool entryAccepted(frmContact& s, qint32 noTitleMessage) {
    // Starts from an empty list, so messages of an earlier check are not shown again.
    ClearValidationList();
    const bool noLastName = TrimBlanks(s.txtLastName->text()).isEmpty();
    if (noLastName) AddValidationMessage(GetMessageText(kMsgNoLastName));
    if (s.cmbCTitle->currentIndex() < 0) AddValidationMessage(GetMessageText(noTitleMessage));
    if (!ShowValidationList()) return true;
    // When both entries are missing, the last name gets the focus first.
    if (noLastName) s.txtLastName->setFocus();
    else s.cmbCTitle->setFocus();
    return false;
}

// Keeps the list as the grid now holds it: written at once under the client's list, or, for a
// client without one, waiting to be written with the client. False when the server refused the
// write; the grid then shows the stored list again, and the entry boxes keep what was typed.
bool keepGrid(frmContact& s, const QVector<ContactRow>& before) {
    // Reads the grid after the change, so callers must alter it before calling and pass the rows
    // they copied beforehand.
    const QVector<ContactRow> rows = listed(allRows(s.grdContact));
    if (gClientRecord.ContactId == 0) {
        // Replaces the whole waiting list; read_contacts_Core brings it back when the screen is
        // opened again before the client has a list.
        gClientContacts.setRows(rows);
        return true;
    }
    if (SaveClientContacts(rows, kClientKind)) return true;
    // Restores the number of rows as well as their text: an Add that grew the grid from 3 rows to
    // 4 goes back to 3.
    showRows(s.grdContact, before);
    return false;
}

// The first entry box that holds text the user can still add.
QLineEdit* pendingEntry(const frmContact& s) {
    // Disabled and read-only boxes are skipped, so text that cannot be edited raises no question
    // on leaving. The title and gender do not count.
    for (QLineEdit* box : {s.txtFirstName, s.txtMInitial, s.txtLastName, s.txtComments, s.txtBusinessDept,
                           s.txtDecisionType})
        if (box->isEnabled() && !box->isReadOnly() && !TrimBlanks(box->text()).isEmpty()) return box;
    return nullptr;
}

}  // namespace

QVector<ContactRow> GridContacts(const frmContact& s) { return listed(allRows(s.grdContact)); }

// The order matters: the title list, headings and rows are filled first, then the read-only look
// is applied, and last come the controls that must differ from it.
bool Form_Load_Core(frmContact& s) {
    WriteTraceLine(s.windowTitle());
    s.adjustSize();
    if (gfrmClientInfo) PlaceFormAtBottomOf(gfrmClientInfo, &s);
    else CenterForm(&s);
    FillRefTableList(QStringLiteral("CONTACT-TITLE"), s.cmbCTitle, kTitleWidth, QStringLiteral("Y"));
    s.LblName->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{s.txtFirstName, s.txtMInitial, s.lblFName, s.lblMInitial})
        w->show();
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.frmCntact_SetupGridContacts();

    QStringList name;
    // Blank parts are left out, so "Ann", "" and "Lee" give "Ann Lee" with a single space.
    for (const char* box : {"txtFirstName", "txtMInitial", "txtLastName"})
        if (const QString part = clientText(box); !part.isEmpty()) name << part;
    s.txtName->setText(name.join(u' '));
    s.txtCode->setText(clientText("txtClientID"));
    s.frmCntact_read_contacts(kClientKind);

    if (readOnly()) {
        SetFormReadOnly(&s);
        for (QPushButton* b : {s.cmdAdd, s.cmdModify, s.cmdDelete}) b->setEnabled(false);
    }
    // Shown, never typed in (the view-only look would open them again).
    s.txtName->setEnabled(false);
    s.txtCode->setEnabled(false);
    // Viewed from the search, the rows can still be clicked and read.
    if (giClientAction == kContactClientActionView) s.grdContact->setEnabled(true);
    // Set after the read-only step, so that a screen open just for viewing can still be closed
    // with OK.
    s.cmdOK->setEnabled(true);
    // Modify and Delete stay off until a click on a row that holds text.
    enableRowButtons(s, false);
    s.optGender_0->setChecked(true);
    return true;
}

bool Form_Activate_Core(frmContact& s) {
    s.txtFirstName->setFocus();
    s.grdContact->setRow(0);
    s.grdContact->setCol(0);
    return true;
}

bool SetupGridContacts_Core(frmContact& s) {
    forms::Grid* g = s.grdContact;
    g->setCols(kCols);
    // Keeps a first data row for Add to fill, without touching rows already there.
    if (g->MaxRows() < 1) g->setMaxRows(1);
    for (int col = 0; col < kCols; ++col) {
        const ContactHeading& h = kHeadings[col];
        g->setColWidth(col, h.twips);
        g->setTextMatrix(0, col,
                         TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QString::fromLatin1(h.text), h.label));
    }
    return true;
}

bool read_contacts_Core(frmContact& s, const QString& kind) {
    QVector<ContactRow> rows;
    LoadClientContacts(kind, &rows);
    // A client without a stored list also gets the contacts entered earlier and still waiting,
    // placed after whatever was loaded.
    if (gClientRecord.ContactId == 0) rows += gClientContacts.savedRows();
    showRows(s.grdContact, rows);
    if (rows.isEmpty()) enableRowButtons(s, false);
    return true;
}

bool grdContact_Click_Core(frmContact& s, int row) {
    forms::Grid* g = s.grdContact;
    // Row 0 is the heading, so a click there changes neither the buttons nor the entry boxes.
    if (row < 1 || row > g->MaxRows()) return true;
    const ContactRow c = rowAt(g, row);
    // Tests the names and title joined together, so one filled cell is enough; the blank
    // placeholder row does not switch the buttons on.
    const bool holdsText = !TrimBlanks(c.FirstName + c.MInitial + c.LastName + c.Title).isEmpty();
    if (holdsText && !readOnly()) enableRowButtons(s, true);
    // Modify and Delete read this selection through SelStartRow to find their row, so it must
    // start on the clicked row.
    g->SetSelection(row, kColMI, row, kColComments);
    s.txtFirstName->setText(c.FirstName);
    s.txtMInitial->setText(c.MInitial);
    s.txtLastName->setText(c.LastName);
    s.txtComments->setText(c.Comments);
    s.txtBusinessDept->setText(c.BusinessDept);
    s.txtDecisionType->setText(c.DecisionType);
    QString title = TrimBlanks(c.Title.left(kNameLimit));
    forms::setListIndex(s.cmbCTitle, FindListIndexByPrefix(s.cmbCTitle, title));
    // Any other gender text leaves the option buttons as they were.
    if (c.Gender == u"Male") s.optGender_0->setChecked(true);
    else if (c.Gender == u"Female") s.optGender_1->setChecked(true);
    return true;
}

bool cmdAdd_Click_Core(frmContact& s) {
    if (!entryAccepted(s, kMsgNoTitleAdd)) return true;
    forms::Grid* g = s.grdContact;
    // Copied before the grid can grow, so a refused save can also take the new row away.
    const QVector<ContactRow> before = allRows(g);
    int row = g->MaxRows();
    // A last row without a last name is reused. A new grid with one blank row gets the contact in
    // row 1; with three filled rows, the grid grows and the contact goes in row 4.
    if (row < 1 || !TrimBlanks(g->TextMatrix(row, kColLast)).isEmpty()) g->setMaxRows(++row);
    setRowAt(g, row, entered(s));
    enableRowButtons(s, false);
    // The boxes are emptied just when the change was kept, so a refused entry can be sent again
    // without retyping.
    if (keepGrid(s, before)) resetEntry(s);
    return true;
}

bool cmdModify_Click_Core(frmContact& s) {
    if (!entryAccepted(s, kMsgNoTitleModify)) return true;
    forms::Grid* g = s.grdContact;
    // The row comes from the selection made by the last click, and a value outside the data rows
    // ends the step with nothing changed.
    const int row = g->SelStartRow();
    if (row < 1 || row > g->MaxRows()) return true;
    const QVector<ContactRow> before = allRows(g);
    setRowAt(g, row, entered(s));
    if (keepGrid(s, before)) resetEntry(s);
    return true;
}

bool cmdDelete_Click_Core(frmContact& s) {
    forms::Grid* g = s.grdContact;
    const int row = g->SelStartRow();
    if (row < 1 || row > g->MaxRows()) return true;
    const ContactRow c = rowAt(g, row);
    if (TrimBlanks(c.LastName).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoContactChosen), forms::vbCritical, gstrAppTitle);
        return true;
    }
    // Builds the name for the question, with at most 15 characters of the title and no gap for a
    // blank initial: "Director", "Ann", "", "Lee" reads "Director Ann Lee".
    QString name = TrimBlanks(c.Title).isEmpty() ? QString() : TrimBlanks(c.Title.left(15));
    name += u' ' + TrimBlanks(c.FirstName);
    for (const QString& part : {c.MInitial, c.LastName})
        if (!TrimBlanks(part).isEmpty()) name += u' ' + TrimBlanks(part);
    if (forms::MsgBox(name + u'\n' + GetMessageText(kMsgDeleteContact), forms::vbYesNo | forms::vbQuestion,
                      gstrAppTitle) != forms::vbYes)
        return true;
    const QVector<ContactRow> before = allRows(g);
    // The last remaining row is blanked instead of removed, because the grid keeps at least one
    // data row.
    if (g->MaxRows() == 1) setRowAt(g, 1, ContactRow{});
    else g->RemoveItem(row);
    // On a refused save keepGrid has already put the row back, so the entry boxes and buttons are
    // left alone.
    if (!keepGrid(s, before)) return true;
    resetEntry(s);
    g->SetSelection(1, kColMI, 1, kColMI);
    // Nothing is chosen until a row is clicked again.
    enableRowButtons(s, false);
    return true;
}

// Asks before typed text is lost. In the modes QS and XS, or with no text pending, it lets the
// screen close at once; any answer but Yes puts the focus on the first filled box.
bool Leave_Steps(frmContact& s) {
    if (gstrAppMode == u"QS" || gstrAppMode == u"XS") return true;
    QLineEdit* typed = pendingEntry(s);
    if (!typed) return true;
    if (forms::MsgBox(GetMessageText(kContactMsgLeaveScreen), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) ==
        forms::vbYes)
        return true;
    typed->setFocus();
    return false;
}

bool cmdOK_Click_Core(frmContact& s) {
    // OK does not add what is still in the boxes; contacts are kept by Add, Modify and Delete as
    // they happen.
    if (Leave_Steps(s)) forms::Unload(&s, forms::vbFormCode);
    return true;
}

bool txtFirstName_KeyPress_Core(frmContact& s, qint16& keyAscii) {
    // The key is passed by reference, so the value returned here replaces the one the user
    // pressed.
    keyAscii = AutoTabOnMaxLength(s.txtFirstName, keyAscii, kNameLimit, s.txtMInitial);
    return true;
}

bool txtLastName_KeyPress_Core(frmContact& s, qint16& keyAscii) {
    // The first name follows the last name here, and the initial follows the first name.
    keyAscii = AutoTabOnMaxLength(s.txtLastName, keyAscii, kNameLimit, s.txtFirstName);
    return true;
}

bool txtComments_KeyPress_Core(frmContact& s, qint16& keyAscii) {
    keyAscii = AutoTabOnMaxLength(s.txtComments, keyAscii, kNameLimit, s.cmdAdd);
    return true;
}

}  // namespace koru::Contact_cr
