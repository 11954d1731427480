/*
 * Fills combos and lists from code tables on the shared connection giDBConn, and finds or selects
 * entries in them again. An entry is one string, a description padded to a width followed by its
 * code, so the code is recovered by position alone. Loaders and finders must therefore agree on
 * the width and on whether a blank separates the two parts. The reference-table and property
 * loaders put that blank in; the country, state and district loaders do not. Loaders read their
 * rows to the end even when no widget is given.
 */
#include "common/services/codelists.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "common/text/textutil.h"
#include "platform/forms/controls.h"
#include "platform/forms/pointer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>

namespace koru {

namespace {

bool isListOrCombo(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QListWidget*>(w);
}

// Loaders that read "entry = PadToWidth(column 1) + column 2" rows in arrival order.
void fillNameCodeCombo(QWidget* combo, const QString& text, qint16 width, bool trimEntry) {
    // The pointer ends as vbDefault whatever it was before, and a failed command leaves the combo
    // cleared and empty.
    forms::setMousePointer(forms::vbHourglass);
    if (combo) forms::ClearList(combo);
    if (ExecuteSQLCommand(text) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED) {
        for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
             rc = SqlNextRow(giDBConn)) {
            // No blank is added between the parts: with width 45 the code starts at index 45,
            // which is position 46 counted from one.
            QString entry = PadToWidth(SqlData(giDBConn, 1), width) + SqlData(giDBConn, 2);
            if (trimEntry) entry = TrimBlanks(entry);
            if (combo && isListOrCombo(combo)) {
                const int at = forms::AddItem(combo, entry);
                if (width > 0) forms::setShownWidth(combo, at, width);  // without a width only the code is there
            }
        }
    }
    forms::setMousePointer(forms::vbDefault);
}

// Positions count from one and fit entries built by fillNameCodeCombo: 46 belongs to a width of
// 45, and 32 to a width of 31. Changing a combo's fill width means changing its position here.
constexpr int kCountryCodeAt = 46;
constexpr int kLocationCountryCodeAt = 32;

// Walks the items, selecting each in turn, until the code stands at that position; true when
// found (the walk stops there), false with the last item selected.
bool selectCountryAt(QComboBox* combo, const QString& code, int position) {
    const int n = forms::ListCount(combo);
    for (int i = 0; i < n; ++i) {
        forms::setListIndex(combo, i);
        // Up to ten characters from the position must equal the code exactly, case included, and
        // code itself is not trimmed. An empty code matches the first entry too short to reach the
        // position.
        if (TrimBlanks(forms::ListText(combo)).mid(position - 1, 10) == code) return true;
    }
    return false;
}

// The walk with the list hidden while it runs.
void selectCountryHidden(QComboBox* combo, const QString& code, int position) {
    if (!combo) return;
    // isHidden tells whether the combo itself was hidden, not whether its parent is on screen, so
    // the state is restored correctly on a form not yet shown.
    const bool wasHidden = combo->isHidden();
    combo->hide();
    selectCountryAt(combo, code, position);
    combo->setHidden(wasHidden);
}

}  // namespace

// The result has exactly width characters, or none when width is 0 or less. Leading blanks go
// first: at width 6, "  Fire" gives "Fire" and two blanks, and "Liability" is cut to "Liabil".
QString PadToWidth(const QString& text, qint16 width) {
    if (width <= 0) return QString();
    const QString t = LTrimBlanks(text);
    if (t.size() > width) return t.left(width);
    return t.leftJustified(width, u' ');
}

// The number goes into the command text without quotes, so a language id that is empty or not a
// number becomes 0 and the argument list stays complete.
QString LanguageIdLiteral() {
    bool ok = false;
    const int id = TrimBlanks(gstrLanguageID).toInt(&ok);
    return QString::number(ok ? id : 0);
}

// Skips the description and its separating blank. At width 5, "Fire" with code "F1" is stored as
// "Fire  F1", and reading from index 6 gives "F1". An entry that ends earlier gives an empty code.
QString ListEntryCode(const QString& entry, qint16 width) { return entry.mid(width + 1).trimmed(); }

