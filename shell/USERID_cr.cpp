/*
 * Shows and saves the profile of one user, identified by the reference group and the id chosen.
 * Load fills the code lists and the user list and then selects the signed-on user; that choice
 * reads the user's row and spreads it over the controls by the column tables. The lists must be
 * filled before a profile is shown, because a code is shown by finding its entry. OK goes the
 * other way: it checks the required boxes, parses the amount, builds one update command and closes
 * the screen only if the server accepts it.
 */
#include "shell/USERID_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "money/currency.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "shell/frmUserDetail.h"

#include <QSignalBlocker>

namespace koru::USERID_cr {

namespace {

// Every list entry is a description of this width, a blank and the code: one rule finds the code
// of an entry at load and at save, for every list.
constexpr qint16 kDescWidth = 60;
constexpr qint32 kMsgAmountKeys = 579;

// The profile row's columns (from 1) of the lists, in the order the display matches them.
struct CodeList {
    // A pointer to a member, so the table belongs to no particular screen; a loop applies it to
    // one as s.*l.list.
    QComboBox* Ui_frmUserDetail::*list;
    int column;
};
constexpr CodeList kShownLists[] = {
    {&Ui_frmUserDetail::cmbUserType, 2},    {&Ui_frmUserDetail::cmbIssueOffice, 8},
    {&Ui_frmUserDetail::cmbBranch, 6},      {&Ui_frmUserDetail::cmbIssueSubOffice, 9},
    {&Ui_frmUserDetail::cmbProdSource, 12}, {&Ui_frmUserDetail::cmbIssueCompany, 7},
    {&Ui_frmUserDetail::cmbCountry, 11},    {&Ui_frmUserDetail::cmbManagerCd, 13},
    {&Ui_frmUserDetail::cmbMgrTypeCd, 15},  {&Ui_frmUserDetail::cmbUserGroup, 3},
    {&Ui_frmUserDetail::cmbLanguageCd, 16}, {&Ui_frmUserDetail::cmbCmpCd, 5},
    {&Ui_frmUserDetail::cmbSubBranchCd, 18}, {&Ui_frmUserDetail::cmbDeptCd, 14}};

// The text boxes the row fills: column, and the width its text is shown right-aligned in (0:
// trimmed).
struct TextBox {
    QLineEdit* Ui_frmUserDetail::*box;
    int column;
    int alignedIn;
};
// For example, txtLastName takes column 4 and is padded on the left to 7 characters, while
// txtInitial takes column 19 and is only trimmed. The padding is for display: the save trims each
// box again.
constexpr TextBox kShownBoxes[] = {
    {&Ui_frmUserDetail::txtLastName, 4, 7},  {&Ui_frmUserDetail::txtAddress1, 20, 9},
    {&Ui_frmUserDetail::txtAddress2, 21, 9}, {&Ui_frmUserDetail::txtAddress3, 28, 9},
    {&Ui_frmUserDetail::txtCity, 22, 9},     {&Ui_frmUserDetail::txtZip, 24, 9},
    {&Ui_frmUserDetail::txtState, 23, 9},    {&Ui_frmUserDetail::txtCountry, 25, 9},
    {&Ui_frmUserDetail::txtInitial, 19, 0},  {&Ui_frmUserDetail::txtText1, 26, 9},
    {&Ui_frmUserDetail::txtWorkFax, 27, 9}};

// The boxes a profile must have, with the message that names each.
struct Required {
    QLineEdit* Ui_frmUserDetail::*box;
    qint32 message;
};
// The order here is the order in which the messages are added to the validation list.
constexpr Required kRequired[] = {
    {&Ui_frmUserDetail::txtLastName, 1610}, {&Ui_frmUserDetail::txtOverAmt, 1611},
    {&Ui_frmUserDetail::txtAddress1, 1612}, {&Ui_frmUserDetail::txtCity, 1613},
    {&Ui_frmUserDetail::txtState, 1614},    {&Ui_frmUserDetail::txtZip, 1615},
    {&Ui_frmUserDetail::txtCountry, 1616},  {&Ui_frmUserDetail::txtText1, 1617},
    {&Ui_frmUserDetail::txtWorkFax, 1618}};

QString entryCode(const QComboBox* list, int index) {
    // Index -1, a list with nothing chosen, gives an empty code, which the save sends as an empty
    // literal.
    return index < 0 ? QString() : ListEntryCode(list->itemText(index), kDescWidth);
}
QString chosenCode(const QComboBox* list) { return entryCode(list, list->currentIndex()); }

// Text goes into a command through here, because a quote inside the value would otherwise end the
// literal early.
QString literal(const QString& value) { return u'\'' + SQL_EscapeQuotes(value) + u'\''; }

// A list of the screen's own entries: each a description and its code.
void fillList(QComboBox* list, const QVector<QPair<QString, QString>>& entries) {
    forms::ClearList(list);
    for (const auto& [description, code] : entries) {
        // The code starts at position 61 counted from 0: 60 characters of description, one blank,
        // then the code. ListEntryCode() is given the same width to find it, so the two must
        // change together.
        const int at = forms::AddItem(list, PadToWidth(description, kDescWidth) + u' ' + code);
        forms::setShownWidth(list, at, kDescWidth);
    }
}

QVector<QPair<QString, QString>> readEntries(const QString& command, int codeColumn, int descriptionColumn) {
    QVector<QStringList> rows;
    QVector<QPair<QString, QString>> entries;
    // A failed command gives no entries, and the list is then left empty. The column numbers count
    // from 1; the user groups pass 1 for both, so a group's code is its own description.
    if (!ReadCommandRows(command, &rows)) return entries;
    for (const QStringList& row : rows)
        entries.push_back({row.value(descriptionColumn - 1).trimmed(), row.value(codeColumn - 1).trimmed()});
    return entries;
}

void fillUserList(frmUserDetail& s) {
    QVector<QStringList> rows;
    // Adding the first entry to an empty combo box selects it, and with signals on that would read
    // a profile before the load has picked the user.
    const QSignalBlocker quiet(s.cmbUserID);
    s.cmbUserID->clear();
    if (ReadCommandRows("exec koru_cr_tuserid_list " + literal(gstrRefGroupCd.trimmed()), &rows))
        for (const QStringList& row : rows) s.cmbUserID->addItem(row.value(0).trimmed());
    // Leaves nothing chosen, so that the later setCurrentIndex() in the load is a real change and
    // signals even when the user is entry 0.
    s.cmbUserID->setCurrentIndex(-1);
}

void fillLists(frmUserDetail& s) {
    const struct {
        QComboBox* list;
        const char* name;
    } refLists[] = {
        {s.cmbBranch, "PROD-BRANCH"},
        {s.cmbIssueCompany, "ISSUING-COMPANY-CODE"},
        {s.cmbIssueOffice, "POLICY-ISSUING-OFFICE-CODE"},
        {s.cmbIssueSubOffice, "POLICY-ISSUING-OFFICE-SUB-CODE"},
        {s.cmbProdSource, "PRODUCTION-SOURCE-CODE"},
        {s.cmbCountry, "COUNTRY-CODE"},
        {s.cmbCmpCd, "USER-COMPANY-CODE"},
        {s.cmbManagerCd, "MANAGER-CODE"},
        {s.cmbMgrTypeCd, "MANAGER-TYPE-CODE"},
        {s.cmbUserType, "USER-TYPE-CODE"},
        {s.cmbDeptCd, "DEPARTMENT-CODE"},
        {s.cmbSubBranchCd, "POLICY-ISSUING-OFFICE-SUB-CODE"},
    };
    for (const auto& l : refLists) FillRefTableList(QLatin1String(l.name), l.list, kDescWidth, QStringLiteral("Y"));
    const QString group = literal(gstrRefGroupCd.trimmed());
    fillList(s.cmbUserGroup, readEntries("exec koru_cr_user_groups_prs " + group, 1, 1));
    fillList(s.cmbLanguageCd, readEntries("exec cl_cr_get_all_languages " + group, 1, 2));
    // An entry left chosen by the filling would be saved as if the user had picked it, so each
    // list starts without a choice.
    for (const CodeList& l : kShownLists) (s.*l.list)->setCurrentIndex(-1);
}

QString rightAligned(const QString& value, int width) {
    if (width == 0) return value.trimmed();
    // An empty value leaves an empty box rather than one of blanks.
    if (value.trimmed().isEmpty()) return QString();
    // "12345" at width 9 gets four blanks in front. A value already as long as the width is
    // returned whole, not cut.
    return value.size() < width ? value.rightJustified(width) : value;
}

void clearProfile(frmUserDetail& s) {
    // Resets the same controls showProfile() writes, so that a user without a row does not appear
    // with the values of the user shown before. A control added to one belongs in the other too.
    for (const TextBox& b : kShownBoxes) (s.*b.box)->clear();
    s.txtOverAmt->clear();
    s.chkOverFlg->setChecked(false);
    for (const CodeList& l : kShownLists) (s.*l.list)->setCurrentIndex(-1);
}

void showProfile(frmUserDetail& s, const QStringList& row) {
    // The tables count columns from 1, the list from 0. value() gives an empty string past the
    // end, so a row that is too short leaves the remaining controls empty.
    const auto column = [&](int c) { return row.value(c - 1); };
    for (const TextBox& b : kShownBoxes) (s.*b.box)->setText(rightAligned(column(b.column), b.alignedIn));
    s.txtOverAmt->setText(OverrideAmountText(column(17)));
    s.chkOverFlg->setChecked(ValText(column(10)) != 0);
    for (const CodeList& l : kShownLists) s.select_opt_this(s.*l.list, column(l.column));
}

// The profile of the user chosen; nothing when it could not be read, an empty row when the user
// has none.
std::optional<QStringList> readProfile(const frmUserDetail& s) {
    QVector<QStringList> rows;
    if (!ReadCommandRows("exec cl_cr_useridfrm_select " + literal(gstrRefGroupCd.trimmed()) + ", " +
                             literal(s.cmbUserID->currentText().trimmed()),
                         &rows))
        return std::nullopt;
    return rows.isEmpty() ? QStringList() : rows.first();
}

}  // namespace

QString OverrideAmountText(const QString& stored) {
    const std::optional<Currency> amount = Currency::fromWire(stored.trimmed());
    // A blank value stays blank; zero, or text that cannot be read as an amount, shows as "0".
    if (!amount || *amount == Currency()) return stored.trimmed().isEmpty() ? QString() : QStringLiteral("0");
    QString text = amount->round(2, Rounding::HalfAwayFromZero).toWire();
    const qsizetype point = text.indexOf(u'.');
    // Returns before the zeros are trimmed, because without a point the loop would eat into the
    // whole part and turn 1500 into 15. With a point the loop stops there at the latest: 1500.50
    // becomes "1500.5" and 1500.00 becomes "1500." with the point kept, the same form a whole
    // amount gets here.
    if (point < 0) return text + u'.';
    while (text.endsWith(u'0')) text.chop(1);
    return text;
}

bool frmUserDetail_Form_Load_Core(frmUserDetail& s) {
    WriteTraceLine(s.windowTitle());
    CenterForm(&s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    fillLists(s);
    fillUserList(s);
    // The signed-on user first; picking the entry shows the profile. The session's own id stays
    // as it is: the lookup works on a copy.
    int index = s.cmbUserID->findText(gstrEnsureUserID.trimmed(), Qt::MatchFixedString);
    // An exact match, ignoring case, has been tried first; the prefix search is only the fallback.
    // Otherwise the id "AB" could land on "ABC" although "AB" is in the list.
    if (index < 0) {
        QString prefix = gstrEnsureUserID;
        index = FindListIndexByPrefix(s.cmbUserID, prefix);
    }
    s.cmbUserID->setCurrentIndex(index);
    return true;
}

bool frmUserDetail_cmbUserId_Click_Core(frmUserDetail& s) {
    const std::optional<QStringList> row = readProfile(s);
    // A failed read keeps what the screen shows; only a user known to have no row empties it.
    if (!row) return true;
    if (row->isEmpty()) clearProfile(s);
    else showProfile(s, *row);
    return true;
}

bool frmUserDetail_select_opt_this_Core(frmUserDetail&, QComboBox* list, const QString& code) {
    const QString wanted = code.trimmed().toUpper();
    // Stays -1 when no code matches. Codes are compared in upper case, so among entries with the
    // codes A, B and b a wanted "b" ends at index 2.
    int chosen = -1;
    for (int i = 0; i < list->count(); ++i)
        if (entryCode(list, i).toUpper() == wanted) chosen = i;  // the last one that matches
    list->setCurrentIndex(chosen);
    // A blank code may have matched an entry that has no code; it must still end with nothing
    // chosen.
    if (chosenCode(list).toUpper() != wanted || wanted.isEmpty()) list->setCurrentIndex(-1);
    return true;
}

bool frmUserDetail_UsrDataValidation_Core(frmUserDetail& s, bool& valid) {
    valid = true;
    // The list is shared, so messages from an earlier attempt have to go first. The loop does not
    // stop at the first empty box: the user sees everything that is missing at once. A box of
    // blanks counts as empty.
    ClearValidationList();
    for (const Required& r : kRequired)
        if ((s.*r.box)->text().trimmed().isEmpty()) {
            AddValidationMessage(GetMessageText(r.message));
            valid = false;
        }
    ShowValidationList();
    return true;
}

bool frmUserDetail_cmdOK_Click_Core(frmUserDetail& s) {
    // A profile without a chosen language is saved with language 1.
    const QString language = chosenCode(s.cmbLanguageCd).isEmpty() ? QStringLiteral("1") : chosenCode(s.cmbLanguageCd);
    // This false and the ones below come before the unload, so the screen stays open with what was
    // typed.
    if (!s.UsrDataValidation()) return false;
    const std::optional<Currency> amount = Currency::parse(s.txtOverAmt->text().trimmed(), u'.', QChar());
    // A blank amount has already been reported by the validation, so this message is for text that
    // is not an amount.
    if (!amount) {
        forms::MsgBox(GetMessageText(kMsgAmountKeys), forms::vbOKOnly);
        s.txtOverAmt->setFocus();
        return false;
    }
    // Trimming also removes the blanks rightAligned() put in front, so the alignment is not
    // stored.
    const auto text = [](const QLineEdit* box) { return literal(box->text().trimmed()); };
    const auto code = [](const QComboBox* list) { return literal(chosenCode(list)); };
    // The procedure takes its arguments by position, so this order must not change; it is not the
    // order of the column tables used for the display. Two values go unquoted as numbers, the
    // language and the amount; the flag goes as a quoted '1' or '0'.
    const QStringList values{literal(gstrRefGroupCd.trimmed()),
                             literal(s.cmbUserID->currentText().trimmed()),
                             text(s.txtLastName),
                             code(s.cmbUserType),
                             text(s.txtAddress1),
                             text(s.txtAddress2),
                             text(s.txtAddress3),
                             text(s.txtCity),
                             text(s.txtState),
                             text(s.txtZip),
                             text(s.txtText1),
                             text(s.txtWorkFax),
                             text(s.txtCountry),
                             code(s.cmbIssueOffice),
                             code(s.cmbIssueSubOffice),
                             code(s.cmbBranch),
                             code(s.cmbProdSource),
                             code(s.cmbIssueCompany),
                             code(s.cmbCountry),
                             code(s.cmbManagerCd),
                             code(s.cmbMgrTypeCd),
                             code(s.cmbUserGroup),
                             code(s.cmbCmpCd),
                             QString::number(ValInt32(language)),
                             code(s.cmbDeptCd),
                             code(s.cmbSubBranchCd),
                             text(s.txtInitial),
                             amount->toWire(),
                             s.chkOverFlg->isChecked() ? QStringLiteral("'1'") : QStringLiteral("'0'")};
    // A save the server refuses keeps the screen and what was typed; the refusal has been shown.
    if (!SendCommandAccepted("exec cl_cr_useridfrm_updt " + values.join(QStringLiteral(", ")))) return false;
    forms::Unload(&s);
    return true;
}

bool frmUserDetail_cmdCancel_Click_Core(frmUserDetail& s) {
    forms::Unload(&s);
    return true;
}

bool frmUserDetail_txtOverAmt_KeyPress_Core(frmUserDetail&, qint16& keyAscii) {
    // 8 is the backspace, let through so that typing can be corrected. The test looks at one key
    // at a time, so a second point as in "1.2.3" passes here and is left to the parse in OK.
    if (keyAscii == 8 || QStringLiteral("0123456789.").contains(QChar(keyAscii))) return true;
    // A key code of 0 drops the keystroke, so the refused character does not reach the box.
    keyAscii = 0;
    forms::MsgBox(GetMessageText(kMsgAmountKeys), forms::vbOKOnly);
    return true;
}

}  // namespace koru::USERID_cr
