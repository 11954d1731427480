/*
 * Drives the producer search: it finds producers by code or by name, shows the chosen row in the
 * criteria, and goes on to pick, change, view, create or link. Load comes first, since it keeps
 * the records that Cancel restores and sets picking, canCreate and linkState, on which the later
 * events rely. gstrProducerMode decides whether the main or the sub record is cleared and shown.
 * The buttons and the double-click put their purpose in giProducerAction and then call
 * prod_state_set, which reads it, so the action must be set before that call.
 */
#include "producers/PROD_cr.h"

#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/producer_record.h"
#include "common/services/rights.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/event.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "producers/address_list.h"
#include "producers/frmProducerSearchA.h"
#include "producers/producer_load.h"
#include "producers/producer_search.h"

#include <QAbstractButton>

namespace koru::PROD_cr {

namespace {

// Length of the description part in a code list entry. The code stands behind it, so the width
// used to fill a list and the one used to find or read a code must stay the same.
constexpr qint16 kListWidth = 60;
constexpr qint16 kEnter = 13;
constexpr qint16 kEscape = 27;
// Six columns but five headings: kTypeCol carries the producer type code, which a click on the row
// copies into the type list, and is kept too narrow to be read by the user.
constexpr int kColumns = 6, kNameCol = 0, kLastNameCol = 1, kCodeCol = 4, kTypeCol = 5;

constexpr qint32 kMsgNoRow = 3, kMsgNoProducerNamed = 4, kMsgCreateIt = 5, kMsgAndFirstName = 114;
constexpr qint32 kMsgLinkedToItself = 122, kMsgNoName = 572, kMsgNoLinkType = 745, kMsgNotAvailable = 1526;
constexpr qint32 kMsgLinkNotWritten = 21358;

constexpr qint32 kLabelLastName = 14203, kLabelFirstName = 14204, kLabelAddress1 = 14231, kLabelCity = 14232,
                 kLabelProducerCode = 14233, kLabelName = 14234, kLabelStartLinking = 14235,
                 kLabelEndLinking = 14236, kLabelViewLinks = 14237, kLabelDeleteLinks = 14238;

const QString kLineBreak = QStringLiteral("\r\n");

QString label(const char* caption, qint32 number) {
    return TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QString::fromLatin1(caption), number);
}

void errorBox(qint32 message) { forms::MsgBox(GetMessageText(message), forms::vbCritical, gstrAppTitle); }

// The pointer comes back to normal however the event ends.
struct DefaultPointerOnExit {
    ~DefaultPointerOnExit() { forms::setMousePointer(forms::vbDefault); }
};

// None of the three kinds chosen.
void clearKindOptions(frmProducerSearchA& s) {
    for (QAbstractButton* option : {s.optSearch_0, s.optSearch_1, s.optSearch_2}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the change and put back afterwards. Without this the chosen kind would
        // survive Clear and would still narrow the next search.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void fillCodeLists(frmProducerSearchA& s) {
    FillRefTableList(QStringLiteral("PRODUCER-TYPE-CODE"), s.cmbType, kListWidth, QStringLiteral("Y"));
    FillRefTableList(QStringLiteral("PRODUCER-CATEGORY"), s.cmbCategory, kListWidth, QStringLiteral("Y"));
    FillRefTableList(QStringLiteral("PRODUCER-LINK-TYPE-CODE"), s.cmbLinkType, kListWidth, QStringLiteral("Y"));
}

void selectCode(QComboBox* list, const QString& code) {
    // Blanks around the code are dropped first, so a padded code from a record or a grid cell is
    // looked up like a bare one.
    forms::setListIndex(list, FindListIndexByPaddedCode(list, code.trimmed(), kListWidth));
}

// The layout widths, widened up to a limit where a heading or a name would be cut.
void fitColumns(frmProducerSearchA& s) {
    // These are the starting widths and 4500 is the limit. The type column is left out of the
    // loop, because fitting it to its text would bring the code into view.
    static const int widths[kColumns - 1] = {1900, 1900, 1700, 1800, 1000};
    for (int c = 0; c < kColumns - 1; ++c) s.grdSearch->setColWidthToFit(c, widths[c], 4500);
    s.grdSearch->setColWidth(kTypeCol, 10);
}

// The first-name box and the last-name caption for an individual (or an unknown kind) or an
// organisation.
void showKind(frmProducerSearchA& s, bool organisation) {
    s.txtFName->setVisible(!organisation);
    s.lblFName->setVisible(!organisation);
    s.lblLName->setText(organisation ? label("Name", kLabelName) : label("Last Name", kLabelLastName));
}

// Row 1 made current when the heading row is.
void leaveHeadingRow(forms::Grid* g) {
    // A grid of 2 rows with 1 heading row and row 0 current moves to row 1. With the heading row
    // alone there is nothing to move to and the current row stays, so callers must still cope with
    // a grid that has no data.
    if (g->Rows() > g->FixedRows() && g->Row() < g->FixedRows()) g->setRow(g->FixedRows());
}

QString selectedCode(const frmProducerSearchA& s) {
    // Empty both when the grid has no data row and when the selected row is the blank one. Callers
    // therefore need a single check, on the trimmed code, before they report that no row is
    // chosen.
    const int row = SelectedRow(s);
    return row ? s.grdSearch->TextMatrix(row, kCodeCol) : QString();
}

// The not-found question's Yes, and Create, share this: both are allowed only while the screen
// may create.
bool runCreate(frmProducerSearchA& s) {
    // Goes straight to the core, past the Create button. PRODUCER_MSG therefore tests canCreate
    // before it offers the question that leads here.
    return forms::RunSteps({}, [&] { return cmdCreate_Click_Core(s); });
}

bool runDblClick(frmProducerSearchA& s) {
    return forms::RunSteps({}, [&] { return grdSearch_DblClick_Core(s); });
}

// The link screen of the row selected here, captioned for viewing or deleting.
void showLinks(frmProducerSearchA&, bool withDelete, const char* caption, qint32 number) {
    // One screen serves both View Links and Delete Links; its cmdDelete button is the difference.
    // When the screen can't be loaded, the click does nothing.
    QWidget* links = LoadScreen(QStringLiteral("frmDisplayLink"));
    if (!links) return;
    if (QWidget* remove = links->findChild<QWidget*>(QStringLiteral("cmdDelete"))) remove->setVisible(withDelete);
    links->setWindowTitle(label(caption, number));
    forms::ShowModal(links);
}

}  // namespace

int SelectedRow(const frmProducerSearchA& s) {
    const forms::Grid* g = s.grdSearch;
    // Must come before qBound: with only the heading row the lower limit would be 1 and the upper
    // 0. With 5 rows, a selection start of 0 gives 1, and a start of 9 gives 4, the last row.
    if (g->Rows() <= g->FixedRows()) return 0;
    return qBound(g->FixedRows(), g->SelStartRow(), g->Rows() - 1);
}

// --- Load, activation, keys and unload ----------------------------------------------------------

bool Form_Load_Core(frmProducerSearchA& s) {
    WriteTraceLine(s.windowTitle());
    s.lblFName->show();
    s.txtFName->show();
    s.lblLName->show();
    s.ChkSearchType->hide();
    forms::setMousePointer(forms::vbHourglass);
    const DefaultPointerOnExit pointer;
    if (QWidget* menu = forms::loadedScreen(QStringLiteral("frmMain"))) CenterFormOver(menu, &s);
    else CenterForm(&s, false);

    // Both records are copied before either is cleared, because Cancel puts these copies back.
    // Clearing first would make Cancel restore an empty producer.
    s.keptMain = gProducerMain;
    s.keptSub = gProducerSub;
    if (gstrProducerMode == u"M") ClearProducerRecord(gProducerMain);
    else if (gstrProducerMode == u"S") ClearProducerRecord(gProducerSub);

    // State 1 means no linking is under way, state 2 that a parent is held in txtCurrSel.
    // cmdAddlLink is disabled in state 1, since it takes the parent from that box.
    s.linkState = 1;
    s.cmdAddlLink->setEnabled(false);
    fillCodeLists(s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    s.DisplayGridLabels();

    // An opener that waits for a producer: no creation here, whatever the user's rights. The
    // right is read once; the screen never writes it.
    s.picking = gstrSearchKey != u"-1";
    // The same answer for code outside this screen, which can't see the picking field; it is taken
    // back when a producer is handed over in prod_state_set.
    gbProducerPickMode = s.picking;
    // Later steps ask canCreate instead of the right itself, so pick mode blocks creation even for
    // a user who holds the right.
    s.canCreate = gbRightCreateProducer && !s.picking;
    s.cmdCreate->setEnabled(s.canCreate);
    if (s.picking) {
        const QString start = RTrimBlanks(gstrSearchKey);
        // A start beginning with a letter (or any character from "A" up) seeds the last name; a
        // search that failed before leaves "Error", which seeds nothing.
        if (!start.isEmpty() && start[0].unicode() >= 65 && start != u"Error") {
            s.txtLName->setText(start);
            s.txtLName->setCursorPosition(int(start.size()));
        }
    }

    // The box is hidden above but still carries gstrProducerSearch: a value of 1 checks it, any
    // other value leaves it unchecked, and a click writes "0" or "1" back.
    forms::setValue(s.ChkSearchType, ValText(gstrProducerSearch) == 1 ? 1 : 0);
    s.txtCurrSel->hide();
    s.lblCurrSel->hide();
    // No producer is shown yet, so the screen starts with the captions for an individual, and both
    // name boxes can be used.
    showKind(s, false);
    for (QWidget* unused : {s.cmdAudit, s.cmdPrintLabel, s.cmdUPC}) unused->setEnabled(false);
    return true;
}

bool Form_Activate_Core(frmProducerSearchA&) { return true; }

bool Form_KeyDown_Core(frmProducerSearchA&, qint16& keyCode, qint16 shift) {
    // Bit 2 of shift is Ctrl, tested as a bit so that Shift or Alt held as well does not matter. A
    // toggle that is neither 0 nor 1 stays as it is, but the key is consumed all the same.
    if ((shift & 2) && (keyCode == 8 || keyCode == 192)) {
        if (giListLangToggle == 0) giListLangToggle = 1;
        else if (giListLangToggle == 1) giListLangToggle = 0;
        keyCode = 0;
    }
    return true;
}

bool Form_Unload_Core(frmProducerSearchA&) {
    gbReloadClientData = false;
    return true;
}

// --- Criteria ------------------------------------------------------------------------------------

bool txtLName_KeyPress_Core(frmProducerSearchA& s, qint16& key) {
    // Only Enter searches; other keys pass through untouched. The key is replaced by what
    // search_type returns, so that method decides what the box receives. The first-name box shares
    // this handler, and a search reads both boxes whichever one had the focus.
    if (key == kEnter) key = s.search_type(key);
    return true;
}

bool txtFName_KeyPress_Core(frmProducerSearchA& s, qint16& key) { return txtLName_KeyPress_Core(s, key); }

bool txtLName_Change_Core(frmProducerSearchA& s) {
    // Blanks count as empty, and one name left in either box keeps the results.
    if (!s.txtLName->text().trimmed().isEmpty() || !s.txtFName->text().trimmed().isEmpty()) return true;
    // Both names gone: the results go with them, down to one empty row.
    forms::Grid* g = s.grdSearch;
    while (g->Rows() > 2) g->RemoveItem(g->Rows() - 1);
    // Row 0 holds the headings, so row 1 is the last data row. It is emptied rather than removed,
    // which leaves the grid as DisplayGridLabels set it up; a blank code in it then counts as no
    // producer.
    if (g->Rows() == 2) {
        g->setRow(1);
        for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(1, c, QString());
    }
    return true;
}

bool txtFName_Change_Core(frmProducerSearchA& s) { return txtLName_Change_Core(s); }

bool txtProdCd_KeyPress_Core(frmProducerSearchA& s, qint16& key) {
    if (key != kEnter) return true;
    // The code search ignores the names and the kind. Its first row is made current before
    // DisplayChange, which shows whatever row is current in the grid.
    SearchProducerByCode(*s.grdSearch, s.txtProdCd->text().trimmed());
    fitColumns(s);
    s.grdSearch->setRow(1);
    s.DisplayChange();
    return true;
}

bool ChkSearchType_Click_Core(frmProducerSearchA& s) {
    gstrProducerSearch = forms::Value(s.ChkSearchType) == 0 ? QStringLiteral("0") : QStringLiteral("1");
    return true;
}

// --- The searches and the row shown -------------------------------------------------------------

bool search_type_Core(frmProducerSearchA& s, qint16) {
    // Organisations are searched by last name too: showKind only changes the caption of that box.
    // With the third option, or none, checked, kind is empty.
    const QString last = s.txtLName->text().trimmed();
    const QString first = s.txtFName->text().trimmed();
    const QString kind = s.optSearch_0->isChecked()   ? QStringLiteral("I")
                         : s.optSearch_1->isChecked() ? QStringLiteral("O")
                                                      : QString();
    if (last.isEmpty() && first.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoName), forms::vbExclamation, gstrAppTitle);
        // No search is run without a name. The row still in the grid is shown again, so the
        // criteria match it once more.
        s.DisplayChange();
        return true;
    }
    const ProducerSearchResult result = SearchProducerByName(*s.grdSearch, last, first, kind, 0);
    fitColumns(s);
    // A command that failed was reported by the database layer: nothing to add, and the criteria
    // stay as typed.
    if (result == ProducerSearchResult::Failed) return true;
    if (result != ProducerSearchResult::RowsShown) {
        s.PRODUCER_MSG(last, first);
        // The text differs from "-1", so a later load with it still counts as picking; it is also
        // the one text that load refuses to put in the last-name box.
        if (s.picking) gstrSearchKey = QStringLiteral("Error");
        return true;
    }
    forms::Grid* g = s.grdSearch;
    if (g->Rows() > 1) {
        // The whole first row is selected and also made current: SelectedRow goes by the
        // selection, DisplayChange by the current row, and the two must agree.
        g->SetSelection(1, 0, 1, kColumns - 1);
        g->setRow(1);
    }
    s.DisplayChange();
    return true;
}