namespace {

// The sorted entries of the reference table of that name; the select's result when it failed,
// else the flush's.
int readRefTable(const QString& listName, qint16 width, QVector<SortItem>& items) {
    const QString refGroup = QuotedText(gstrRefGroupCd);
    QString text;
    if (listName == u"HAZARD-GRADE-CD") {
        text = "exec cl_cr_select_tcmbtab  " + DoubleQuotedText(listName) + " ," + refGroup;
    } else if (listName == u"DEDUCTIBLE-TYPE-CODE") {
        text = "exec CL_CHN_SELECT_TREFTAB  " + DoubleQuotedText(listName) + " ," + refGroup +
               ",NULL," + LanguageIdLiteral() + "," + DoubleQuotedText(gstrSrcSysID);
    } else {
        // This list is read under a fixed group instead of the current one. The literal carries
        // its own quotes because refGroup is already quoted.
        const QString group = listName == u"CONVEYANCE-CODE" ? QStringLiteral("'000000'") : refGroup;
        text = "exec cl_cr_select_treftab  " + DoubleQuotedText(listName) + " ," + group + ",NULL," +
               LanguageIdLiteral();
    }

    const int selected = SQL_Select(giDBConn, text);
    if (selected != dbclient::SUCCEED) return selected;
    for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
         rc = SqlNextRow(giDBConn)) {
        QString entry = PadToWidth(RTrimBlanks(SqlData(giDBConn, 2)), width) + u' ' +
                        TrimBlanks(SqlData(giDBConn, 1));
        // Done before the sort, so the order follows the normalized description and not the text
        // the server sent.
        if (listName == u"EST-REVENUE-CODE") entry = NormalizedNumberEntry(entry, width);
        items.push_back({entry, qint16(items.size())});
    }
    // The second bound is the index of the last item, not a count; an empty result would otherwise
    // pass -1.
    if (items.size() > 1) SortItemArray(0, qint16(items.size() - 1), items);
    return SQL_FlushResults(giDBConn);
}

}  // namespace

// Normalizes the description word by word, joins the words with single blanks and pads again, so
// the code keeps its place behind the width. A description that grows past the width is cut. With
// width 0 or less the whole entry is treated as description and comes back unpadded.
QString NormalizedNumberEntry(const QString& entry, qint16 width) {
    const qsizetype head = width > 0 ? width : entry.size();
    QStringList words = entry.left(head).split(u' ', Qt::SkipEmptyParts);
    for (QString& w : words) w = NormalizeNumberText(w);
    const QString description = words.join(u' ');
    return width > 0 ? PadToWidth(description, width) + entry.mid(head) : description;
}

// The read's status is dropped here: a failed select gives an empty list, just like a table
// without rows. FillRefTableList returns the status.
QStringList RefTableEntries(const QString& listName, qint16 width) {
    QVector<SortItem> items;
    readRefTable(listName, width, items);
    QStringList entries;
    for (const SortItem& item : items) entries << item.Text;
    return entries;
}

int FillRefTableList(const QString& listName, QWidget* list, qint16 width, const QString& flag) {
    const int savedPointer = forms::MousePointer();
    forms::setMousePointer(forms::vbHourglass);
    if (list) forms::ClearList(list);
    // The blank entry goes in before the read, so it stays at index 0 ahead of the sorted entries
    // and is there even when the select fails.
    if (flag == u"N" && list && isListOrCombo(list)) forms::AddItem(list, QString());
    QVector<SortItem> items;
    const int read = readRefTable(listName, width, items);
    // The description fills the width and may meet its code with one blank: the list shows the width.
    const bool shownByWidth = width > 0;
    if (list && isListOrCombo(list))
        for (const SortItem& item : items) {
            const int at = forms::AddItem(list, item.Text);
            if (shownByWidth) forms::setShownWidth(list, at, width);
        }
    // Puts back the caller's pointer, so a fill inside a longer hourglass operation does not end
    // the hourglass.
    forms::setMousePointer(savedPointer);
    return read;
}

// Entries stay untrimmed: even a blank name leaves the code at index width, where the country
// selection looks for it by position.
void FillCountryCodeCombo(QWidget* combo, const QString& filter, qint16 width) {
    fillNameCodeCombo(combo,
                      "exec cl_cr_select_country " + SQL_FormatValue(filter, 1) + ", " +
                          LanguageIdLiteral(),
                      width, false);
}

