/*
 * Drives a policy selection dialog in which key handlers rewrite the key passed by reference, and
 * Enter starts a search. Enter in a number box loads the client or producer record and passes on
 * to the matching name-box handler; the policy box searches directly. Those paths meet in
 * SearchReinstatementPolicies, which lists rows in policy mode, and a lone row is then picked as
 * if clicked. The records, search key and chosen policy are globals, so they are filled before the
 * call that depends on them. OK reads the grid's current row into globals and opens the modal
 * option screen.
 */
#include "policy/reinstatement/Reinstatement_cr.h"

#include "clients/client_load.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/services/policy_wip.h"
#include "common/services/producer_record.h"
#include "common/services/rights.h"
#include "common/text/fixedtext.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "policy/criteria_boxes.h"
#include "policy/picked_row.h"
#include "policy/reinstatement/frmReinstatement.h"
#include "policy/selection_globals.h"
#include "policy/user_filter.h"
#include "producers/producer_load.h"
#include "shell/frmMain.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"

#include <QSignalBlocker>

namespace koru::Reinstatement_cr {

namespace {

constexpr qint16 kEnter = 13;
constexpr qint16 kBackspace = 8;
// Failed searches choose among four messages: 270 (policy mode) or 311 (WIP mode) when a number
// was typed, 134 or 290 when the search ran on the other criteria.
constexpr qint32 kMsgNoPolicyFound = 270;
constexpr qint32 kMsgNoneFound = 134;
constexpr qint32 kMsgNoWipFound = 290;
constexpr qint32 kMsgNoWipNumberFound = 311;
constexpr qint32 kMsgPolicyFirst = 2529;
constexpr qint32 kMsgMasterForbids = 1770;

// A non-null sample wins over twips: "Policy No." is measured from twelve eights, while "Product"
// has no sample and takes 1725 twips.
struct Column {
    const char* title;
    const char* sample;  // the width is this text's width in the screen's font
    int twips;           // else this width
};
// The position here is the grid column number. writeRow in the search code fills cells by the same
// positions, OK reads columns 0 to 3, and selectLonePolicy tests column 18, so a moved entry must
// be moved in those places too.
constexpr Column kColumns[19] = {
    {"Policy No.", "888888888888", 0},
    {"CertNo", "888888888888", 0},
    {"Endorsement No.", "88888888888", 0},
    {"Renewal Certificate No.", "888888", 0},
    {"Expiry", "22/22/1992", 0},
    {"Cancel", "22/22/1992", 0},
    {"Product", nullptr, 1725},
    {"Producer", nullptr, 1455},
    {"Insured Name", nullptr, 1575},
    {"Type", "#######", 0},
    {"Manual Endt No", nullptr, 1455},
    {"Renewal Cnt", "#######", 0},
    {"Limit of Liability/TSI", "#############", 0},
    {"Currency", nullptr, 1655},
    {"Sub Branch", nullptr, 1455},
    {"Payment Status", nullptr, 1455},
    {"Last Survey Date", nullptr, 1655},
    {"Producer Grp", nullptr, 1455},
    {"Producer Type", nullptr, 1455},
};

QString label(const QString& text) { return TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, text, 0); }


bool isDigit(qint16 key) { return key >= '0' && key <= '9'; }

// What a search that listed nothing says: the number alone, or the criteria it ran on.
QString criteriaText(frmReinstatement& s) {
    // A typed policy number is the whole criterion, so the message stands alone and no criteria
    // lines follow.
    if (!TrimBlanks(s.txtPolicyNo->text()).isEmpty())
        return GetMessageText(gbSelectPolicyMode ? kMsgNoPolicyFound : kMsgNoWipNumberFound);
    QString text = GetMessageText(gbSelectPolicyMode ? kMsgNoneFound : kMsgNoWipFound);
    const auto line = [&](const QLabel* caption, const QString& value) {
        text += "\n " + caption->text() + " : " + value;
    };
    if (!TrimBlanks(s.txtProdName->text()).isEmpty()) line(s.lblProdName, s.txtProdName->text());
    if (!TrimBlanks(s.txtClientName->text()).isEmpty()) line(s.lblClientName, s.txtClientName->text());
    // The user line is added even when no user is chosen, unlike the two name lines, which appear
    // only when filled.
    line(s.lblUnderwriterID, s.cmbUserID->currentText());
    return text;
}

// After a fill the cursor is on the last listed row; a lone listed policy is taken at once.
void selectLonePolicy(frmReinstatement& s) {
    forms::Grid& grid = *s.grdPolicySelect;
    // Two rows means the caption plus one, which is also the size of a grid with nothing listed;
    // the text in column 18 tells the two cases apart.
    if (grid.Rows() != 2 || TrimBlanks(grid.TextMatrix(1, 18)).isEmpty()) return;
    grid.setRow(1);
    // The column must be set as well: the click handler enables OK only if the current cell has
    // text, and column 18 has just been found filled.
    grid.setCol(18);
    grdPolicySelect_Click_Core(s);
}

// The RUT box follows the client number: the loaded client's RUT while a number is shown.
void showClientRut(frmReinstatement& s) {
    s.txtRUTNo->setText(TrimBlanks(s.txtClientID->text()).isEmpty() ? QString() : TrimBlanks(gClientRecord.RUTNo));
}

// The separators are added even around blank parts: last name A, first name B and no local name
// give "A B " with a trailing blank, and an empty record gives two blanks. Callers that test a
// name for emptiness therefore trim it first.
QString clientName() {
    return TrimBlanks(gClientRecord.LastName) + u' ' + TrimBlanks(gClientRecord.FirstName) + u' ' +
           TrimBlanks(gClientRecord.LocalLastName);
}

// The search by the client or producer in hand; the other of the two narrows it when held.
void searchByParty(frmReinstatement& s, bool client) {
    QLineEdit* name = client ? s.txtClientName : s.txtProdName;
    QLineEdit* number = client ? s.txtClientID : s.txtProducerCd;
    if (SearchReinstatementPolicies(s)) {
        // The boxes are rewritten from the loaded record, so a search started from a single typed
        // letter ends up showing the full name and number of the party picked.
        number->setText(client ? TrimBlanks(gClientRecord.ClientId) : TrimBlanks(gProducerMain.ProducerCd));
        name->setText(client ? clientName() : TrimBlanks(gProducerMain.LastName));
        selectLonePolicy(s);
    } else {
        // The name goes into its box before the message is built, because criteriaText reads the
        // boxes; only after the user has seen it are both boxes emptied.
        name->setText(client ? clientName() : TrimBlanks(gProducerMain.LastName));
        ShowCriticalBox(criteriaText(s));
        name->clear();
        number->clear();
    }
}

// A key in a name box: the search screen for a first key (seeded with it), then the search by
// what was picked there, or by the record the number box loaded.
void nameKey(frmReinstatement& s, bool client, qint16& key) {
    QLineEdit* name = client ? s.txtClientName : s.txtProdName;
    QLineEdit* number = client ? s.txtClientID : s.txtProducerCd;
    // Every exit goes through here so that the hourglass is always taken down. A key set to 0 is
    // what the caller gets back as a dropped key.
    const auto end = [&key](bool dropKey) {
        if (dropKey) key = 0;
        forms::setMousePointer(forms::vbDefault);
    };
    forms::setMousePointer(forms::vbHourglass);
    if (client) gbClientPickMode = true;
    if (!ConfirmReinstatementListReplace(s)) return end(true);
    // A leftover policy number would join the party search, and would also make criteriaText
    // report on that number instead of the party.
    s.txtPolicyNo->clear();
    if (key == kEnter) {
        // Enter seeds the search with the first letter already in the box ("Smith" gives "S");
        // another key seeds it with itself and empties the number, so that the old party cannot
        // skip the search screen below.
        gstrSearchKey = name->text().left(1);
    } else {
        gstrSearchKey = QString(QChar(key));
        number->clear();
    }
    // A number still present means Enter came with a record already loaded, usually from the
    // number box's own handler, and the search runs without asking for a name.
    if (TrimBlanks(number->text()).isEmpty()) {
        // No search shown: nothing is picked for this screen.
        if (!ShowNameSearch(client)) return end(true);
        if (forms::isLoaded(QStringLiteral("frmMain"))) DisableMainMenu();
        // Nothing picked: a client name box keeps the key typed, a producer name box drops it.
        if (TrimBlanks(client ? gClientRecord.ClientId : gProducerMain.ProducerCd).isEmpty()) return end(!client);
    }
    searchByParty(s, client);
    end(true);
}

}  // namespace