bool PRODUCER_MSG_Core(frmProducerSearchA& s, const QString& lastName, const QString& firstName) {
    QString text = GetMessageText(kMsgNoProducerNamed) + QStringLiteral(" '") + lastName + QStringLiteral("' ") +
                   GetMessageText(kMsgAndFirstName) + QStringLiteral(" '") + firstName + QStringLiteral("'.");
    // Only a creation Create would carry out is offered.
    if (!s.canCreate) {
        forms::MsgBox(text, forms::vbExclamation | forms::vbOKOnly, gstrAppTitle);
        return true;
    }
    text += kLineBreak + kLineBreak + GetMessageText(kMsgCreateIt);
    // Yes leads to the same core as the Create button. The names typed are still in the boxes at
    // that point, and prod_state_set takes them over into a new main producer.
    if (forms::MsgBox(text, forms::vbQuestion | forms::vbYesNo, gstrAppTitle) == forms::vbYes) runCreate(s);
    return true;
}

bool DisplayGridLabels_Core(frmProducerSearchA& s) {
    forms::Grid* g = s.grdSearch;
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setFixedCols(0);
    g->setFixedRows(1);
    g->setCols(kColumns);
    // One heading row and one empty data row, so row 1 exists before the first search.
    g->setRows(2);
    const struct {
        const char* caption;
        qint32 number;
    } headings[kColumns - 1] = {{"First Name", kLabelFirstName},
                                {"Last Name", kLabelLastName},
                                {"Address1", kLabelAddress1},
                                {"City", kLabelCity},
                                {"Producer Code", kLabelProducerCode}};
    for (int c = 0; c < kColumns - 1; ++c) g->setTextMatrix(0, c, label(headings[c].caption, headings[c].number));
    fitColumns(s);
    return true;
}

