/*
 * Shows a pick list of labels or messages in fixed text columns, finds entries as the user types a
 * filter, and hands the pick back through gstrLabelHelpText. That string brings the language name
 * in, is reset to "0" on load, and holds "1" and the chosen columns once OK accepts an entry. The
 * rows come from a stored procedure called with the checked sort option, and the binary search
 * relies on their order, so a change of option reloads the list. Two flags keep the filter box and
 * the list from answering each other's changes.
 */
#include "labels/LabelHelp_cr.h"

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "labels/frmLabelHelp.h"
#include "labels/label_globals.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"

#include <QFontDatabase>
#include <QRadioButton>
#include <QStyle>

#include <cmath>

namespace koru::LabelHelp_cr {

namespace {

constexpr qint32 kMsgPickAnEntry = 606;
constexpr int kSortById = 1, kSortByLabel = 2, kSortByTranslation = 3;

QString translated(const QString& text) { return TranslateLabel(text); }

bool labelHelpIsEnglish(const QString& languageName) { return languageName.trimmed().toUpper() == u"ENGLISH"; }

// Reads the choice from the entry screen's option, found by object name. Without that screen or
// that button the answer is labels.
bool labelsMeant() {
    QWidget* entry = forms::loadedScreen(QStringLiteral("frmLabelEntry"));
    auto* labels = entry ? entry->findChild<QRadioButton*>(QStringLiteral("optLabels")) : nullptr;
    return !labels || labels->isChecked();
}

QStringList entries(const frmLabelHelp& s) {
    QStringList out;
    for (int i = 0; i < s.lstFind->count(); ++i) out << s.lstFind->item(i)->text();
    return out;
}

// (lo + hi + 1) / 2 rounded to the nearest integer, halves to the even one.
int middle(int lo, int hi) { return int(std::nearbyint((lo + hi + 1) / 2.0)); }

// Entries 10, 20, 30, 40, 50 with 40 sought and bounds 0 and 4: the middle is 2.5, rounded to 2,
// and 30 is too low, so lo becomes 3 and the result is -1. The next step tries index 4, finds 50
// too high, sets hi to 3 and returns 3.
template <typename Key>
int searchStep(const QStringList& entries, const Key& keyOf, const typename std::invoke_result_t<Key, QString>& sought,
               int& lo, int& hi) {
    // Narrowing can take a bound to -1 or one past the last entry, so the index is checked before
    // the entry is read.
    const auto matches = [&](int i) { return i >= 0 && i < entries.size() && keyOf(entries[i]) == sought; };
    const int mid = middle(lo, hi);
    if (matches(mid)) return mid;
    // A position past the end of the list is above everything sought.
    if (mid < entries.size() && keyOf(entries[mid]) < sought) lo = mid + 1;
    else hi = mid - 1;
    // Once the bounds meet or cross, lo is the last candidate and is tested at once. An empty
    // list, with bounds 0 and -1, also ends here with -2.
    if (lo < hi) return -1;
    return matches(lo) ? lo : -2;
}

int sortCode(const frmLabelHelp& s) {
    if (s.optLabelID->isChecked()) return kSortById;
    if (s.optTranslation->isChecked()) return kSortByTranslation;
    return kSortByLabel;
}

}  // namespace

QString ListEntry(const QString& number, const QString& label, const QString& translation) {
    // Texts over 30 characters are cut so that the later columns keep their places. The number is
    // padded but not cut, so it must fit in six characters: "42" gets four blanks before it.
    return number.rightJustified(6, u' ') + label.leftJustified(kColumnWidth, u' ', true) + QStringLiteral("  ") +
           translation.leftJustified(kColumnWidth, u' ', true);
}

int BNumSearch(const QStringList& entries, int tsStart, int tOffSet, const QString& pString, int& plStart,
               int& plEnd) {
    // tsStart counts from 1 and mid() from 0. Comparing values puts 9 below 10, which comparing
    // the trimmed texts would reverse.
    const auto key = [&](const QString& entry) { return ValText(entry.mid(tsStart - 1, tOffSet).trimmed()); };
    return searchStep(entries, key, ValText(pString.trimmed()), plStart, plEnd);
}

int BStrSearch(const QStringList& entries, int tsStart, int tOffSet, const QString& pString, int& plStart,
               int& plEnd) {
    // The key is cut to tOffSet characters; with the filter's length passed in, "ca" matches an
    // entry beginning with "Cancel".
    const auto key = [&](const QString& entry) { return entry.mid(tsStart - 1, tOffSet).toUpper(); };
    return searchStep(entries, key, pString.toUpper(), plStart, plEnd);
}

// A text search may land on any of several entries with the same beginning, so it walks back
// afterwards: with matches at 4 to 6 and a hit at 5 it returns 4. A result of -2 skips the walk.
int SearchEntries(const QStringList& list, bool byNumber, int keyAt, const QString& filter, int& plStart,
                  int& plEnd) {
    // Each step that returns -1 has moved a bound past the middle, so the loops end. The caller's
    // bounds come back narrowed.
    int r = -1;
    if (byNumber) {
        while (r == -1) r = BNumSearch(list, kNumberAt, 6, filter, plStart, plEnd);
        return r;
    }
    while (r == -1) r = BStrSearch(list, keyAt, int(filter.size()), filter, plStart, plEnd);
    // The first of the entries that begin with the filter.
    const QString sought = filter.toUpper();
    while (r > 0 && list[r - 1].mid(keyAt - 1, filter.size()).toUpper() == sought) --r;
    return r;
}

bool frmLabelHelp_Form_Load_Core(frmLabelHelp& s) {
    WriteTraceLine(s.windowTitle());
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    s.mbFilterKeyed = false;
    s.mbIgnoreNextClick = false;
    // Must be read before gstrLabelHelpText is overwritten below. From here on the caption is the
    // source of the language for each reload.
    s.lblLanguage->setText(gstrLabelHelpText.left(100).trimmed());
    if (labelsMeant()) {
        s.setWindowTitle(translated(QStringLiteral("Labels Help")));
        s.lblLabelID->setText(translated(QStringLiteral("Label Id")));
    } else {
        s.setWindowTitle(translated(QStringLiteral("Messages Help")));
        s.lblLabelID->setText(translated(QStringLiteral("Msg Id")));
    }
    s.lblLabel->setText(translated(QStringLiteral("Label")));
    // The options repeat the column headings, so they are set after the headings have their final
    // texts.
    s.optLabelID->setText(s.lblLabelID->text());
    s.optLabel->setText(s.lblLabel->text());
    s.optTranslation->setText(s.lblTranslation->text());
    s.lblFilter->setText(s.optLabel->text() + " Filter");
    gstrLabelHelpText = QStringLiteral("0");

    // The list in columns: a fixed font, the headings over their columns.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    s.lstFind->setFont(fixed);
    const QFontMetrics m(fixed);
    const int unit = m.horizontalAdvance(u'X');
    // Widths count character cells: 6 for the number heading, and 39 - 7 = 32 for the label
    // heading, its 30 characters and the two blanks after them.
    s.lblLabelID->setFixedWidth(unit * (kLabelAt - kNumberAt) + s.lstFind->frameWidth() + 4);
    s.lblLabel->setFixedWidth(unit * (kTranslationAt - kLabelAt));
    const bool english = labelHelpIsEnglish(s.lblLanguage->text());
    s.lblTranslation->setVisible(!english);
    s.optTranslation->setVisible(!english);
    // English needs 39 - 3 = 36 characters, the number and the label; other languages need all 68.
    const int columns = english ? kTranslationAt - 3 : kEntryWidth;
    const int scrollBar = s.lstFind->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, s.lstFind);
    s.lstFind->setMinimumWidth(unit * (columns + 1) + 2 * s.lstFind->frameWidth() + scrollBar + 8);
    s.adjustSize();
    if (QWidget* entry = forms::loadedScreen(QStringLiteral("frmLabelEntry"))) CenterFormOver(entry, &s);
    // The user types the filter first.
    s.txtFilter->setFocus();
    s.LoadAllLblMsgs();
    return true;
}