bool Form_Load_Core(frmReinstatement& s) {
    ClearClientRecord();
    ClearProducerRecord(gProducerMain);
    gstrProducerMode = QStringLiteral("M");
    if (QWidget* main = MainMenu()) CenterFormOver(main, &s);
    {
        // Signals are held back while the list is rebuilt, so the change handler does not run for
        // passing entries. Index -1 is set inside the block, so choosing the user's entry
        // afterwards counts as a change.
        const QSignalBlocker quiet(s.cmbUserID);
        s.cmbUserID->clear();
        AddServerUsers(*s.cmbUserID);
        s.cmbUserID->setCurrentIndex(-1);
    }
    // The logged-in user's own entry, matched whole and case-blind; the login global is left as it is.
    s.cmbUserID->setCurrentIndex(UserListIndex(*s.cmbUserID, gstrEnsureUserID));
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    // Runs after the general translation of the labels, so that the WIP wording it sets in WIP
    // mode is what stays on screen.
    s.ChangeCaptionByPolWIPFlag();
    s.cmbUserID->setEnabled(Ensure_IsAllowed(QStringLiteral("ViewAllPolicy")));
    if (gbSelectPolicyMode) s.DisplayGridLabels();
    // Blanks the global that the combo's change handler may have just filled; the search itself
    // reads the combo's text, not this global.
    gstrUserIDCd = FixedWidth(QString(), 10);
    if (gMasterPolicy.cascade == u"1") {
        // In a cascade the policy is already known: its number is put in the box and an Enter is
        // simulated, so the search runs during the load.
        s.txtPolicyNo->setText(gstrPolicyNo);
        qint16 key = kEnter;
        txtPolicyNo_KeyPress_Core(s, key);
    }
    // Stands after the cascade search, which sets these buttons too, so the screen opens with them
    // disabled; the next search decides them again.
    s.setListButtonsEnabled(false);
    return true;
}