bool DisplayChange_Core(frmProducerSearchA& s) {
    forms::Grid* g = s.grdSearch;
    leaveHeadingRow(g);
    g->setCol(kCodeCol);
    // The code goes into gstrSelProducerCd before LoadProducerRecord, which is given no argument;
    // prod_state_set keeps the same order. A blank code returns false, and the criteria stay as
    // they are. A load that fails returns true and also leaves them alone.
    gstrSelProducerCd = g->TextMatrix(g->Row(), kCodeCol);
    if (gstrSelProducerCd.trimmed().isEmpty()) return false;
    if (!LoadProducerRecord()) return true;
    const ProducerRecord* r = gstrProducerMode == u"M"   ? &gProducerMain
                              : gstrProducerMode == u"S" ? &gProducerSub
                                                         : nullptr;
    // In a mode other than "M" or "S" the record has been loaded, but the criteria are not filled
    // from it.
    if (!r) return true;
    s.txtFName->setText(RTrimBlanks(r->FirstName));
    s.txtLName->setText(RTrimBlanks(r->LastName));
    s.txtProdCd->setText(RTrimBlanks(r->ProducerCd));
    selectCode(s.cmbCategory, r->CategoryCd);
    selectCode(s.cmbType, r->ProducerTypeCd);
    clearKindOptions(s);
    const QString kind = r->IndOrgInd.trimmed();
    // The stored kind decides: "O" gives the organisation layout, while "I", empty or any other
    // value gives the individual one. The options were cleared just before, so an unknown kind
    // leaves none of them checked.
    showKind(s, kind == u"O");
    if (kind == u"I") s.optSearch_0->setChecked(true);
    else if (kind == u"O") s.optSearch_1->setChecked(true);
    return true;
}

