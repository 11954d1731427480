/*
 * Loads, validates and saves a specialty row that consists of codes picked in lists. The load
 * fills the lists, reads the stored row and selects its codes, then sets RowStatus, which decides
 * whether Insert sends anything: "I" and "U" are written, "F" and empty are not. Picks move the
 * status on, and an accepted save sets it to "F". OK hands CheckValid and Insert to SpecialtyOk as
 * callbacks. ListWidth must be set before any list is filled or searched, because codes are padded
 * to it.
 */
#include "sections/specialty/SpecialtyCodes_cr.h"

#include "common/db/svcquery.h"
#include "common/dialogs/validlist.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/ratinginval.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "sections/specialty/specialty_row.h"
#include "sections/specialty/SpecialtyCodes.h"
#include "worksheet/grid_errors.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QSignalBlocker>

namespace koru::SpecialtyCodes_cr {

namespace {

bool shows(const QComboBox* list) { return !TrimBlanks(list->currentText()).isEmpty(); }
bool toWrite(const QString& status) { return status == u"I" || status == u"U"; }

void fill(QWidget* list, const char* listName, qint16 width) {
    // Filling changes the current entry, which must not count as a pick.
    const QSignalBlocker quiet(list);
    FillRefTableList(QString::fromLatin1(listName), list, width, QStringLiteral("Y"));
    if (auto* combo = qobject_cast<QComboBox*>(list)) {
        ShowCodesAligned(combo);
        // Qt makes the first item of a newly filled drop-down current; -1 leaves it blank, so that
        // CheckValid can tell an unchosen list.
        combo->setCurrentIndex(-1);
    }
}

// The codes of the selected items in list order.
QStringList selectedCodes(const QListWidget* list, qint16 width) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) out << SpecialtyItemCode(list->item(i)->text(), width);
    return out;
}

QString specialtyCodesSaveCommand(const SpecialtyCodesForm& s) {
    SpecialtyRowValues values;
    for (const SpecialtyChoice& c : s.Choices) values[c.saveArgument] = SpecialtyChosenCode(c.list, s.ListWidth);
    for (const SpecialtyChoices& c : s.SeveralChoices) {
        const QStringList codes = selectedCodes(c.list, s.ListWidth);
        // Codes take consecutive arguments up to the limit: with firstSaveArgument 8, most 3 and
        // two items selected, 8 and 9 are set and 10 gets no value.
        for (int k = 0; k < c.most && k < codes.size(); ++k) values[c.firstSaveArgument + k] = codes[k];
    }
    return SpecialtyRowSaveCommand(s.Kind, s.SectNo, s.RiskNo, values);
}

}  // namespace

bool Form_Load_Core(SpecialtyCodesForm& s) {
    WriteTraceLine(s.windowTitle());
    forms::HourglassPointer hourglass;
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // The section, risk and width come before the loads: both list loads use the width, and
    // loadDefault uses all three.
    s.SectNo = QString::number(gGridRow.SectNo);
    s.RiskNo = QString::number(gGridRow.RiskNo);
    s.ListWidth = kSpecialtyListWidth;
    s.LoadCommon();
    s.LoadSpecific();
    if (SpecialtyViewOnly()) {
        // The read-only pass covers the whole form, so the two buttons are enabled again to let
        // the user leave.
        SetFormReadOnly(&s);
        s.Cancel->setEnabled(true);
        s.OK->setEnabled(true);
    }
    // Runs after both list loads, since a stored code can only be selected in a filled list.
    s.loadDefault();
    // Must follow the view-only branch, which would otherwise turn OK back on.
    if (gbConvertDispCur) s.OK->setEnabled(false);
    return true;
}

bool LoadCommon_Core(SpecialtyCodesForm& s) {
    QWidget* rating = forms::loadedScreen(QStringLiteral("frmNewRate"));
    const auto* name = rating ? rating->findChild<QLineEdit*>(QStringLiteral("txtLastName")) : nullptr;
    // With the rating screen not loaded, or without that field, the name is blank.
    s.InsuredName->setText(name ? name->text() : QString());
    for (int i = 0; i < 2 && i < s.Choices.size(); ++i) fill(s.Choices[i].list, s.Choices[i].listName, s.ListWidth);
    return true;
}

bool LoadSpecific_Core(SpecialtyCodesForm& s) {
    for (int i = 2; i < s.Choices.size(); ++i) fill(s.Choices[i].list, s.Choices[i].listName, s.ListWidth);
    for (const SpecialtyChoices& c : s.SeveralChoices) fill(c.list, c.listName, s.ListWidth);
    return true;
}