// Entries are trimmed at both ends, so a row with a blank name begins with its code instead of
// holding it at index width.
void FillStateCodeCombo(QWidget* combo, const QString& code1, const QString& code2, qint16 width) {
    fillNameCodeCombo(combo,
                      "exec cl_cr_select_state " + SQL_FormatValue(code1, 1) + ", " +
                          SQL_FormatValue(code2, 1) + ", " + LanguageIdLiteral(),
                      width, true);
}

void FillDistrictCodeCombo(QWidget* combo, const QString& code1, const QString& code2,
                           const QString& code3, qint16 width) {
    fillNameCodeCombo(combo,
                      "exec cl_cr_select_district " + SQL_FormatValue(code1, 1) + ", " +
                          SQL_FormatValue(code2, 1) + ", " + SQL_FormatValue(code3, 1) + ", " +
                          LanguageIdLiteral(),
                      width, true);
}

// The rows depend on the WIP and location in the globals gstrRefNo, gstrWipIterNo and
// gstrCurLocNo, which must be current before the call. Entries keep the server's order, unlike the
// sorted reference tables, but have the same layout, so ListEntryCode reads them.
void FillPropertyCodeList(const QString& kind, QWidget* list, qint16 width) {
    const QString text = "exec cl_cr_prop_select_prs " + SQL_FormatValue(gstrRefGroupCd, 1) + "," +
                         SQL_FormatValue(gstrRefNo, 1) + "," + SQL_FormatValue(gstrWipIterNo, 1) +
                         "," + SQL_FormatValue(gstrCurLocNo, 2) + "," + SQL_FormatValue(kind, 1);
    if (list) forms::ClearList(list);
    if (SQL_Select(giDBConn, text) == dbclient::SUCCEED) {
        for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
             rc = SqlNextRow(giDBConn)) {
            const QString entry = PadToWidth(RTrimBlanks(SqlData(giDBConn, 2)), width) + u' ' +
                                  TrimBlanks(SqlData(giDBConn, 1));
            if (list && isListOrCombo(list)) {
                const int at = forms::AddItem(list, entry);
                if (width > 0) forms::setShownWidth(list, at, width);
            }
        }
    }
    SQL_FlushResults(giDBConn);
}

// width must be the one the list was filled with, since the code is read from index width + 1.
// Case is ignored, the first match wins, and an empty code finds a blank entry.
qint16 FindListIndexByPaddedCode(const QWidget* list, const QString& code, qint16 width) {
    const QString wanted = TrimBlanks(code).toUpper();
    const int n = forms::ListCount(list);
    for (int i = 0; i < n; ++i)
        if (TrimBlanks(forms::List(list, i).mid(width + 1)).toUpper() == wanted) return qint16(i);
    return -1;
}

// Compares the last five characters of each entry, trimmed, so a code longer than five is not
// found and a shorter one needs blanks before it: "Fire    AB" matches "AB". Case counts, and the
// caller's code is left trimmed.
QVariant FindListItemByCode(const QWidget* list, QString& code) {
    code = TrimBlanks(code);
    const int n = forms::ListCount(list);
    for (int i = 0; i < n; ++i)
        if (TrimBlanks(forms::List(list, i).right(5)) == code) return QVariant(qint16(i));
    return QVariant(qint16(-1));
}

// Compares the whole text with the first length characters of each entry, so a trimmed text longer
// than length finds nothing.
qint16 FindListIndexByText(const QWidget* list, const QString& text, qint16 length) {
    const QString wanted = TrimBlanks(text).toUpper();
    const int n = forms::ListCount(list);
    for (int i = 0; i < n; ++i)
        if (TrimBlanks(forms::List(list, i).left(length)).toUpper() == wanted) return qint16(i);
    return -1;
}

qint16 FindListIndexByPrefix(const QWidget* list, QString& text) {
    text = RTrimBlanks(text).toUpper();
    // Without this return an empty text would match the first entry, because its prefix of length
    // 0 is empty too. The caller's text has already been changed to its trimmed upper-case form.
    if (text.isEmpty()) return -1;
    const int n = forms::ListCount(list);
    for (int i = 0; i < n; ++i)
        if (RTrimBlanks(forms::List(list, i).left(text.size())).toUpper() == text) return qint16(i);
    return -1;
}