bool grdSearch_Click_Core(frmProducerSearchA& s) {
    forms::Grid* g = s.grdSearch;
    leaveHeadingRow(g);
    // With only the heading row this gives row 1, which the next check finds to be past the end.
    const int row = qMax(g->Row(), g->FixedRows());
    if (row >= g->Rows()) return true;
    // Filled from the grid first, so the names and type still follow the click when the record
    // can't be loaded or the mode has no record to show. In modes "M" and "S" DisplayChange then
    // overwrites them from the record.
    s.txtLName->setText(g->TextMatrix(row, kLastNameCol));
    s.txtFName->setText(g->TextMatrix(row, kNameCol));
    selectCode(s.cmbType, g->TextMatrix(row, kTypeCol));
    g->SetSelection(row, 0, row, kColumns - 1);
    // The producer is read again from the database at every click.
    return s.DisplayChange();
}

// --- What the chosen row is for ------------------------------------------------------------------

bool grdSearch_DblClick_Core(frmProducerSearchA& s) {
    // An opener waiting for a producer gets it handed back; otherwise the row opens for change if
    // the user may create, else for viewing.
    giProducerAction = s.picking ? 1 : s.canCreate ? 2 : 3;
    forms::setMousePointer(forms::vbHourglass);
    s.prod_state_set();
    return true;
}

