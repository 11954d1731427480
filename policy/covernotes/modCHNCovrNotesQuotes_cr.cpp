/*
 * Searches the outstanding quotations and hold covers, lists them in the grid and resumes the one
 * the user opens. The criteria boxes become one command text, its reply fills the grid, and an
 * opened row is copied into the global transaction fields before the information screen loads.
 * Client and producer keys go through global records, which fill the name and number boxes. The
 * searches and list loads share the connection giDBConn, so a reply must be flushed before the
 * next command is sent.
 */
#include "policy/covernotes/modCHNCovrNotesQuotes_cr.h"

#include "clients/client_load.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/policy_wip.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"
#include "policy/covernotes/frmCHNCovrNotesQuotes.h"
#include "policy/covernotes/outstanding_wip.h"
#include "policy/criteria_boxes.h"
#include "producers/producer_load.h"
#include "shell/startup_steps.h"

#include <QItemSelectionModel>
#include <QSignalBlocker>

#include <algorithm>

namespace koru::modCHNCovrNotesQuotes_cr {

namespace {

constexpr qint32 kMsgReplaceList = 133;
constexpr qint32 kMsgPickRow = 1609;
constexpr qint32 kMsgNothingFound = 2604;
constexpr qint16 kKeyEnter = 13;
constexpr qint16 kKeyBackspace = 8;
// The most digits a client number or producer code box takes before the focus moves on.
constexpr int kKeyWidth = 10;

struct Heading {
    const char* text;
    int twips;
};
// The entries stand in grid column order, 0 to 10. DisplayGridLabels_Core indexes this table by
// column, and the search writes the same positions, so a new column must be added in all three
// places.
constexpr Heading kHeadings[] = {{"WIP No", 1455},     {"Iterat No", 1455},  {"Policy No", 1455}, {"Cert No", 1455},
                                 {"Renl Cert No", 1455}, {"Status", 1455},   {"Issue Date", 1455}, {"Due Date", 1455},
                                 {"Product", 1725},     {"Producer", 1455},   {"Insured Name", 1575}};

void trace(const frmCHNCovrNotesQuotes& s) { WriteTraceLine(s.windowTitle()); }

QString lit(const QString& text) { return QuotedText(TrimBlanks(text)); }

// The entry of m_cProducts a product list index stands for; none for the blank first entry.
QString chosenProductCode(const frmCHNCovrNotesQuotes& s) {
    // The blank first entry shifts the list by one: index 3 stands for m_cProducts.at(2). Index 0,
    // and -1 for no choice, give an empty code.
    const int index = s.lstProduct->currentIndex();
    if (index <= 0 || index > s.m_cProducts.size()) return QString();
    return TrimBlanks(s.m_cProducts.at(index - 1).productCode());
}

bool mainMenuVisible() {
    const QWidget* menu = forms::loadedScreen(QStringLiteral("frmMain"));
    return menu && menu->isVisible();
}

// A cell's text as a 32-bit whole number, as the old conversion took it; else its type mismatch.
qint32 wholeNumber(const QString& text) {
    bool ok = false;
    const qint32 n = TrimBlanks(text).toInt(&ok);
    if (!ok) throw RuntimeError(13, QStringLiteral("Type mismatch"));
    return n;
}

// The name box's key: the search opens for the key (or the name is restored from the record),
// and the key itself never reaches the box.
void nameKey(frmCHNCovrNotesQuotes& s, bool client, qint16& keyAscii) {
    trace(s);
    QLineEdit* number = client ? s.txtClientID : s.txtProducerCd;
    QLineEdit* name = client ? s.txtClientName : s.txtProdName;
    if (client) {
        gbClientPickMode = true;
    } else {
        gbProducerPickMode = true;
        gstrProducerMode = QStringLiteral("M");
    }
    forms::setMousePointer(forms::vbHourglass);
    // Every return below goes through this, or the hourglass would stay and the key would go on to
    // the box.
    const auto end = [&] {
        keyAscii = 0;
        forms::setMousePointer(forms::vbDefault);
    };
    const bool enter = keyAscii == kKeyEnter;
    if (enter) {
        gstrSearchKey = name->text().left(1);
        RunCriterionSearch(s, client ? kClient : kProducer);
    } else {
        gstrSearchKey = QString(QChar(keyAscii));
    }
    // With Enter the name search is skipped even for a blank number, because the list search has
    // already run.
    if (TrimBlanks(number->text()).isEmpty() && !enter) {
        if (!ShowNameSearch(client)) return end();
    } else if (TrimBlanks(gstrSearchKey).toUpper() == u"ERROR") {
        ShowCriticalBox(GetMessageText(client ? 135 : 154));
        return end();
    }
    // The choice comes back in the global record, so a blank number there means that nothing was
    // picked and the boxes stay as they are.
    const QString picked = client ? gClientRecord.ClientId.trimmed() : gProducerMain.ProducerCd.trimmed();
    if (picked.isEmpty()) {
        gstrSearchKey.clear();
        return end();
    }
    name->setText(client ? ClientNameShown() : ProducerNameShown());
    number->setText(picked);
    end();
}

// A client number or producer code box: digits and Backspace only, ten at most (the next key
// goes to the next control); Enter looks the number up.
void numberKey(QLineEdit* box, QWidget* next, qint16& keyAscii, const std::function<void()>& lookUp) {
    // Keys other than Enter end here. The length check comes first and may already return 0; after
    // it '7' and Backspace pass, while 'A' becomes 0.
    if (keyAscii != kKeyEnter) {
        keyAscii = AutoTabOnMaxLength(box, keyAscii, kKeyWidth, next);
        if (keyAscii != 0 && keyAscii != kKeyBackspace && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
        return;
    }
    keyAscii = 0;
    // This global takes the client number too when the box is txtClientID, whatever its name says.
    // A blank box looks nothing up.
    gstrSelProducerCd = TrimBlanks(box->text());
    if (!gstrSelProducerCd.isEmpty()) lookUp();
}

}  // namespace

// Any text other than "quote" in upper or lower case gives QCSC2, an empty one included; that is
// also the code LoadStatus_Core looks for as its default.
QString StatusCode(const QString& statusText) {
    return statusText.toUpper() == u"QUOTE" ? QStringLiteral("QCSC1") : QStringLiteral("QCSC2");
}

// The arguments are sent by position, so their order must stay as it is. Client and producer go by
// number only; the name boxes are for display and are not sent.
QString SearchCommandText(const frmCHNCovrNotesQuotes& s) {
    const QStringList args{lit(s.txtWIPNo->text()),
                           lit(s.txtWIPIterationNo->text()),
                           lit(s.txtPolicyNo->text()),
                           QuotedText(StatusCode(s.cmbStatus->currentText())),
                           SqlDateLiteral(s.txtProposalDt->text()),
                           SqlDateLiteral(s.txtDueDt->text()),
                           QuotedText(chosenProductCode(s)),
                           lit(s.txtProducerCd->text()),
                           lit(s.txtClientID->text()),
                           lit(gstrMainUser),
                           lit(gstrPolicyIssOffCd),
                           lit(gstrSrcSysID)};
    return QStringLiteral("execute CL_CHN_QUOTESCOVRNOTES_PRS ") + args.join(QStringLiteral(", "));
}

void ClearOutstandingGrid(frmCHNCovrNotesQuotes& s) {
    forms::Grid* g = s.grdWIP;
    // The cells are blanked before the grid shrinks because row 1 remains, and its first cell is
    // what tells an empty list from a filled one.
    for (int row = 1; row < g->Rows(); ++row)
        for (int col = 0; col < g->Cols(); ++col) g->setTextMatrix(row, col, QString());
    g->setMaxRows(1);
    g->clearSelection();
}

// The test holds because the fill starts at row 1 and skips records whose first column is blank.
bool IsOutstandingGridEmpty(const frmCHNCovrNotesQuotes& s) { return s.grdWIP->TextMatrix(1, 0).isEmpty(); }

// Adds to the grid without clearing it, so callers clear it first. If the command fails, the list
// simply stays empty.
void SearchOutstandingQuotes(frmCHNCovrNotesQuotes& s) {
    if (ExecuteSQLCommand(SearchCommandText(s)) != 1) return;
    forms::Grid* g = s.grdWIP;
    if (SqlResults(giDBConn) == dbclient::SUCCEED) {
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            // A row without a first column would look unused, and the next record would overwrite
            // it.
            if (TrimBlanks(SqlData(giDBConn, 1)).isEmpty()) continue;
            g->setScrollBars(forms::Grid::ScrollBarsBoth);
            int row = g->Rows() - 1;
            // The first record takes the blank row left by the clearing; later ones add a row.
            // Three records thus fill rows 1, 2 and 3.
            if (!g->TextMatrix(row, 0).isEmpty()) {
                g->setMaxRows(g->MaxRows() + 1);
                row = g->Rows() - 1;
            }
            g->setRow(row);
            // Server columns count from 1 and grid columns from 0. Columns 5 to 7 are left out
            // here because a status and two dates need converting below.
            for (int col : {0, 1, 2, 3, 4, 8, 9, 10})
                g->setTextMatrix(row, col, TrimBlanks(SqlData(giDBConn, qint16(col + 1))));
            const bool holdCover = TrimBlanks(SqlData(giDBConn, 6)).toUpper() == u"CS";
            g->setTextMatrix(row, 5, holdCover ? QStringLiteral("HOLD COVER") : QStringLiteral("QUOTE"));
            g->setTextMatrix(row, 6, FormatServerDate(SqlData(giDBConn, 7)));
            g->setTextMatrix(row, 7, FormatServerDate(SqlData(giDBConn, 8)));
        }
    }
    // Runs even when the reply held no usable result, so that the next command finds the shared
    // connection free.
    SQL_FlushResults(giDBConn);
    // A row is picked by the user, never left chosen by the fill.
    g->clearSelection();
}

// Client and producer each own two boxes, which are kept or cleared together. Status and product
// are not in the table and so keep their choice. Clearing a filled box also raises its change
// handler, where there is one.
void ClearOtherCriteria(frmCHNCovrNotesQuotes& s, int keep) {
    const std::pair<int, QVector<QLineEdit*>> boxes[] = {
        {kWipNo, {s.txtWIPNo}},
        {kProducer, {s.txtProdName, s.txtProducerCd}},
        {kClient, {s.txtClientName, s.txtClientID}},
        {kIteration, {s.txtWIPIterationNo}},
        {kPolicyNo, {s.txtPolicyNo}},
        {kProposalDt, {s.txtProposalDt}},
        {kDueDt, {s.txtDueDt}},
    };
    for (const auto& [index, list] : boxes)
        if (index != keep)
            for (QLineEdit* box : list) box->clear();
}

void RunCriterionSearch(frmCHNCovrNotesQuotes& s, int criterion) {
    // The question is asked only when the list holds rows. Yes drops the other criteria; No keeps
    // them, so the search is narrowed by all that is filled in. The old list is replaced either
    // way.
    if (!IsOutstandingGridEmpty(s) &&
        forms::MsgBox(GetMessageText(kMsgReplaceList), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) == forms::vbYes)
        ClearOtherCriteria(s, criterion);
    ClearOutstandingGrid(s);
    SearchOutstandingQuotes(s);
    if (IsOutstandingGridEmpty(s))
        forms::MsgBox(GetMessageText(kMsgNothingFound), forms::vbInformation, gstrAppTitle);
}

bool OpenOutstandingWip(frmCHNCovrNotesQuotes& s) {
    forms::Grid* g = s.grdWIP;
    const QModelIndexList picked = g->selectionModel() ? g->selectionModel()->selectedIndexes() : QModelIndexList();
    // Both tests are needed: the clearing and the fill leave no selection, and the blank row of an
    // empty list can still be the current one.
    if (picked.isEmpty() || g->TextMatrix(g->Row(), 0).isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgPickRow), forms::vbExclamation, gstrDBAppName);
    } else {
        int first = picked.first().row();
        for (const QModelIndex& i : picked) first = std::min(first, i.row());
        // Selection rows leave out the heading, so the topmost selected row 0 is grid row 1.
        const int row = first + g->FixedRows();
        // Converted before anything else changes: if the cell holds no number, the error leaves
        // the menu and the global fields as they were.
        const qint32 certificate = wholeNumber(g->TextMatrix(row, 3));
        g->setRow(row);
        // The main menu first: its load empties the transaction globals set below.
        ShowMainMenu();
        DisableMainMenu();
        gstrAppMode = QStringLiteral("NS");
        gbResumeWip = true;
        gstrRefNo = TrimBlanks(g->TextMatrix(row, 0));
        gstrWipIterNo = TrimBlanks(g->TextMatrix(row, 1));
        gstrPolicyNo = TrimBlanks(g->TextMatrix(row, 2));
        glCertNo = certificate;
        gstrRenewalCertNo = TrimBlanks(g->TextMatrix(row, 4));
        // Emptied first, so that a failed or empty reply does not leave the code of an earlier
        // transaction. If several rows come back, the last one counts.
        gstrPrevTransCd.clear();
        QVector<QStringList> rows;
        if (ReadCommandRows("EXEC CL_CHN_GET_PREVTRANS " + SQL_FormatValue(gstrRefNo, 1) + ", " +
                                SQL_FormatValue(gstrWipIterNo, 1),
                            &rows))
            for (const QStringList& r : rows) gstrPrevTransCd = TrimBlanks(r.value(0));
        gstrPrevRecordTypeCd = gstrPrevTransCd;
        // NS set above is the mode for every other previous code, an empty one included.
        if (gstrPrevTransCd == u"R") gstrAppMode = QStringLiteral("RS");
        CheckMasterPolicyStatus();
        // The tenth character must be a digit, as in "ABCDEFGHI7". The length test comes first
        // because at(9) needs ten characters.
        const bool quickQuote = PickedWipIsQuickQuote() && gstrRefNo.size() >= 10 && gstrRefNo.at(9).isDigit();
        gfrmGInfo.set(quickQuote ? QStringLiteral("frmQQInfo") : QStringLiteral("frmGInfoML"));
        if (QWidget* info = LoadScreen(gfrmGInfo.formName())) info->show();
        // The list goes only after the information screen has been shown, and nothing below uses s
        // any more.
        forms::Unload(&s);
    }
    if (mainMenuVisible()) {
        if (QWidget* admin = forms::loadedScreen(QStringLiteral("frmAdmin"))) forms::Unload(admin);
    }
    return true;
}