bool ChangeCaptionByPolWIPFlag_Core(frmReinstatement& s) {
    if (gbSelectPolicyMode) return true;
    s.setWindowTitle(label(QStringLiteral("Reinstatement")) + "-" + label(QStringLiteral("WIP Selection")));
    s.lblPolicyNo->setText(label(QStringLiteral("WIP No.")));
    return true;
}

bool DisplayGridLabels_Core(frmReinstatement& s) {
    forms::Grid& grid = *s.grdPolicySelect;
    grid.setCols(19);
    for (int c = 0; c < 19; ++c) {
        const Column& column = kColumns[c];
        // Measured in the grid's own font, so the columns with a sample follow a font change while
        // those with a fixed width do not.
        grid.setColWidth(c, column.sample ? grid.CellTextWidth(QString::fromLatin1(column.sample)) : column.twips);
        grid.setTextMatrix(0, c, label(QString::fromLatin1(column.title)));
    }
    return true;
}

bool cmbUserId_Click_Core(frmReinstatement& s) {
    gstrUserIDCd = FixedWidth(s.cmbUserID->currentText(), 10);
    return true;
}

bool txtPolicyNo_KeyPress_Core(frmReinstatement& s, qint16& key) {
    // With text selected the next key replaces it, so the ten-character limit and the jump to the
    // producer name are not applied then.
    if (key != kEnter && !s.txtPolicyNo->hasSelectedText())
        key = AutoTabOnMaxLength(s.txtPolicyNo, key, 10, s.txtProdName);
    if (key != kEnter || TrimBlanks(s.txtPolicyNo->text()).isEmpty()) return true;
    forms::setMousePointer(forms::vbHourglass);
    if (ConfirmReinstatementListReplace(s)) {
        // A policy number search stands on its own: the party boxes and both loaded records are
        // dropped first. The certificate box is left alone, as it narrows the search within that
        // policy.
        for (QLineEdit* box : {s.txtProdName, s.txtProducerCd, s.txtClientName, s.txtClientID}) box->clear();
        s.txtRUTNo->clear();
        ClearProducerRecord(gProducerMain);
        ClearClientRecord();
        if (!SearchReinstatementPolicies(s)) ShowCriticalBox(criteriaText(s));
        selectLonePolicy(s);
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool txtCertificateNo_KeyPress_Core(frmReinstatement& s, qint16& key) {
    if (key != kEnter) return true;
    // A certificate number is only searched together with its policy, so without one the user is
    // sent back to the policy box. Otherwise the certificate's Enter is handled as an Enter in
    // that box.
    if (TrimBlanks(s.txtPolicyNo->text()).isEmpty()) {
        ShowCriticalBox(GetMessageText(kMsgPolicyFirst));
        s.txtPolicyNo->setFocus();
        return true;
    }
    qint16 enter = kEnter;
    return txtPolicyNo_KeyPress_Core(s, enter);
}

bool txtClientID_KeyPress_Core(frmReinstatement& s, qint16& key) {
    if (key != kEnter) {
        // Setting the key to 0 drops it; digits and Backspace pass, so the box can still be
        // corrected.
        if (key != kBackspace && !isDigit(key)) key = 0;
        return true;
    }
    // LoadClientRecord takes no argument; the client number is placed beforehand in this global,
    // which the producer box uses for its code as well.
    gstrSelProducerCd = TrimBlanks(s.txtClientID->text());
    if (!gstrSelProducerCd.isEmpty()) {
        // Passing Enter on while the number box is still filled makes nameKey search at once with
        // the loaded client. A failed load empties the number, and a blank number searches
        // nothing.
        if (LoadClientRecord()) txtClientName_KeyPress_Core(s, key);
        else s.txtClientID->clear();
    }
    showClientRut(s);
    return true;
}

bool txtClientName_KeyPress_Core(frmReinstatement& s, qint16& key) {
    nameKey(s, true, key);
    showClientRut(s);
    return true;
}

bool txtClientID_Change_Core(frmReinstatement& s) {
    ForgetClientOnBlankNumber(*s.txtClientID, *s.txtClientName);
    // Text set or cleared by code arrives here as well as typing, so emptying the number anywhere
    // also empties the RUT.
    if (TrimBlanks(s.txtClientID->text()).isEmpty()) s.txtRUTNo->clear();
    return true;
}

bool txtProducerCd_KeyPress_Core(frmReinstatement& s, qint16& key) {
    if (key != kEnter) {
        // The tab helper sees the key first and may change it, so the digit test below works on
        // the key it returned and lets an already dropped 0 through.
        key = AutoTabOnMaxLength(s.txtProducerCd, key, 10, s.txtClientID);
        if (key != 0 && key != kBackspace && !isDigit(key)) key = 0;
        return true;
    }
    gstrSelProducerCd = TrimBlanks(s.txtProducerCd->text());
    if (gstrSelProducerCd.isEmpty()) return true;
    gstrProducerMode = QStringLiteral("M");
    if (LoadProducerRecord()) txtProdName_KeyPress_Core(s, key);
    else s.txtProducerCd->clear();
    return true;
}

bool txtProdName_KeyPress_Core(frmReinstatement& s, qint16& key) {
    nameKey(s, false, key);
    return true;
}

bool txtProducerCd_Change_Core(frmReinstatement& s) {
    ForgetProducerOnBlankCode(*s.txtProducerCd, *s.txtProdName);
    return true;
}

bool grdPolicySelect_Click_Core(frmReinstatement& s) {
    forms::Grid& grid = *s.grdPolicySelect;
    const int row = grid.Row();
    // Row 0 holds the captions and a lower value means no current row; neither is a policy.
    if (row <= 0) return true;
    // Only a filled cell enables OK, and a blank one leaves it as it was. The number and
    // certificate are copied from the row in both cases.
    if (!TrimBlanks(grid.TextMatrix(row, grid.Col())).isEmpty()) s.cmdOK->setEnabled(true);
    s.txtPolicyNo->setText(grid.TextMatrix(row, 0));
    s.txtCertificateNo->setText(grid.TextMatrix(row, 1));
    return grdPolicySelect_Highlight_Core(s);
}

bool grdPolicySelect_Highlight_Core(frmReinstatement& s) {
    forms::Grid& grid = *s.grdPolicySelect;
    const int row = grid.Row();
    if (row <= 0) return true;
    // Moving the cursor afterwards would shrink the highlight to one cell: the cursor stays at the
    // row's start.
    grid.SetSelection(row, 0, row, grid.Cols() - 1);
    return true;
}

bool cmdOK_Click_Core(frmReinstatement& s) {
    forms::Grid& grid = *s.grdPolicySelect;
    const int row = grid.Row();
    gstrPolicyNo = FixedWidth(TrimBlanks(grid.TextMatrix(row, 0)), 10);
    // The number has been brought to a fixed width of ten, so it is trimmed again before testing
    // for a blank row.
    if (row <= 0 || TrimBlanks(gstrPolicyNo).isEmpty()) return true;
    glCertNo = CellWholeNumber(TrimBlanks(grid.TextMatrix(row, 1)));
    glEndorNo = CellWholeNumber(TrimBlanks(grid.TextMatrix(row, 2)));
    gstrRenewalCertNo = FixedWidth(TrimBlanks(grid.TextMatrix(row, 3)), 6);
    // Comes after the four policy globals are set, since it takes no arguments and its outcome is
    // read from globals in the test below.
    CheckMasterPolicyStatus();
    // All three conditions must hold to refuse: link type "U" with check result "N" stops here
    // outside a cascade, but the same policy goes on when cascade is "1". After a refusal this
    // screen stays open for another choice.
    if (gMasterPolicy.cascade != u"1" && TrimBlanks(gstrMasterLinkType) == u"U" &&
        TrimBlanks(gMasterPolicy.checkResult2) != u"Y") {
        forms::MsgBox(GetMessageText(kMsgMasterForbids));
        forms::setMousePointer(forms::vbDefault);
        return true;
    }
    ShowModalScreen(QStringLiteral("frmReinstateOption"));
    return true;
}

bool cmdCancel_Click_Core(frmReinstatement& s) {
    // The name search may have disabled the main menu, so its rights are refreshed before the
    // screens are closed.
    RefreshMainMenuRights();
    UnloadIfLoaded(QStringLiteral("frmPolicySelect"));
    forms::Unload(&s);
    return true;
}

}  // namespace koru::Reinstatement_cr