bool grdSearch_KeyPress_Core(frmProducerSearchA& s, qint16& key) {
    // The grid keeps Esc from the screen: in the results it is Cancel too.
    if (key == kEscape) {
        // The key is consumed before Cancel runs, because Cancel unloads the screen.
        key = 0;
        s.cmdCancel->click();
        return true;
    }
    if (key != kEnter) return true;
    key = 0;
    return runDblClick(s);
}

bool cmdSelect_Click_Core(frmProducerSearchA& s) { return runDblClick(s); }

bool cmdView_Click_Core(frmProducerSearchA& s) {
    forms::setMousePointer(forms::vbHourglass);
    giProducerAction = 3;
    s.prod_state_set();
    // Done after prod_state_set has returned, so the viewed producer's addresses are not taken for
    // those of the next one.
    CurrentAddressList().ResetAddressList();
    return true;
}

bool cmdOK_Click_Core(frmProducerSearchA& s) {
    forms::setMousePointer(forms::vbHourglass);
    giProducerAction = 2;
    s.prod_state_set();
    return true;
}

bool prod_state_set_Core(frmProducerSearchA& s) {
    const DefaultPointerOnExit pointer;
    // Read once, so the steps below follow the action asked for even if something they call
    // changes the global.
    const qint16 action = giProducerAction;
    const bool creating = action == 4 || action == 5;
    // A cancelled type choice stops only the creation it was asked for.
    if (creating && giNewProducerType == -1) return true;

    forms::Grid* g = s.grdSearch;
    leaveHeadingRow(g);
    if (const int row = SelectedRow(s)) {
        const QString code = g->TextMatrix(row, kCodeCol);
        // Only a row that holds a producer counts as taken.
        if (!code.trimmed().isEmpty()) {
            gstrCurrentProducerCd = code;
            gstrCurrentProducerName = g->TextMatrix(row, kNameCol);
            // Marks the producer as taken for the opener. Cancel sets it back to false, so a row
            // opened for change or view earlier is no pick after Cancel.
            gbProducerPicked = true;
        }
    }

    // Actions 1 to 3 need an existing producer, so they stop with a message when no row with a
    // code is selected. Creation skips this check.
    if (action >= 1 && action <= 3) {
        gstrSelProducerCd = selectedCode(s);
        if (gstrSelProducerCd.trimmed().isEmpty()) {
            errorBox(kMsgNoRow);
            return true;
        }
        LoadProducerRecord();
    }

    switch (action) {
    case 1:
        // Handing back ends the pick: the search key is emptied and the screen unloaded, and the
        // loaded record stays for the opener. No detail screen is opened, hence the return instead
        // of a break.
        gbProducerPickMode = false;
        giProducerDetailMode = 1;
        gstrSearchKey.clear();
        forms::setMousePointer(forms::vbDefault);
        forms::Unload(&s, forms::vbFormCode);
        return true;
    case 2:
        giProducerDetailMode = 2;
        break;
    case 3:
        giProducerDetailMode = 0;
        break;
    case 4:
        giProducerDetailMode = 1;
        if (gstrProducerMode == u"M") {
            ClearProducerRecord(gProducerMain);
            // The typed names are carried into the new main producer only while the language
            // toggle is 0. The clearing must come first, or it would wipe them.
            if (giListLangToggle == 0) {
                gProducerMain.LastName = s.txtLName->text().trimmed();
                gProducerMain.FirstName = s.txtFName->text().trimmed();
            }
        } else {
            ClearProducerRecord(gProducerSub);
        }
        break;
    default:
        // Creation without the right, action 5, ends here: no record is cleared and no detail
        // screen opens.
        return true;
    }
    QWidget* detail = LoadScreen(gfrmProducerDetail, QStringLiteral("ProducerDetail"));
    // Set back here as well as on exit, because the modal detail screen holds this function until
    // it closes and the hourglass would stay over it.
    forms::setMousePointer(forms::vbDefault);
    if (detail) forms::ShowModal(detail);
    return true;
}