bool Form_Load_Core(frmCHNCovrNotesQuotes& s) {
    trace(s);
    forms::setMousePointer(forms::vbHourglass);
    CenterForm(&s);
    TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    s.DisplayGridLabels();
    for (QWidget* w : std::initializer_list<QWidget*>{s.lblUnderwriterID, s.cmbUserID, s.lblEffectiveDate,
                                                      s.txtEffectivedate, s.lblTransaxnType, s.cmbTransaxnType})
        w->hide();
    // Only the records fill the name boxes.
    s.txtClientName->setReadOnly(true);
    s.txtProdName->setReadOnly(true);
    {
        const QSignalBlocker quiet(s.lstProduct);
        // The blank entry must come before LoadProducts, since the offset between list index and
        // product depends on it.
        s.lstProduct->addItem(QString());
    }
    s.LoadProducts();
    // Last of the loads, because choosing the default status starts the first search, which needs
    // the grid's columns and reads the product list.
    s.LoadStatus();
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool DisplayGridLabels_Core(frmCHNCovrNotesQuotes& s) {
    trace(s);
    forms::Grid* g = s.grdWIP;
    g->setFixedRows(1);
    g->setFixedCols(1);
    // The fixed column comes on top of these ten, which gives columns 0 to 10.
    g->setMaxCols(10);
    g->setMaxRows(1);
    for (int col = 0; col <= 10; ++col) {
        g->setColWidth(col, kHeadings[col].twips);
        g->setTextMatrix(0, col, TranslateLabel(QString::fromLatin1(kHeadings[col].text)));
    }
    return true;
}

bool LoadProducts_Core(frmCHNCovrNotesQuotes& s) {
    trace(s);
    const QString text = "execute CL_CHN_SELECT_PRODUCT " + QuotedText(gstrRefGroupCd) + ", " +
                         QuotedText(TrimBlanks(gstrMainUser)) + ", " + gstrLanguageID;
    // Without a reply the list keeps its blank entry only, and the screen still loads.
    if (ExecuteSQLCommand(text) != 1) return true;
    const QSignalBlocker quiet(s.lstProduct);
    if (SqlResults(giDBConn) == dbclient::SUCCEED) {
        while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
            // Skipped before either list grows, so that a product without a name leaves no gap
            // between them.
            if (TrimBlanks(SqlData(giDBConn, 2)).isEmpty()) continue;
            clsCHNProduct p;
            p.setProductCode(TrimBlanks(SqlData(giDBConn, 1)));
            p.setProductName(TrimBlanks(SqlData(giDBConn, 2)));
            p.setProdEffDate(FormatServerDate(SqlData(giDBConn, 3)));
            p.setProductType(TrimBlanks(SqlData(giDBConn, 4)));
            // Only the last seven characters are kept: a text ending in "12:00AM" gives just that.
            p.setEffInsurTime(SqlData(giDBConn, 5).right(7));
            // Product and list entry are added as a pair; chosenProductCode finds the one by the
            // position of the other.
            s.m_cProducts.append(p);
            s.lstProduct->addItem(p.concatProdInfo());
        }
    }
    SQL_FlushResults(giDBConn);
    return true;
}