// Case counts here, unlike in the searches by text and by prefix.
qint16 FindListIndexByField(const QWidget* list, qint16 field, const QString& value) {
    const QString key = TrimBlanks(value);
    const int count = forms::ListCount(list);
    for (int i = 0; i < count; ++i)
        if (TrimBlanks(GetListItemField(list, qint16(i), field)) == key) return qint16(i);
    return -1;
}

void SelectListItemByData(QWidget* list, qint32 value) {
    // Cleared first, so a value that no item carries leaves nothing selected instead of the
    // earlier choice.
    forms::setListIndex(list, -1);
    const int n = forms::ListCount(list);
    for (int i = 0; i < n; ++i)
        if (forms::ItemData(list, i) == value) {
            forms::setListIndex(list, i);
            return;
        }
}

// The toggle at 0 forces language 1 whatever the user's language is; otherwise an id that is not a
// number gives 0.
qint16 GetListLanguageId() {
    if (giListLangToggle == 0) return 1;
    return qint16(TrimBlanks(gstrLanguageID).toShort());
}

void SelectDefaultCountryAndLock(QComboBox* combo) {
    // Locks only on a match. Without one the combo stays enabled, with its last item selected, so
    // the user can still choose.
    if (combo && selectCountryAt(combo, gstrCountryCd, kCountryCodeAt)) combo->setEnabled(false);
}

void SelectCountryInCombo(QComboBox* combo) { selectCountryHidden(combo, gstrAddrCountryCd, kCountryCodeAt); }

void SelectCountryInLocationCombo(QComboBox* combo) {
    selectCountryHidden(combo, gstrAddrCountryCd, kLocationCountryCodeAt);
}

// ---- reference-table combos of the client and location screens ----

namespace {

// The producing offices a policy may pick depend on its manager: "B" branch, else not.
QString producingOfficeSuffix(const QString& listName) {
    // The trailing blank belongs to the compared name; a list name passed without it gets no
    // suffix.
    if (listName != u"PRODUCING-OFFICE-CODE-4700 ") return {};
    const QString manager = TrimBlanks(gstrPolDetManagerCd);
    if (manager == u"B") return QStringLiteral(", 'B'");
    if (manager == u"P" || manager == u"C") return QStringLiteral(", 'N'");
    return {};
}

}  // namespace

// Entries are added behind those the combo already holds, in the server's order; nothing is
// cleared here. A failed select returns without a report and leaves the combo as it was.
void LoadRefTableCombo(const QString& listName, QComboBox* combo, qint16 width, const QString& subCode) {
    const QString text = QStringLiteral("Execute cl_chn_select_treftab  ") + QuotedText(listName) +
                         QStringLiteral(" , 'ALL' , ") + QuotedText(subCode) + QStringLiteral(" ,") +
                         QString::number(GetListLanguageId()) + QStringLiteral(",'ALL',0") +
                         producingOfficeSuffix(listName);
    if (SQL_Select(giDBConn, text) != dbclient::SUCCEED) return;
    for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
         rc = SqlNextRow(giDBConn)) {
        const QString item = PadToWidth(RTrimBlanks(SqlData(giDBConn, 2)), width) + u' ' +
                             TrimBlanks(SqlData(giDBConn, 1));
        // Goes on to the next row instead of leaving, so the result is read to its end even
        // without a combo.
        if (!combo) continue;
        const int at = forms::AddItem(combo, item);
        // The description fills the width and may meet its code with one blank: show the width.
        if (width > 0) forms::setShownWidth(combo, at, width);
    }
    SQL_FlushResults(giDBConn);
}

void ShowCodesAligned(QComboBox* combo) {
    if (!combo) return;
    // Blanks pad to a count of characters: only a fixed pitch turns that into a column.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A font sized in pixels reports a point size of -1, which must not be copied; the fixed font
    // then keeps its own size.
    if (combo->font().pointSizeF() > 0) fixed.setPointSizeF(combo->font().pointSizeF());
    // Only the drop-down list changes font; the closed combo keeps its own.
    combo->view()->setFont(fixed);
}

}  // namespace koru