bool cmdCreate_Click_Core(frmProducerSearchA& s) {
    // Disabled until the whole creation is over, so a second click can't start another one. At the
    // end it goes back to canCreate, not simply to enabled.
    s.cmdCreate->setEnabled(false);
    giProducerAction = s.canCreate ? 4 : 5;
    if (QWidget* type = LoadScreen(QStringLiteral("frmProdType"))) forms::ShowModal(type);
    // Comes after the type choice has closed: prod_state_set looks at giNewProducerType, and -1
    // there ends the creation before anything is changed.
    s.prod_state_set();
    ClearProducerRecord(gProducerMain);
    s.cmdCreate->setEnabled(s.canCreate);
    return true;
}

// --- Clear and Cancel ------------------------------------------------------------------------------

bool cmdClear_Click_Core(frmProducerSearchA& s) {
    s.txtFName->clear();
    s.txtLName->clear();
    s.txtProdCd->clear();
    // The lists are emptied here and filled again below, which also drops their selections.
    for (QComboBox* list : {s.cmbType, s.cmbCategory, s.cmbLinkType}) forms::ClearList(list);
    clearKindOptions(s);
    if (gstrProducerMode == u"M") ClearProducerRecord(gProducerMain);
    else if (gstrProducerMode == u"S") ClearProducerRecord(gProducerSub);
    fillCodeLists(s);
    // The next creation starts from an individual.
    if (QWidget* type = LoadScreen(QStringLiteral("frmProdType")))
        if (auto* individual = type->findChild<QAbstractButton*>(QStringLiteral("optIndividual")))
            forms::setValue(individual, 1);
    s.txtLName->setFocus();
    return true;
}

bool cmdCancel_Click_Core(frmProducerSearchA& s) {
    // Undoes what load and the rows shown since have done to both records, whatever the mode.
    gProducerMain = s.keptMain;
    gProducerSub = s.keptSub;
    // The additional producer was emptied at load; a row shown since then is no pick.
    if (gstrProducerMode == u"A") ClearProducerRecord(gProducerAddl);
    GiveMainMenuRightsBack();
    forms::Unload(&s, forms::vbFormCode);
    gbProducerPicked = false;
    return true;
}

// --- Buttons that were never in use ---------------------------------------------------------------