bool LoadStatus_Core(frmCHNCovrNotesQuotes& s) {
    trace(s);
    // Drops whatever an earlier command left unread on the connection.
    SQL_FlushResults(giDBConn);
    int chosen = 0;
    {
        // The first entry added to an empty list becomes current by itself. Unblocked, that would
        // start a search on the same connection while this reply is still being read.
        const QSignalBlocker quiet(s.cmbStatus);
        const QString text = "execute cl_cr_select_treftab " + QuotedText(QStringLiteral("QUOTE-COVER-STATUS-CODE")) +
                             ", " + QuotedText(gstrRefGroupCd) + ", '', " + gstrLanguageID;
        if (ExecuteSQLCommand(text) == 1 && SqlResults(giDBConn) == dbclient::SUCCEED) {
            while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
                const QString description = TrimBlanks(SqlData(giDBConn, 2));
                if (description.isEmpty()) continue;
                s.cmbStatus->addItem(description);
                // The entry just added is the last one, so its index is the count less one. If no
                // row has this code, the first entry is chosen.
                if (TrimBlanks(SqlData(giDBConn, 1)) == u"QCSC2") chosen = s.cmbStatus->count() - 1;
            }
            SQL_FlushResults(giDBConn);
        }
        // With no entry current, choosing index 0 below is still a change and raises the signal;
        // otherwise the first search would be missed.
        s.cmbStatus->setCurrentIndex(-1);
    }
    // An empty list has no entry to choose, so loading stops with an error here.
    if (s.cmbStatus->count() == 0) throw RuntimeError(380, QStringLiteral("Invalid property value"));
    // Choosing the default raises the status's click: the first search.
    s.cmbStatus->setCurrentIndex(chosen);
    return true;
}