bool loadDefault_Core(SpecialtyCodesForm& s) {
    QVector<QStringList> rows;
    // A failed read leaves RowStatus empty: the first pick then makes it "I", and without a pick
    // Insert sends nothing.
    if (!ReadCommandRows(SpecialtyRowReadCommand(s.Kind, s.SectNo, s.RiskNo), &rows)) return true;
    for (const QStringList& r : rows) {
        // A code no longer in its list leaves the list without a choice.
        for (const SpecialtyChoice& c : s.Choices) {
            const QSignalBlocker quiet(c.list);
            c.list->setCurrentIndex(
                FindListIndexByPaddedCode(c.list, TrimBlanks(r.value(c.readColumn - 1)), s.ListWidth));
        }
        for (const SpecialtyChoices& c : s.SeveralChoices) {
            // Selecting an item emits itemSelectionChanged, which would run
            // SeveralChoices_Click_Core for codes being loaded.
            const QSignalBlocker quiet(c.list);
            for (int k = 0; k < c.most; ++k) {
                // Read columns count from 1 and the row from 0: firstReadColumn 12 with k = 2
                // reads r[13]. A column past the row's end gives an empty code, which is skipped.
                const QString code = TrimBlanks(r.value(c.firstReadColumn - 1 + k));
                if (code.isEmpty()) continue;
                const int index = FindListIndexByPaddedCode(c.list, code, s.ListWidth);
                if (index < 0) continue;
                // NoUpdate moves the current item without touching the selection, so codes
                // selected before this one stay selected.
                c.list->setCurrentRow(index, QItemSelectionModel::NoUpdate);
                c.list->item(index)->setSelected(true);
            }
        }
    }
    // A row counts as stored only when every drop-down got its code; one blank list makes it "I".
    bool all = true;
    for (const SpecialtyChoice& c : s.Choices) all = all && shows(c.list);
    s.RowStatus = all ? QStringLiteral("U") : QStringLiteral("I");
    return true;
}

bool List_Click_Core(SpecialtyCodesForm& s) {
    // "I" and "U" stay as they are, so a new row does not turn into an update by further picks.
    if (s.RowStatus == u"F") s.RowStatus = QStringLiteral("U");
    else if (s.RowStatus.isEmpty()) s.RowStatus = QStringLiteral("I");
    return true;
}

bool SeveralChoices_Click_Core(SpecialtyCodesForm& s, const SpecialtyChoices& c) {
    List_Click_Core(s);
    // The current item is the one just clicked. With most at 3, a fourth pick shows the message
    // and only that fourth item is deselected.
    QListWidgetItem* last = c.list->currentItem();
    if (int(c.list->selectedItems().size()) <= c.most || !last) return true;
    forms::MsgBox(GetMessageText(c.tooManyMessage), forms::vbExclamation, gstrAppTitle);
    // Keeps the deselection from coming back here as another click.
    const QSignalBlocker quiet(c.list);
    last->setSelected(false);
    return true;
}

bool CheckValid_Core(SpecialtyCodesForm& s, qint16& result) {
    result = 1;
    for (const SpecialtyChoice& c : s.Choices)
        if (!shows(c.list)) result = 0;
    // The validation list is cleared and shown only when something is blank.
    if (result == 1) return true;
    ClearValidationList();
    for (const SpecialtyChoice& c : s.Choices) {
        if (shows(c.list)) continue;
        const QSignalBlocker quiet(c.list);
        c.list->setCurrentIndex(-1);
        AddValidationMessage(GetMessageText(c.blankMessage));
    }
    ShowValidationList();
    return true;
}

bool Insert_Core(SpecialtyCodesForm& s, bool& result) {
    result = false;
    // A row with nothing to write skips the command but still marks the worksheet and returns
    // True. A refused one keeps its "I" or "U", so the next OK sends it again.
    if (toWrite(s.RowStatus)) {
        // Refused, the server has said why: nothing is stored, so the worksheet row stays unmarked.
        if (!SendCommandAccepted(specialtyCodesSaveCommand(s))) return true;
        s.RowStatus = QStringLiteral("F");
    }
    InvalidateRatingResults();
    // A result other than 0 is an error code and is raised.
    if (const qint16 r = GridMarkRiskChanged(gGridRow.Row)) RaiseGridError(r);
    if (const qint16 r = GridMarkRowDirty(gGridRow.Row)) RaiseGridError(r);
    result = true;
    return true;
}

bool cmdOK_Click_Core(SpecialtyCodesForm& s) {
    // The transactions that only look write nothing, "O" among them.
    SpecialtyOk(
        s, [&s] { return s.CheckValid(); }, [&s] { return s.Insert(); });
    return true;
}

bool cmdCancel_Click_Core(SpecialtyCodesForm& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::SpecialtyCodes_cr