bool cmdAudit_Click_Core(frmProducerSearchA&) {
    forms::MsgBox(GetMessageText(kMsgNotAvailable), forms::vbOKOnly);
    return true;
}

bool cmdPrintLabel_Click_Core(frmProducerSearchA& s) { return cmdAudit_Click_Core(s); }
bool cmdUPC_Click_Core(frmProducerSearchA& s) { return cmdAudit_Click_Core(s); }

// --- Linking producers -------------------------------------------------------------------------------

bool cmdGroup_Click_Core(frmProducerSearchA& s) {
    forms::setMousePointer(forms::vbHourglass);
    const DefaultPointerOnExit pointer;
    // The button is a switch: the first click takes the selected row as parent, the next ends the
    // linking. A first click without a producer row leaves the state at 1.
    if (s.linkState == 1) {
        leaveHeadingRow(s.grdSearch);
        s.grdSearch->setCol(kCodeCol);
        gstrSelProducerCd = selectedCode(s);
        if (gstrSelProducerCd.trimmed().isEmpty()) {
            errorBox(kMsgNoRow);
            return true;
        }
        // A client link parent chosen earlier is not this linking's.
        gstrLinkParentNo.clear();
        s.txtCurrSel->show();
        s.lblCurrSel->show();
        s.txtCurrSel->setText(LTrimBlanks(gstrSelProducerCd));
        // Locked so that the parent can't be typed over: each link added reads its code from this
        // box, not from the grid, where another row is selected by then.
        s.txtCurrSel->setEnabled(false);
        s.linkState = 2;
        s.cmdGroup->setText(label("End Linking", kLabelEndLinking));
        s.cmdAddlLink->setEnabled(true);
        s.cmbLinkType->setEnabled(true);
        return true;
    }
    s.txtCurrSel->hide();
    s.lblCurrSel->hide();
    s.cmdGroup->setText(label("Start Linking", kLabelStartLinking));
    // Ending writes nothing; links already added were sent one by one by cmdAddlLink.
    s.linkState = 1;
    s.cmdAddlLink->setEnabled(false);
    s.cmbLinkType->setEnabled(false);
    return true;
}

bool cmdAddlLink_Click_Core(frmProducerSearchA& s) {
    forms::setMousePointer(forms::vbHourglass);
    const DefaultPointerOnExit pointer;
    // The code of a list entry stands after its description and one blank, as in every code list.
    const QString linkType =
        forms::ListIndex(s.cmbLinkType) < 0 ? QString() : ListEntryCode(forms::ListText(s.cmbLinkType), kListWidth);
    if (linkType.isEmpty()) {
        errorBox(kMsgNoLinkType);
        s.cmbLinkType->setEnabled(true);
        s.cmbLinkType->setFocus();
        return true;
    }
    leaveHeadingRow(s.grdSearch);
    s.grdSearch->setCol(kCodeCol);
    // The child is the row selected now. The linking state is left alone, so further rows can be
    // linked to the same parent until End Linking.
    const QString code = selectedCode(s).trimmed();
    if (code.isEmpty()) {
        errorBox(kMsgNoRow);
        return true;
    }
    // Both sides are trimmed, so padding can't hide that parent and child are the same producer.
    if (code == s.txtCurrSel->text().trimmed()) {
        errorBox(kMsgLinkedToItself);
        return true;
    }
    // The server checks the user's right and both producers; its reasons come through the
    // database events, and a link not written is said in any case.
    if (!SendCommandAccepted(QStringLiteral("EXEC cl_cr_tprdrlnk_pri ") + SQL_FormatValue(gstrRefGroupCd, 1) +
                             QStringLiteral(" , ") + SQL_FormatValue(s.txtCurrSel->text(), 1) + u',' +
                             SQL_FormatValue(code, 1) + u',' + SQL_FormatValue(linkType, 1) + u',' +
                             SQL_FormatValue(gstrEnsureUserID, 1)))
        errorBox(kMsgLinkNotWritten);
    return true;
}

bool cmdViewLnk_Click_Core(frmProducerSearchA& s) {
    showLinks(s, false, "View Links", kLabelViewLinks);
    return true;
}

bool cmdDelete_Click_Core(frmProducerSearchA& s) {
    showLinks(s, true, "Delete Links", kLabelDeleteLinks);
    return true;
}

}  // namespace koru::PROD_cr