bool cmdCancel_Click_Core(frmCHNCovrNotesQuotes& s) {
    // With the main menu in view the user goes back to frmAdmin; otherwise, as at start-up, the
    // main menu is opened. The two paths also return different results.
    if (mainMenuVisible()) {
        forms::Unload(&s);
        if (QWidget* admin = LoadScreen(QStringLiteral("frmAdmin"))) admin->show();
        return false;
    }
    trace(s);
    forms::Unload(&s);
    ShowMainMenu();
    return true;
}

bool cmdOk_Click_Core(frmCHNCovrNotesQuotes& s) { return OpenOutstandingWip(s); }

bool grdWIP_DblClick_Core(frmCHNCovrNotesQuotes& s) { return OpenOutstandingWip(s); }

bool lstProduct_Click_Core(frmCHNCovrNotesQuotes& s) {
    trace(s);
    // A product belongs to no criteria box, so no box is named as the one to keep.
    if (s.lstProduct->count() > 0 && s.lstProduct->currentIndex() >= 0) RunCriterionSearch(s, kNoCriterion);
    return true;
}

bool cmbStatus_Click_Core(frmCHNCovrNotesQuotes& s) {
    trace(s);
    // A new status replaces the list without asking and leaves the criteria boxes alone, unlike
    // the other searches.
    ClearOutstandingGrid(s);
    SearchOutstandingQuotes(s);
    // At load the screen is not shown yet: an empty first list says nothing.
    if (s.isVisible() && IsOutstandingGridEmpty(s))
        forms::MsgBox(GetMessageText(kMsgNothingFound), forms::vbInformation, gstrAppTitle);
    return true;
}

