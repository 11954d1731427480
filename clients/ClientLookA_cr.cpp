/*
 * Runs the client search screen, from typed criteria to a client that is opened, handed back to an
 * opener or newly created. Enter in a criteria box goes through search_type to sql_client_read,
 * and Enter in the number box to SearchClientById; both fill the result grid, and a client number
 * search also feeds the link tree. Acting on a row sets gstrSelProducerCd and giClientAction first
 * and then calls client_state_set, which branches on the action. The database calls share giDBConn
 * and are built by position, so parameters must keep their order and one result is read to its end
 * before the next call starts.
 */
#include "clients/ClientLookA_cr.h"

#include "clients/client_load.h"
#include "clients/client_screen.h"
#include "clients/frmClientLookA.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/hourglass.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "shell/rights.h"

#include <QBoxLayout>

namespace koru::ClientLookA_cr {

namespace {

// List entries hold the description in the first 60 characters and the code behind it, so a title
// is cut at this width and a type code read after it.
constexpr qint16 kClientLookAListWidth = 60;
// White goes with an enabled box and grey with a disabled one; the two are changed together.
constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint32 kGrey = 0xC0C0C0;
constexpr qint16 kEnter = 13;
constexpr qint16 kBackspace = 8;

constexpr qint32 kMsgNameOnly = 145, kMsgNameChars = 144, kMsgNoNumber = 146, kMsgNumberNotFound = 1574;
constexpr qint32 kMsgTypeAtLeast = 1632, kMsgNameCharsBefore = 1633, kMsgLeaveScreen = 1752;
constexpr qint32 kMsgNoClient = 12024, kMsgNoProspect = 12025;

QString clientLookALabel(const QString& caption, qint32 number) {
    return TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, caption, number);
}

// The code of the chosen type (text from character 62) and its number (from character 63).
QString typeCode(const frmClientLookA& s) { return forms::ListText(s.cmbClientType).mid(kClientLookAListWidth + 1); }
// Drops the first character of the code: "05" is read as "5" and gives 5.
int typeNumber(const frmClientLookA& s) { return int(ValText(typeCode(s).mid(1))); }

QString chosenTitle(const frmClientLookA& s) {
    return forms::ListIndex(s.cmbTitle) < 0 ? QString() : forms::ListText(s.cmbTitle).left(kClientLookAListWidth).trimmed();
}

void clientLookAErrorBox(const QString& text, const QString& title = gstrAppTitle) {
    forms::MsgBox(text, forms::vbCritical, title);
}

// Puts a button where another one stands in the button row.
void placeAt(frmClientLookA& s, QPushButton* moved, QPushButton* target) {
    const int at = s.layoutButtons->indexOf(target);
    // Nothing moves when the target is not in the row or is the button itself.
    if (at < 0 || moved == target) return;
    s.layoutButtons->removeWidget(moved);
    // The target's place is looked up again because removing a button in front of it shifts it:
    // with the moved button at 1 and the target at 3, the target is now at 2.
    s.layoutButtons->insertWidget(s.layoutButtons->indexOf(target), moved);
}

struct Heading {
    qint32 label;
    const char* caption;
    int width;  // twips; 0: the code width
};
constexpr int kShownColumns = 6;
// The order is that of the result columns, since fillGrid copies by position. Other methods read
// cells by number, such as the client number in column 2, so a column moved here has to be moved
// there too.
constexpr Heading kClientHeadings[kShownColumns] = {
    {13013, "Major Client Group", 1800}, {13012, "Client No", 0},         {13014, "English Name", 2000},
    {13015, "Local Name", 2000},         {13016, "Contact Person", 1200}, {13017, "Telephone", 1200}};
// Here the client number is in column 1 and the prospect's own number in column 3, where the
// handlers for prospects look for them.
constexpr Heading kProspectHeadings[kShownColumns] = {
    {13012, "Client No", 0},      {13040, "Master Prospect No", 0}, {13039, "Prospect No", 0},
    {13014, "English Name", 2000}, {13015, "Local Name", 2000},       {13017, "Telephone", 1200}};
// A name longer than this is cut in its cell; the whole of it is in the client's screens.
constexpr int kMostColumnWidth = 5000;

// The laid-out widths, widened where a heading or a text of the rows would be cut.
void fitColumns(frmClientLookA& s) {
    forms::Grid* g = s.grdClientResult;
    // The advance is in pixels and column widths are in twips, 15 to a pixel at 96 dots per inch:
    // 84 pixels give 1260.
    const int code = s.fontMetrics().horizontalAdvance(QStringLiteral("888888888888")) * 15;
    const Heading* headings = s.clientTable() ? kClientHeadings : kProspectHeadings;
    for (int c = 1; c <= kShownColumns; ++c) {
        const int width = headings[c - 1].width ? headings[c - 1].width : code;
        // The laid-out width is the least and 5000 the most, unless the laid-out width is itself
        // larger. Columns 7 and 8 are not touched and so keep their width of 0.
        g->setColWidthToFit(c, width, qMax(width, kMostColumnWidth));
    }
}

// Fills the grid in one pass from the rows read.
void fillGrid(frmClientLookA& s, const QVector<QStringList>& rows, int columns) {
    forms::Grid* g = s.grdClientResult;
    // Painting is held back until all cells and widths are set. The widths come last because they
    // depend on the texts.
    g->setUpdatesEnabled(false);
    g->setMaxRows(int(rows.size()));
    // Row 0 and column 0 of the grid are headings, so data row r goes to grid row r + 1. A row
    // with too few values gives empty cells.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 1; c <= columns; ++c) g->setTextMatrix(r + 1, c, rows[r].value(c - 1));
    fitColumns(s);
    g->setUpdatesEnabled(true);
}

// Sends the call built with SP_Begin/SP_AddParam; the trimmed first columns of every row of its
// first result set, or nothing when it failed.
bool readCall(QVector<QStringList>* rows, int columns) {
    // Emptied first, so a failed call leaves no rows of an earlier one. False means the call
    // failed; true with an empty list means that nothing was found.
    rows->clear();
    if (SP_Exec() != 1 || SP_Results() != 1) return false;
    // All rows are taken before returning, which frees the connection for a further call per row,
    // as sql_client_read makes for the phone numbers.
    while (SqlNextRow(giDBConn) != -2) {
        QStringList row;
        row.reserve(columns);
        for (int c = 1; c <= columns; ++c) row << SqlData(giDBConn, qint16(c)).trimmed();
        rows->append(row);
    }
    SQL_FlushResults(giDBConn);
    return true;
}

// The minimum name length of [KORU] ClientSrchNo.
int minimumNameLength() { return int(ValText(gstrClientSearchNo)); }

// A search that finds nothing counts as well. Create opens after both the client and the prospect
// table have been searched, in either order.
void markSearched(frmClientLookA& s) {
    (s.clientTable() ? gbClientTableSearched : gbProspectTableSearched) = true;
    if (gbClientTableSearched && gbProspectTableSearched) s.cmdCreate->setEnabled(true);
}

// The key rules shared by the English name, local name and group boxes.
bool criteriaKey(frmClientLookA& s, QLineEdit* box, qint16& key, int limit, bool englishName) {
    // Typing over a fully selected text replaces it, so it is cleared before the length is
    // checked. Enter and Backspace are left out; Enter would otherwise wipe the criterion it is
    // about to search for.
    if (key != kEnter && key != kBackspace && !box->text().isEmpty() && box->selectedText().size() == box->text().size())
        box->clear();
    if (key == kBackspace) {
        Disable_Cmd(s);
        if (englishName) s.outSearch->Clear();
        return true;
    }
    key = AutoTabOnMaxLength(box, key, qint16(limit), box);
    if (key == 0) return true;
    // Tests the box the key was pressed in, not the other criteria. With a minimum of 3, "AB"
    // brings the message and the key is dropped, while "ABC" goes on to the search.
    if (key == kEnter && box->text().size() < minimumNameLength()) {
        const QString n = RTrimBlanks(gstrClientSearchNo);
        clientLookAErrorBox(englishName ? GetMessageText(kMsgTypeAtLeast) + u' ' + n + u' ' + GetMessageText(kMsgNameCharsBefore)
                             : GetMessageText(kMsgTypeAtLeast) + n + GetMessageText(kMsgNameCharsBefore),
                 QStringLiteral("KORU"));
        key = 0;
        return true;
    }
    key = search_type(s, key, QStringLiteral("lname"));
    return true;
}

QString prevNameItem(const QString& name, const QString& date) {
    return name + QStringLiteral(" ; ") + FormatServerDate(date);
}

// The link tree entry of one row of the search by number.
QString linkEntry(const QStringList& r) {
    static const QString kinds = QStringLiteral("NIGO");
    // Rows count from 0 here, so value(8) is result column 9. Kinds 1 and 2 show value(3) in front
    // of value(1), the others value(1) in front of value(2).
    const int kind = int(ValText(r.value(8)));
    QString text = QStringLiteral(" ") + (kind >= 1 && kind <= 4 ? QString(kinds[kind - 1]) : QString()) + u'\t';
    if (kind == 1 || kind == 2) text += r.value(3).left(15) + u'\t' + r.value(1).left(25);
    else text += r.value(1).left(50) + u'\t' + r.value(2).left(15);
    // Makes the client number the seventh field, index 6, where outSearch_Click_Core expects it.
    text += u'\t' + r.value(4).left(7) + u'\t' + r.value(5).left(15) + u'\t' + r.value(6).left(10) + u'\t' +
            r.value(0).left(10);
    return text;
}

}  // namespace