bool frmLabelHelp_LoadAllLblMsgs_Core(frmLabelHelp& s) {
    forms::setMousePointer(forms::vbHourglass);
    const QString procedure = labelsMeant() ? QStringLiteral("cl_cr_get_all_labels") : QStringLiteral("cl_cr_get_all_messages");
    // The search halves the list on the column that sortCode names, so the rows must arrive
    // ascending in it.
    const QString command = "EXECUTE " + procedure + " " + QuotedText(s.lblLanguage->text().trimmed()) + ", '', " +
                            QString::number(sortCode(s)) + ", '', ''";
    QVector<QStringList> rows;
    // The list is cleared only after a successful read, so a failed one leaves the former entries
    // in place.
    if (ReadCommandRows(command, &rows)) {
        const bool english = labelHelpIsEnglish(s.lblLanguage->text());
        // Clearing and filling can move the current row; with the signals blocked, that does not
        // reach the click handler and alter the filter.
        const QSignalBlocker quiet(s.lstFind);
        s.lstFind->clear();
        for (const QStringList& row : rows) {
            // Outside English the label comes from the third reply column and the translation from
            // the second. A row that is too short gives empty texts.
            const QString label = english ? row.value(1) : row.value(2);
            const QString translation = english ? row.value(2) : row.value(1);
            forms::AddItem(s.lstFind, ListEntry(RTrimBlanks(row.value(0)), label, translation));
            // The whole entry shows: its columns are what the user picks from.
            forms::setShownWidth(s.lstFind, s.lstFind->count() - 1, kEntryWidth);
        }
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmLabelHelp_Search_Core(frmLabelHelp& s, int& plStart, int& plEnd, int& result) {
    const int keyAt = s.optLabelID->isChecked() ? kNumberAt : s.optLabel->isChecked() ? kLabelAt : kTranslationAt;
    result = SearchEntries(entries(s), s.optLabelID->isChecked(), keyAt, s.txtFilter->text(), plStart, plEnd);
    return true;
}

// Marks the filter as typed before its text changes, which is what lets the change core search. In
// number order a digit passes while the box holds up to five; other characters except backspace
// (8) become 0.
bool frmLabelHelp_txtFilter_KeyPress_Core(frmLabelHelp& s, qint16& keyAscii) {
    s.mbFilterKeyed = true;
    if (!s.optLabelID->isChecked() || keyAscii == 8) return true;
    // Numbers have six digits at most: the width of the list's number column.
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit || s.txtFilter->text().size() > 5) keyAscii = 0;
    return true;
}

// Key code 46 sets the same mark, so the change that follows it searches too.
bool frmLabelHelp_txtFilter_KeyDown_Core(frmLabelHelp& s, qint16 keyCode) {
    if (keyCode == 46) s.mbFilterKeyed = true;
    return true;
}

bool frmLabelHelp_txtFilter_GotFocus_Core(frmLabelHelp& s) {
    s.mbFilterKeyed = false;
    return true;
}

bool frmLabelHelp_txtFilter_Change_Core(frmLabelHelp& s) {
    if (!s.mbFilterKeyed) return true;
    s.mbFilterKeyed = false;
    forms::setMousePointer(forms::vbHourglass);
    // Set before the selection moves, so that a resulting click does not replace the half-typed
    // filter with the found entry's whole column.
    s.mbIgnoreNextClick = true;
    if (s.lstFind->count() > 0) {
        if (s.txtFilter->text().isEmpty()) {
            forms::setListIndex(s.lstFind, 0);
        } else {
            // Search alters these bounds, so each change starts with the full range. When nothing
            // matches, the selection stays where it was.
            int lo = 0, hi = s.lstFind->count() - 1;
            const int r = s.Search(lo, hi);
            if (r >= 0) forms::setListIndex(s.lstFind, r);
        }
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool frmLabelHelp_lstFind_Click_Core(frmLabelHelp& s) {
    if (s.mbIgnoreNextClick) {
        s.mbIgnoreNextClick = false;
        return true;
    }
    const int i = s.lstFind->currentRow();
    if (i < 0) return true;
    const QString entry = s.lstFind->item(i)->text();
    // Set by code: no key was typed, so the change does not search.
    if (s.optLabelID->isChecked()) s.txtFilter->setText(entry.mid(kNumberAt - 1, 6).remove(u' '));
    else if (s.optLabel->isChecked()) s.txtFilter->setText(RTrimBlanks(entry.mid(kLabelAt - 1, kColumnWidth)));
    else s.txtFilter->setText(RTrimBlanks(entry.mid(kTranslationAt - 1, kColumnWidth)));
    return true;
}

bool frmLabelHelp_lstFind_DblClick_Core(frmLabelHelp& s) {
    s.cmdOK->click();
    return true;
}

// The old filter belonged to another column, so it is emptied. The reload then brings the list
// into the order the next search needs.
bool frmLabelHelp_optSort_Click_Core(frmLabelHelp& s, QWidget* option) {
    s.lblFilter->setText(qobject_cast<QRadioButton*>(option)->text() + " Filter");
    s.txtFilter->clear();
    s.txtFilter->setFocus();
    s.LoadAllLblMsgs();
    return true;
}

bool frmLabelHelp_cmdOK_Click_Core(frmLabelHelp& s) {
    const int i = s.lstFind->currentRow();
    const QString entry = i >= 0 ? s.lstFind->item(i)->text() : QString();
    if (RTrimBlanks(entry).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgPickAnEntry), forms::vbInformation, s.windowTitle());
        return false;
    }
    // With a six-character number column this makes 82 characters: the flag at 1, the number
    // left-aligned at 2-7, the label at 8-37, blanks at 38-52 and the translation at 53-82.
    gstrLabelHelpText = u'1' + entry.left(6).trimmed().leftJustified(6, u' ') + entry.mid(kLabelAt - 1, kColumnWidth) +
                        QString(15, u' ') + entry.mid(kTranslationAt - 1, kColumnWidth);
    s.cmdCancel->click();
    return true;
}

bool frmLabelHelp_cmdCancel_Click_Core(frmLabelHelp& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::LabelHelp_cr