bool CriterionBox_KeyPress_Core(frmCHNCovrNotesQuotes& s, int criterion, qint16& keyAscii) {
    trace(s);
    // Other keys go on to the box unchanged. Enter is swallowed before the search starts.
    if (keyAscii != kKeyEnter) return true;
    keyAscii = 0;
    RunCriterionSearch(s, criterion);
    return true;
}

bool txtClientName_KeyPress_Core(frmCHNCovrNotesQuotes& s, qint16& keyAscii) {
    nameKey(s, true, keyAscii);
    return true;
}

bool txtProdName_KeyPress_Core(frmCHNCovrNotesQuotes& s, qint16& keyAscii) {
    nameKey(s, false, keyAscii);
    return true;
}

bool txtClientID_KeyPress_Core(frmCHNCovrNotesQuotes& s, qint16& keyAscii) {
    trace(s);
    numberKey(s.txtClientID, s.cmdOk, keyAscii, [&s] {
        // The lookup plays an Enter to the name box's handler, which runs the search and then
        // shows the name. It needs a variable of its own because the handler sets the key to 0.
        qint16 enter = kKeyEnter;
        if (LoadClientRecord()) txtClientName_KeyPress_Core(s, enter);
        else s.txtClientID->clear();
    });
    return true;
}

bool txtProducerCd_KeyPress_Core(frmCHNCovrNotesQuotes& s, qint16& keyAscii) {
    trace(s);
    numberKey(s.txtProducerCd, s.txtClientID, keyAscii, [&s] {
        // The mode is set before the record is loaded; nameKey sets the same one again later.
        gstrProducerMode = QStringLiteral("M");
        qint16 enter = kKeyEnter;
        if (LoadProducerRecord()) txtProdName_KeyPress_Core(s, enter);
        else s.txtProducerCd->clear();
    });
    return true;
}