// Pads just numbers typed with a leading zero: "0123" becomes "0000000123", while "123" and an
// empty text stay as they are. Of a longer number with a leading zero the last ten characters are
// kept.
QString NormalizedClientNo(const QString& typed) {
    const QString t = typed.trimmed();
    return t.startsWith(u'0') ? (QStringLiteral("0000000000") + t).right(10) : t;
}

bool Form_Load_Core(frmClientLookA& s) {
    gbReloadClientData = false;
    WriteTraceLine(s.windowTitle());
    FillRefTableList(QStringLiteral("CLIENT-TYPE"), s.cmbClientType, kClientLookAListWidth, QStringLiteral("Y"));
    const QString namedInsured = clientLookALabel(QStringLiteral("Named Insured"), 0).left(13);
    // Runs backwards because a removal shifts the entries behind it. The comparison covers 13
    // characters, the length of the untranslated caption.
    for (int i = forms::ListCount(s.cmbClientType) - 1; i >= 0; --i)
        if (forms::List(s.cmbClientType, i).left(13) == namedInsured) forms::RemoveItem(s.cmbClientType, i);
    // Chosen after the removal, which could have shifted the entry. Code 05 is the default type
    // that beginNameSearch sends as a blank.
    if (forms::ListCount(s.cmbClientType) > 0)
        forms::setListIndex(s.cmbClientType, FindListIndexByPaddedCode(s.cmbClientType, QStringLiteral("05"), kClientLookAListWidth));
    FillRefTableList(QStringLiteral("CLIENT-TITLE"), s.cmbTitle, kClientLookAListWidth, QStringLiteral("Y"));
    forms::setBackColor(s.cmbTitle, kGrey);
    s.cmbTitle->setEnabled(false);
    s.cmdSelect->hide();
    giLinkGroupState = 1;
    if (QWidget* menu = forms::loadedScreen(QStringLiteral("frmMain"))) CenterFormOver(menu, &s);
    else CenterForm(&s, false);
    s.lblPrevName->hide();
    s.cmbPreviousName->hide();
    for (QPushButton* hidden : {s.cmdDelete, s.cmdGroup, s.cmdAddlLink, s.CmdViewLinks}) hidden->hide();
    s.cmdCopyPros2Client->setEnabled(false);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    // A copy, since the key handler called below can set gstrSearchKey to "-1". That value or a
    // blank means no search text was handed over.
    const QString key = RTrimBlanks(gstrSearchKey);
    if (gstrSearchKey != u"-1" && !key.isEmpty()) {
        const QChar first = key[0];
        if ((first >= u'0' && first <= u'9') || (first.unicode() > 64 && first.unicode() < 256)) {
            qint16 k = qint16(first.unicode());
            // The first character goes through the key handler as if typed; the box gets the whole
            // text afterwards, whatever the handler made of it.
            txtLName_KeyPress_Core(s, k);
            s.txtLName->setText(key);
            s.txtLName->setCursorPosition(int(key.size()));
        }
    }
    s.cmdAddlLink->setEnabled(false);
    Disable_Cmd(s);
    // Without the right to create clients, Select takes the place of OK. With it, OK shows, and
    // Select joins it in pick mode; otherwise Clear moves to where Select stood.
    if (!gbRightCreateClient) {
        s.cmdSelect->show();
        placeAt(s, s.cmdSelect, s.cmdOK);
        s.cmdOK->hide();
        s.cmdCreate->hide();
    } else {
        s.cmdOK->show();
        if (gbClientPickMode) {
            s.cmdSelect->show();
        } else {
            placeAt(s, s.cmdClear, s.cmdSelect);
            s.cmdSelect->hide();
        }
    }
    sDisplayGridLabelsClientResult(s);
    gbClientTableSearched = false;
    gbProspectTableSearched = false;
    // Disable_Cmd above still went by the flags of an earlier use of the screen, so Create is
    // closed here once they are reset.
    s.cmdCreate->setEnabled(false);
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool Form_Activate_Core(frmClientLookA& s) {
    s.txtLName->setFocus();
    forms::DoEvents();
    s.grdClientResult->hide();
    s.grdClientResult->show();
    return true;
}

bool optSearch_Click_Core(frmClientLookA& s) {
    QString other = QStringLiteral("O");
    FindSelectedType(s, other);
    s.cmbPreviousName->hide();
    s.lblPrevName->hide();
    // Clears the cells while the grid still has its present columns; the call after it lays out
    // those of the table now chosen.
    clearall(s);
    sDisplayGridLabelsClientResult(s);
    return true;
}

bool cmbClientType_Click_Core(frmClientLookA& s) {
    // Type number 2 is the individual; any other number opens the group box in place of the title.
    SetScreenByType(s, typeNumber(s) == 2);
    clearall(s);
    return true;
}

// Title and major client group exclude each other: an individual has the first, other kinds the
// second. The title choice is dropped either way, so callers set a title after this call.
void SetScreenByType(frmClientLookA& s, bool individual) {
    clsHourGlass hourglass;
    forms::setListIndex(s.cmbTitle, -1);
    forms::setBackColor(s.cmbTitle, individual ? kWhite : kGrey);
    s.cmbTitle->setEnabled(individual);
    forms::setBackColor(s.txtMajorClientGrpCd, individual ? kGrey : kWhite);
    s.txtMajorClientGrpCd->setEnabled(!individual);
}

void FindSelectedType(frmClientLookA& s, QString& kind) {
    // Trims the caller's own string, and just "I" counts as an individual; an empty kind is
    // handled like an organisation.
    kind = kind.trimmed();
    SetScreenByType(s, kind == u"I");
}

// The flag marks the English name box, where Backspace also clears the link tree.
bool txtLName_KeyPress_Core(frmClientLookA& s, qint16& key) { return criteriaKey(s, s.txtLName, key, 91, true); }
bool txtLocalName_KeyPress_Core(frmClientLookA& s, qint16& key) {
    return criteriaKey(s, s.txtLocalName, key, 90, false);
}
bool txtMajorClientGrpCd_KeyPress_Core(frmClientLookA& s, qint16& key) {
    return criteriaKey(s, s.txtMajorClientGrpCd, key, 90, false);
}

// Does not go through criteriaKey, so Enter here searches without a minimum length, and Backspace
// leaves the buttons as they are.
bool txtFName_KeyPress_Core(frmClientLookA& s, qint16& key) {
    if (key == kBackspace) return true;
    key = AutoTabOnMaxLength(s.txtFName, key, 45, s.txtFName);
    if (key != 0) key = search_type(s, key, QStringLiteral("fname"));
    return true;
}

bool cmbTitle_KeyPress_Core(frmClientLookA& s, qint16& key) {
    // The title chosen stays: the key only may start the search.
    key = search_type(s, key, QStringLiteral("frm.cmbtitle"));
    return true;
}

qint16 search_type(frmClientLookA& s, qint16& key, const QString& box) {
    Q_UNUSED(box);
    // Kept because CLIENT_MSG sets key to 0; the callers get back the key as it came in.
    const qint16 received = key;
    if (key != kEnter) {
        // "-1" means that no handed-over search text is waiting, so clearall may empty the English
        // name.
        gstrSearchKey = QStringLiteral("-1");
        return received;
    }
    const QString english = s.txtLName->text().trimmed(), first = s.txtFName->text().trimmed();
    const QString flag = !english.isEmpty() ? QStringLiteral("Y") : !first.isEmpty() ? QStringLiteral("N") : QString();
    // The message stops nothing: a single character is still searched for.
    if (flag == u"Y" && english.size() <= 1)
        clientLookAErrorBox(GetMessageText(kMsgNameOnly) + QStringLiteral(" 1 ") + GetMessageText(kMsgNameChars));
    if (sql_client_read(s, typeCode(s), flag)) {
        s.cmdCreate->setVisible(gbRightCreateClient);
        s.txtClID->show();
        s.lblCode->show();
        s.lblLName->show();
        gstrSearchKey = QStringLiteral("-1");
        return received;
    }
    CLIENT_MSG(s, key);
    // In pick mode the criteria stay for another try. The value "Error" also makes clearall keep
    // the English name, since it is neither blank nor "-1".
    if (gbClientPickMode) gstrSearchKey = QStringLiteral("Error");
    else clearall(s);
    forms::setMousePointer(forms::vbDefault);
    return received;
}

namespace {

// Starts the name search of the table with the criteria: the office and the three patterns (the
// wildcard appended, an empty group sent empty), and for clients the high-character flag, the
// type (the default "05" as a blank) and the title's description.
void beginNameSearch(frmClientLookA& s, bool clients, const QString& type) {
    // Leaves the call open, so that the caller can add a client number as last parameter. "AB" is
    // sent as "AB%", and an empty name as "%", which matches any name.
    const QString english = s.txtLName->text().trimmed(), local = s.txtLocalName->text().trimmed();
    const QString group = s.txtMajorClientGrpCd->text().trimmed();
    SP_Begin(clients ? QStringLiteral("CL_CHN_CLIENT_NAME_SEARCH") : QStringLiteral("CL_CHN_PROSPECT_SEARCH"));
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(english + u'%');
    SP_AddParam(local + u'%');
    SP_AddParam(group.isEmpty() ? QString() : group + u'%');
    if (!clients) return;
    // One flag serves both names: it is "1" as soon as either the English or the local name starts
    // with a high character.
    SP_AddParam(StartsWithHighChar(english) || StartsWithHighChar(local) ? QStringLiteral("1") : QStringLiteral("0"));
    SP_AddParam(type.trimmed() == u"05" ? QStringLiteral(" ") : type.trimmed());
    SP_AddParam(chosenTitle(s));
}

}  // namespace

bool sql_client_read(frmClientLookA& s, const QString& type, const QString& nameFlag) {
    Q_UNUSED(nameFlag);
    clsHourGlass hourglass;
    const bool clients = s.clientTable();
    beginNameSearch(s, clients, type);
    const QString number = s.txtClID->text().trimmed();
    if (clients && !number.isEmpty()) SP_AddParam(NormalizedClientNo(number));
    // Emptied before the call, so no rows of the previous search remain on the screen if it fails
    // or finds nothing.
    s.grdClientResult->setMaxRows(0);
    QVector<QStringList> rows;
    readCall(&rows, clients ? 8 : 6);
    if (clients)
        for (QStringList& row : rows) row[5] = fGetClientPhone(row[5]);
    fillGrid(s, rows, clients ? 8 : 6);
    markSearched(s);
    return !rows.isEmpty();
}

qint16 CLIENT_MSG(frmClientLookA& s, qint16& key) {
    forms::MsgBox(GetMessageText(s.clientTable() ? kMsgNoClient : kMsgNoProspect), forms::vbOKOnly, gstrAppTitle);
    key = 0;
    return 0;
}

bool txtLName_Change_Core(frmClientLookA& s) {
    // For types below 2, an emptied name drops what was found under it. The previous names go at
    // any change, so callers run ShowPreviousNames after SetNames has written the name.
    if (typeNumber(s) < 2 && s.txtLName->text().trimmed().isEmpty()) {
        s.outSearch->Clear();
        Disable_Cmd(s);
        s.txtFName->clear();
    }
    forms::ClearList(s.cmbPreviousName);
    return true;
}

void SetNames(frmClientLookA& s, const QString& englishName, const QString& firstName, const QString& kind) {
    if (kind.trimmed() != u"I") {
        SP_Begin(QStringLiteral("cl_cr_client_current_nm_prs"));
        SP_AddParam(gstrRefGroupCd);
        SP_AddParam(gstrPolicyIssOffCd);
        SP_AddParam(s.txtClID->text().trimmed());
        if (SP_Exec() == 1 && SP_Results() == 1 && SqlNextRow(giDBConn) != -2) {
            s.txtLName->setText(SqlData(giDBConn, 1).trimmed());
            // Besides filling the box, this writes into the shared client record.
            gClientRecord.EffectiveDt = FormatServerDate(SqlData(giDBConn, 2));
        }
        SQL_FlushResults(giDBConn);
        s.lblPrevName->show();
        s.cmbPreviousName->show();
        return;
    }
    s.txtFName->setText(firstName);
    s.txtLName->setText(englishName);
    s.lblPrevName->hide();
    s.cmbPreviousName->hide();
}

void ShowPreviousNames(frmClientLookA& s, const QString& wantedPrefix) {
    forms::ClearList(s.cmbPreviousName);
    SP_Begin(QStringLiteral("cl_cr_org_nm_history_prs"));
    SP_AddParam(gstrRefGroupCd);
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(s.txtClID->text().trimmed());
    if (SP_Exec() == 1 && SP_Results() == 1)
        while (SqlNextRow(giDBConn) != -2)
            forms::AddItem(s.cmbPreviousName, prevNameItem(SqlData(giDBConn, 1).trimmed(), SqlData(giDBConn, 2)));
    SQL_FlushResults(giDBConn);
    // Settles whether label and list show, over what SetNames set just before: a client without
    // earlier names shows neither.
    const bool any = forms::ListCount(s.cmbPreviousName) > 0;
    s.lblPrevName->setVisible(any);
    s.cmbPreviousName->setVisible(any);
    if (any) {
        QString wanted = wantedPrefix;
        forms::setListIndex(s.cmbPreviousName, FindListIndexByPrefix(s.cmbPreviousName, wanted));
    }
}

void clearall(frmClientLookA& s) {
    // A search text handed over by an opener protects the English name; with a blank or "-1" it is
    // cleared like the other boxes.
    if (gstrSearchKey.trimmed().isEmpty() || gstrSearchKey == u"-1") s.txtLName->clear();
    for (QLineEdit* box : {s.txtFName, s.txtClID, s.txtLocalName, s.txtMajorClientGrpCd}) box->clear();
    forms::setListIndex(s.cmbTitle, -1);
    sClrGrdClientResult(s);
    Disable_Cmd(s);
}

void Disable_Cmd(frmClientLookA& s) {
    for (QPushButton* b : {s.cmdOK, s.cmdSelect, s.cmdDelete, s.cmdView, s.cmdViewPolicies, s.cmdGroup,
                           s.cmdCopyPros2Client})
        b->setEnabled(false);
    // Create follows the two search flags instead of being switched off with the rest. Clear is
    // left as it is.
    s.cmdCreate->setEnabled(gbClientTableSearched && gbProspectTableSearched);
}

void Enable_Cmd(frmClientLookA& s) {
    // The prospect copy button is missing here on purpose of no other handler:
    // grdClientResult_Click_Core sets it from the prospect row.
    for (QPushButton* b : {s.cmdOK, s.cmdSelect, s.cmdDelete, s.cmdView, s.cmdViewPolicies, s.cmdGroup, s.cmdClear})
        b->setEnabled(true);
    if (gbClientTableSearched && gbProspectTableSearched) s.cmdCreate->setEnabled(true);
}

bool cmdClear_Click_Core(frmClientLookA& s) {
    clearall(s);
    // Disable_Cmd does not cover this button, so it is closed here; Enable_Cmd opens it again.
    s.cmdClear->setEnabled(false);
    return true;
}

bool cmdCancel_Steps(frmClientLookA&) {
    {
        // The block ends the hourglass before the question is shown.
        clsHourGlass hourglass;
        RefreshMainMenuRights();
    }
    forms::setMousePointer(forms::vbDefault);
    // The modes QS, XS and CS leave without the question. On No the method returns false, the
    // screen stays open and pick mode goes on.
    if (gstrAppMode != u"QS" && gstrAppMode != u"XS" && gstrAppMode != u"CS" &&
        forms::MsgBox(GetMessageText(kMsgLeaveScreen), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbNo)
        return false;
    gbClientPickMode = false;
    return true;
}

bool cmdCancel_Click_Core(frmClientLookA& s) {
    if (cmdCancel_Steps(s)) forms::Unload(&s, forms::vbFormCode);
    return true;
}

// --- Acting on the chosen client ----------------------------------------------------------------

namespace {

constexpr qint32 kMsgNoRowChosen = 3, kMsgAlreadyAddlInsured = 312, kMsgPolicyClient = 313;
constexpr qint32 kMsgClientBlocked = 2667;

// The data row the grid's cursor is on, else 0; a row without a number in that column (an
// empty grid's first row) is none.
int currentDataRow(const frmClientLookA& s, int numberColumn = 2) {
    // sClrGrdClientResult blanks cells but keeps the rows, so a row inside the grid may still be
    // empty; the number column tells. Prospects pass 3 for it.
    const forms::Grid* g = s.grdClientResult;
    const int row = g->ActiveRow();
    if (row < 1 || row > g->MaxRows()) return 0;
    return RTrimBlanks(g->TextMatrix(row, numberColumn)).trimmed().isEmpty() ? 0 : row;
}

// The chosen row's client number into gstrSelProducerCd under the hourglass; false after
// message 3 when no row is chosen.
bool takeChosenClientNo(frmClientLookA& s) {
    const int row = currentDataRow(s);
    if (!row) {
        clientLookAErrorBox(GetMessageText(kMsgNoRowChosen));
        forms::setMousePointer(forms::vbDefault);
        return false;
    }
    // The hourglass stays on after success; the branches of client_state_set set the pointer back.
    forms::setMousePointer(forms::vbHourglass);
    gstrSelProducerCd = s.grdClientResult->TextMatrix(row, 2);
    return true;
}

// Why the loaded client may not be handed back to the opener: 313 for the policy's own client
// and 312 for an additional insured already listed on the additional insurance screen, 2667 for
// a client whose status stops new business; 0 when it may.
qint32 pickRefusal() {
    if (forms::isLoaded(QStringLiteral("frmClientAdditionalInsuranceDetail"))) {
        // Works on the record handBack has just loaded. The first entry of the list is the
        // policy's own client: a match at index 0 gives 313, one at index 2 gives 312. The first
        // match wins, and this comes before the status check.
        const QString clientNo = gClientRecord.ClientId.trimmed();
        for (qsizetype at = 0; at < gstrAddlInsuredNos.size(); ++at)
            if (gstrAddlInsuredNos[at].trimmed() == clientNo)
                return at == 0 ? kMsgPolicyClient : kMsgAlreadyAddlInsured;
    }
    if (gbClientPickMode && gClientRecord.ClientStatusFlag.trimmed() == u"E") return kMsgClientBlocked;
    return 0;
}

// Hands the client in gstrSelProducerCd back to the opener and closes, or refuses it and stays
// open, still picking, with nothing of that client left in the record.
void handBack(frmClientLookA& s) {
    if (!LoadClientRecord()) {
        forms::setMousePointer(forms::vbDefault);
        return;
    }
    const qint32 refusal = pickRefusal();
    if (refusal == kMsgClientBlocked) {
        forms::MsgBox(GetMessageText(refusal), forms::vbExclamation, gstrAppTitle);
        ClearClientRecord();
    } else if (refusal) {
        clientLookAErrorBox(GetMessageText(refusal));
        s.txtClID->clear();
        ClearClientRecord();
    } else {
        gstrSearchKey.clear();
        // Ended before the screen closes; takeRow also sees by this flag that the pick went
        // through.
        gbClientPickMode = false;
        giClientMode = 1;
        forms::setMousePointer(forms::vbDefault);
        forms::Unload(&s, forms::vbFormCode);
        return;
    }
    forms::setMousePointer(forms::vbDefault);
}

// Opens the client information screen on the client in gstrSelProducerCd; the search stays
// behind it.
void openClient(qint16 mode) {
    const bool found = LoadClientRecord();
    // Set back first, so that the information screen does not open under the hourglass.
    forms::setMousePointer(forms::vbDefault);
    if (!found) return;
    giClientMode = mode;
    ShowClientInfoForm();
}

// The search closes and Type asks what the new client in the record is.
void startNewClient(frmClientLookA& s) {
    // The record must be complete by now, because the search and its boxes are closed before the
    // type screen opens.
    giClientMode = 1;
    forms::setMousePointer(forms::vbDefault);
    forms::Unload(&s, forms::vbFormCode);
    ShowWithModalStyle(LoadScreen(QStringLiteral("frmLinkType")));
}

// Select and the double-click on the chosen row's client number: hand it back when an opener
// waits, else open it to change or to view as the user's right allows. The general information
// reloads its client unless a pick was refused, so that its boxes keep what they had then.
void takeRow(frmClientLookA& s, const QString& clientNo) {
    gbFromClientSearch = true;
    gstrSelProducerCd = clientNo;
    giClientAction = gbClientPickMode ? 1 : gbRightCreateClient ? 2 : 3;
    // Remembered now because handBack ends pick mode on success. Pick mode still on afterwards
    // means that the client was refused or could not be loaded.
    const bool picking = giClientAction == 1;
    client_state_set(s);
    // The search screen may be closed at this point, so just globals are looked at.
    if (!picking || !gbClientPickMode) gbReloadClientData = true;
}

}  // namespace

bool cmdSelect_Click_Core(frmClientLookA& s) {
    gbFromClientSearch = true;
    if (takeChosenClientNo(s)) takeRow(s, gstrSelProducerCd);
    return true;
}

bool cmdOK_Click_Core(frmClientLookA& s) {
    gbFromClientSearch = true;
    if (!takeChosenClientNo(s)) return true;
    giClientAction = 2;
    client_state_set(s);
    return true;
}

bool cmdView_Click_Core(frmClientLookA& s) {
    if (!takeChosenClientNo(s)) {
        // With no row chosen nothing was taken from the search, so the flag set by an earlier
        // choice is withdrawn.
        gbFromClientSearch = false;
        return true;
    }
    giClientAction = 3;
    client_state_set(s);
    return true;
}

bool cmdCreate_Click_Core(frmClientLookA& s) {
    forms::setMousePointer(forms::vbHourglass);
    gstrSelProducerCd.clear();
    // With the right, the typed names start a new client; without it, the action becomes the
    // search by the number in txtClID.
    giClientAction = gbRightCreateClient ? 4 : 5;
    client_state_set(s);
    gClientRecord.EffectiveDt = QString();
    return true;
}

bool cmdCopyPros2Client_Click_Core(frmClientLookA& s) {
    // A prospect row is known by its own number in column 3, not by the client number. Without one
    // nothing happens.
    const int row = currentDataRow(s, 3);
    if (!row) return true;
    SP_Begin(QStringLiteral("CL_CHN_SELECT_PROSPECT"));
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(s.grdClientResult->TextMatrix(row, 3));
    SP_AddParam(gstrRefGroupCd);
    QVector<QStringList> rows;
    if (!readCall(&rows, 17) || rows.isEmpty()) return true;
    const QStringList& p = rows.first();
    // Emptied first, so that fields the prospect does not supply keep nothing of a client loaded
    // earlier.
    ClearClientRecord();
    ClientRecord& r = gClientRecord;
    r.InsuredTypeCd = QStringLiteral("04");
    // Values are taken by position, p[0] being result column 1. readCall puts 17 values into each
    // row, so p[16] exists.
    r.ClientId = p[0];
    gstrSelProducerCd = FixedWidth(p[0], 10);
    r.LastName = p[1];
    r.FirstName = QString();
    r.MInitial = QString();
    r.LocalLastName = p[2];
    r.AddressLine1 = p[3];
    r.AddressLine2 = p[4];
    r.AddressLine3 = p[5];
    r.PostalCode = p[6];
    r.LocationCd = p[7];
    r.MajorClientGroupCd = p[8];
    r.IndustryClassCd = p[9];
    r.NatureOfBusinessCd = p[10];
    r.EmployeeCount = p[11];
    r.BaseCountryCd = p[12];
    r.WorkPhone = p[13];
    r.HomePhone = p[14];
    r.WorkFax = p[15];
    r.MobilePhone1 = p[16];
    gbFromClientSearch = true;
    giClientAction = 6;
    client_state_set(s);
    return true;
}

bool cmdViewPolicies_Click_Core(frmClientLookA& s) {
    forms::setMousePointer(forms::vbHourglass);
    const int row = currentDataRow(s);
    if (!row) {
        clientLookAErrorBox(GetMessageText(kMsgNoRowChosen));
    } else {
        gstrPolicyViewCode = FixedWidth(s.grdClientResult->TextMatrix(row, 2), 10);
        gstrPolicyViewName = FixedWidth(s.grdClientResult->TextMatrix(row, 3), 60);
        giPolicyViewType = 1;
        if (QWidget* view = LoadScreen(QStringLiteral("frmPolicyView"))) {
            PlaceFormAtBottomOf(&s, view);
            // Whether there are policies is known after the screen is loaded; with none it is
            // unloaded without being shown.
            if (PolicyViewHasRows()) ShowWithModalStyle(view);
            else forms::Unload(view, forms::vbFormCode);
        }
    }
    forms::DoEvents();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

void client_state_set(frmClientLookA& s) {
    // A search by number adds a client to the link tree: a link parent chosen stays.
    if (giClientAction != 5) gstrLinkParentNo.clear();
    // Callers set giClientAction, and gstrSelProducerCd where a client is meant, before the call.
    // 1 hands back, 2 opens to change, 3 to view, 4 starts a client from the typed names, 5
    // searches by number, 6 starts one from a prospect.
    switch (giClientAction) {
    case 1:
        handBack(s);
        return;
    case 2:
        openClient(2);
        return;
    case 3:
        openClient(0);
        return;
    case 4:
        giClientMode = 1;
        forms::setMousePointer(forms::vbDefault);
        ClearClientRecord();
        // The texts are copied before startNewClient closes the screen that holds them.
        gClientRecord.LastName = s.txtLName->text();
        gClientRecord.FirstName = s.txtFName->text();
        gClientRecord.Title = chosenTitle(s);
        startNewClient(s);
        return;
    case 5:
        SearchClientById(s);
        forms::setMousePointer(forms::vbDefault);
        return;
    case 6:
        // The record is not cleared here, since cmdCopyPros2Client_Click_Core has just filled it
        // from the prospect.
        startNewClient(s);
        return;
    default:
        forms::setMousePointer(forms::vbDefault);
    }
}

// --- Result grid and search by number ----------------------------------------------------------

void sDisplayGridLabelsClientResult(frmClientLookA& s) {
    forms::Grid* g = s.grdClientResult;
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setColWidth(0, 200);
    const bool clientTable = s.clientTable();
    g->setMaxCols(clientTable ? 8 : 6);
    const Heading* headings = clientTable ? kClientHeadings : kProspectHeadings;
    for (int c = 1; c <= kShownColumns; ++c) {
        const Heading& h = headings[c - 1];
        g->setTextMatrix(0, c, clientLookALabel(QString::fromLatin1(h.caption), h.label));
    }
    fitColumns(s);
    if (clientTable) {
        // Columns 7 and 8 are hidden, not left out: grdClientResult_Click_Core reads the title
        // from 7 and the kind from 8.
        g->setColWidth(7, 0);
        g->setColWidth(8, 0);
    }
    g->hide();
    g->show();
}

// Blanks the texts and keeps the number of rows, which is why the row handlers test for an empty
// number.
void sClrGrdClientResult(frmClientLookA& s) {
    forms::Grid* g = s.grdClientResult;
    for (int r = 1; r <= g->MaxRows(); ++r)
        for (int c = 1; c <= g->MaxCols(); ++c) g->setTextMatrix(r, c, QString());
}

void ShowSavedClient(frmClientLookA& s, const QString& clientNo) {
    if (!s.clientTable() || clientNo.trimmed().isEmpty()) return;
    forms::Grid* g = s.grdClientResult;
    // Looked up first, so a client that is not in the grid costs no call. All its rows are kept,
    // as it may be listed more than once.
    QList<int> shown;
    for (int r = 1; r <= g->MaxRows(); ++r)
        if (g->TextMatrix(r, 2).trimmed() == clientNo.trimmed()) shown << r;
    if (shown.isEmpty()) return;
    // The search's own call for that one client, so the row reads as a new search would show it.
    SP_Begin(QStringLiteral("CL_CHN_CLIENT_NAME_SEARCH"));
    // The same eight parameters, in the same order, as beginNameSearch and its callers send: open
    // name patterns, no group, type or title, and the number to narrow it to one client.
    for (const QString& v : {gstrPolicyIssOffCd, QStringLiteral("%"), QStringLiteral("%"), QString(),
                             QStringLiteral("0"), QString(), QString(), clientNo.trimmed()})
        SP_AddParam(v);
    QVector<QStringList> rows;
    // On failure the rows keep what they showed.
    if (!readCall(&rows, 8) || rows.isEmpty()) return;
    QStringList row = rows.first();
    row[5] = fGetClientPhone(row[5]);
    for (int r : shown)
        for (int c = 1; c <= 8; ++c) g->setTextMatrix(r, c, row.value(c - 1));
}

QString fGetClientPhone(const QString& key) {
    SP_Begin(QStringLiteral("CL_CHN_SELECT_PHONE"));
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(key.trimmed());
    QVector<QStringList> rows;
    if (!readCall(&rows, 1) || rows.isEmpty()) return QString();
    // Of several rows the last one counts; a failed call or no row gives an empty text.
    return rows.last().value(0);
}

void sLoadDataForClientID(frmClientLookA& s) {
    clsHourGlass hourglass;
    // After SearchClientById the name boxes are empty, so both patterns are "%" and the number
    // does the narrowing.
    beginNameSearch(s, true, typeCode(s));
    SP_AddParam(NormalizedClientNo(s.txtClID->text()));
    s.grdClientResult->setMaxRows(0);
    QVector<QStringList> rows;
    if (readCall(&rows, 8)) fillGrid(s, rows, 8);
}

void SearchClientById(frmClientLookA& s) {
    // Group and number are read before clearall empties their boxes; the number is put back
    // afterwards in its padded form.
    const QString group = s.txtMajorClientGrpCd->text().trimmed();
    const QString number = NormalizedClientNo(s.txtClID->text());
    clsHourGlass hourglass;
    clearall(s);
    s.txtClID->setText(number);
    // clearall may have kept the English name for a waiting search text, but a search by number
    // has no use for it.
    s.txtLName->clear();
    const bool clients = s.clientTable();
    SP_Begin(clients ? QStringLiteral("cl_cr_client_id_search") : QStringLiteral("CL_CHN_PROSPECT_ID_SEARCH"));
    SP_AddParam(gstrPolicyIssOffCd);
    SP_AddParam(number);
    if (!clients) SP_AddParam(group);
    QVector<QStringList> rows;
    if (!readCall(&rows, clients ? 10 : 6)) {
        clientLookAErrorBox(GetMessageText(kMsgNumberNotFound));
    } else if (rows.isEmpty()) {
        clientLookAErrorBox(GetMessageText(kMsgNumberNotFound));
    } else if (clients) {
        QVector<SortItem> entries;
        for (const QStringList& r : rows) entries.append(SortItem{linkEntry(r), qint16(entries.size())});
        entries.append(SortItem{});  // the spare element AlignListColumns leaves alone
        AlignListColumns(s.outSearch, entries, 9);
        // The entries are not sorted, so entry i still belongs to row i. Counting the rows leaves
        // out the spare element. A value other than 0 in result column 10 marks a client with
        // links to load.
        for (int i = 0; i < rows.size(); ++i) {
            const int at = s.outSearch->AddItem(entries[i].Text);
            s.outSearch->setPictureType(at, ValText(rows[i].value(9)) != 0 ? forms::Outline::PictureClosed
                                                                              : forms::Outline::PictureLeaf);
        }
        sLoadDataForClientID(s);
    } else {
        fillGrid(s, rows, 6);
    }
    // readCall returns from a failed call without flushing, so this covers that case too.
    SQL_FlushResults(giDBConn);
    markSearched(s);
}

bool txtClID_KeyPress_Core(frmClientLookA& s, qint16& key) {
    // Digits pass up to ten characters and Backspace passes as it is; Enter searches, and all
    // other keys are swallowed.
    if (key >= u'0' && key <= u'9') {
        key = AutoTabOnMaxLength(s.txtClID, key, 10, s.txtClID);
        return true;
    }
    if (key == kBackspace) return true;
    if (key == kEnter) {
        key = 0;
        // An empty box and a number of zeros alone both end here.
        if (ValText(s.txtClID->text()) <= 0) {
            clientLookAErrorBox(GetMessageText(kMsgNoNumber));
            return true;
        }
        giClientAction = 5;
        gstrSelProducerCd = NormalizedClientNo(s.txtClID->text());
        client_state_set(s);
        if (s.clientTable()) sLoadDataForClientID(s);
        return true;
    }
    key = 0;
    return true;
}

bool grdClientResult_Click_Core(frmClientLookA& s) {
    clsHourGlass hourglass;
    forms::Grid* g = s.grdClientResult;
    const int row = g->ActiveRow();
    const bool clients = s.clientTable();
    if (row < 1 || row > g->MaxRows()) return true;
    // The column that must be filled for the row to count: the client number, or the prospect's
    // own number.
    const QString number = g->TextMatrix(row, clients ? 2 : 3);
    if (RTrimBlanks(number).isEmpty()) return true;
    s.txtClID->setText(number);
    if (!clients) {
        s.txtClID->setText(g->TextMatrix(row, 1));
        s.txtLName->setText(g->TextMatrix(row, 4));
        s.txtLocalName->setText(g->TextMatrix(row, 5));
        // Copying is offered for a prospect that has no client number yet, and to a user who may
        // create clients.
        s.cmdCopyPros2Client->setEnabled(s.txtClID->text().isEmpty() && gbRightCreateClient);
        return true;
    }
    Enable_Cmd(s);
    const QString english = g->TextMatrix(row, 3);
    s.txtLocalName->setText(g->TextMatrix(row, 4));
    const QString kind = g->TextMatrix(row, 8);
    // For other kinds than I, SetNames queries by txtClID, so that box has to hold this row's
    // number already.
    SetNames(s, s.txtLName->text(), english, kind);
    // The hidden kind of the row, not the type chosen in the list, decides which of title and
    // group is open. ShowPreviousNames runs after SetNames because it has the last word on whether
    // the list shows.
    if (kind.trimmed() != u"I") {
        forms::setBackColor(s.cmbTitle, kGrey);
        s.cmbTitle->setEnabled(false);
        forms::setListIndex(s.cmbTitle, -1);
        forms::setBackColor(s.txtMajorClientGrpCd, kWhite);
        s.txtMajorClientGrpCd->setEnabled(true);
        s.txtMajorClientGrpCd->setText(g->TextMatrix(row, 1));
        ShowPreviousNames(s, english);
    } else {
        forms::setBackColor(s.cmbTitle, kWhite);
        s.cmbTitle->setEnabled(true);
        QString title = g->TextMatrix(row, 7);
        forms::setListIndex(s.cmbTitle, FindListIndexByPrefix(s.cmbTitle, title));
        s.txtLName->setText(english);
        forms::setBackColor(s.txtMajorClientGrpCd, kGrey);
        s.txtMajorClientGrpCd->clear();
        s.txtMajorClientGrpCd->setEnabled(false);
    }
    return true;
}

bool grdClientResult_DblClick_Core(frmClientLookA& s) {
    // Prospects are not opened this way; they are taken over with the copy button.
    if (!s.clientTable()) return true;
    forms::Grid* g = s.grdClientResult;
    const int row = g->ActiveRow();
    if (row < 1 || row > g->MaxRows()) return true;
    s.txtClID->setText(g->TextMatrix(row, 2));
    if (RTrimBlanks(s.txtClID->text()).isEmpty()) return true;
    takeRow(s, s.txtClID->text().trimmed());
    return true;
}

bool grdClientResult_KeyPress_Core(frmClientLookA& s, qint16& key) {
    if (key != kEnter) return true;
    // Enter acts as the double-click and is used up here; other keys go on unchanged.
    key = 0;
    return grdClientResult_DblClick_Core(s);
}

}  // namespace koru::ClientLookA_cr