bool txtClientID_Change_Core(frmCHNCovrNotesQuotes& s) {
    trace(s);
    // The changed box comes first and its partner second. The name's handler passes them the other
    // way round, so blanking either box is handled; the producer pair works alike.
    ForgetClientOnBlankNumber(*s.txtClientID, *s.txtClientName);
    return true;
}

bool txtClientName_Change_Core(frmCHNCovrNotesQuotes& s) {
    trace(s);
    ForgetClientOnBlankNumber(*s.txtClientName, *s.txtClientID);
    return true;
}

bool txtProducerCd_Change_Core(frmCHNCovrNotesQuotes& s) {
    trace(s);
    ForgetProducerOnBlankCode(*s.txtProducerCd, *s.txtProdName);
    return true;
}

bool txtProdName_Change_Core(frmCHNCovrNotesQuotes& s) {
    trace(s);
    ForgetProducerOnBlankCode(*s.txtProdName, *s.txtProducerCd);
    return true;
}

bool DateBox_LostFocus_Core(frmCHNCovrNotesQuotes& s, bool dueDate) {
    forms::DateEdit* box = dueDate ? s.txtDueDt : s.txtProposalDt;
    // A date that fails the check brings the focus back to its box, so the user stays there until
    // it is corrected.
    if (!ValidateDateControl(box)) box->setFocus();
    return true;
}

}  // namespace koru::modCHNCovrNotesQuotes_cr
