/*
 * Lets the user choose a product for a WIP, then a section and a risk for each of its locations,
 * and writes the result. One dialog holds two views, the product grid and the frm_DurlProd frame
 * with its three lists, and productView() decides what OK and Cancel mean. Form_Load lists the
 * products, okProducts checks the chosen one and loads the locations, lstRisk_DblClick records a
 * pick, and okLocations saves. Picks are held per location row in LocationChoices. The request,
 * producer, lines and inception date come from globals that must be set before the dialog is
 * created.
 */
#include "links/frmDurlprod.h"

#include "clients/client_load.h"
#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "links/FrmDurlProd_Cr.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "platform/forms/tablist.h"
#include "producers/producer_context.h"
#include "producers/producer_load.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"

#include <QKeyEvent>
#include <QPointer>
#include "links/links_constants.h"

namespace koru {

namespace {

// The kMsg numbers are keys for GetMessageText; kLabelProducer goes to TranslateLabel instead.
// They must agree with the stored texts.
constexpr qint32 kMsgReplaceList = 133;
constexpr qint32 kMsgNoLocationCurrent = 625;
constexpr qint32 kMsgCheckProduct = 1149;
constexpr qint32 kMsgNoProduct = 1319;
constexpr qint32 kMsgNoMajorLine = 1320;
constexpr qint32 kMsgProductNotListed = 1321;
constexpr qint32 kMsgChooseProduct = 1324;
constexpr qint32 kMsgPickSectionAndRisk = 1314;
constexpr qint32 kMsgConfirm = 1333;
constexpr qint32 kMsgNotChosen = 1336;
constexpr qint32 kMsgNoLocation = 1337;
constexpr qint32 kMsgLocationTitle = 1338;
constexpr qint32 kMsgNoSectionCurrent = 1341;
constexpr qint32 kMsgNotUpdated = 1581;
constexpr qint32 kMsgNotYetEffective = 2503;
constexpr qint32 kMsgMinorLineDiffers = 2519;
constexpr qint32 kLabelProducer = 789;

// A column's width in twips (1440 to the inch, so 1300 is about 0.9 inch) and its English heading,
// which is translated when the grid is set up.
struct GridColumn {
    int twips;
    const char* title;
};
// The order here is the grid's column order, and other methods read columns by number: 0 for the
// product code, 1 for the minor line, 3 for the effective date. Moving an entry means changing
// those reads and the loading of the rows too.
constexpr GridColumn kGridColumns[] = {{1300, "Product Cd"},
                                       {1200, "Minor Line"},
                                       {3400, "Product Name"},
                                       {2000, "Product Effective Date"},
                                       {3500, "Product Desc"}};

// Does nothing when the screen is not loaded, so callers need not check first.
void unloadByName(const char* formName) {
    if (QWidget* screen = forms::loadedScreen(QString::fromLatin1(formName))) forms::Unload(screen);
}

}  // namespace

frmDurlprod::frmDurlprod(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    forms::markLoaded(this);
    forms::showTabColumns(lstLocation, {0, 30, 150});
    forms::showTabColumns(lstSection, {0, 35});
    forms::showTabColumns(lstRisk, {0, 50, 190});
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(grddurlsel, &QTableWidget::cellClicked, this, [this] { grdDurlsel_Click(); });
    // A click on another row fires both this signal and cellClicked. The handler then runs twice,
    // which merely copies the same row again.
    connect(grddurlsel, &QTableWidget::currentCellChanged, this, [this] { grdDurlsel_Click(); });
    connect(grddurlsel, &QTableWidget::cellDoubleClicked, this, [this] { cmdOK_Click(); });
    // itemPressed comes from the mouse and not from setCurrentRow, so code can move through these
    // lists without setting off the handlers.
    connect(lstLocation, &QListWidget::itemPressed, this, [this] { lstLocation_MouseDown(); });
    connect(lstSection, &QListWidget::itemPressed, this, [this] { lstSection_MouseDown(); });
    connect(lstRisk, &QListWidget::itemDoubleClicked, this, [this] { lstRisk_DblClick(); });
    forms::onKeyPress(txtmajor, [this](qint16& k) { txtmajor_KeyPress(k); });
    forms::onKeyPress(txtPrdNm_text, [this](qint16& k) { txtPrdNm_text_KeyPress(k); });
    forms::onKeyPress(txtProduct, [this](qint16& k) { Txtproduct_KeyPress(k); });
    // The filter supplies the keyboard side: Enter in the grid and the risk list, and moves in the
    // location and section lists.
    for (QWidget* w : {static_cast<QWidget*>(grddurlsel), static_cast<QWidget*>(lstLocation),
                       static_cast<QWidget*>(lstSection), static_cast<QWidget*>(lstRisk)})
        w->installEventFilter(this);
    Form_Load();
}

bool frmDurlprod::eventFilter(QObject* watched, QEvent* event) {
    // Everything but key events leaves here, which makes the cast to QKeyEvent below valid.
    if (event->type() != QEvent::KeyRelease && event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (event->type() == QEvent::KeyPress && enter) {
        if (watched == grddurlsel) cmdOK_Click();
        else if (watched == lstRisk) lstRisk_DblClick();
        else return QDialog::eventFilter(watched, event);
        // Enter is used up, so neither the widget nor the dialog's default button acts on it as
        // well.
        return true;
    }
    // Moving in a list by the keyboard is a pick as a click is.
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
        // The release of Enter is not a pick. Enter in the grid can open the location view and
        // move the focus to lstLocation, and the release of that same key then arrives here.
        if (watched == lstLocation && !enter) lstLocation_MouseDown();
        else if (watched == lstSection && !enter) lstSection_KeyDown();
    }
    return QDialog::eventFilter(watched, event);
}

// isHidden rather than !isVisible: a child of a dialog not yet shown is invisible anyway, while
// isHidden tells whether the frame itself was hidden.
bool frmDurlprod::productView() const { return frm_DurlProd->isHidden(); }

void frmDurlprod::showProducer() {
    txtPrdNm_text->setText(RTrimBlanks(gProducerMain.LastName) + ", " + RTrimBlanks(gProducerMain.FirstName));
}

// The order matters: the producer's code and name are copied into the boxes first, because
// listProducts clears gProducerMain when it finds products at load. The grid must also have its
// columns before rows go in.
void frmDurlprod::Form_Load() {
    WriteTraceLine(windowTitle());
    forms::HourglassPointer hourglass;
    if (QWidget* menu = forms::loadedScreen(QStringLiteral("frmMain"))) CenterFormOver(menu, this);
    txtDurlReqNo->setText(gvDurlRequestNo.toString());
    showProducer();
    txtPrdCd_text->setText(gProducerMain.ProducerCd);
    txtwipno->setText(gstrRefNo);
    txtuwid->setText(gstrEnsureUserID);
    try {
        TranslateFormLabels(this, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError& e) {
        // A failed translation is reported and the load goes on with the labels as they are.
        forms::MsgBox(QString::number(e.number()) + "\r\n" + e.description(), forms::vbOKOnly);
    }
    FrmDurlProd_grid_durlprod();
    frm_DurlProd->hide();
    // The dialog keeps its own copies; okProducts later tests the chosen product against this
    // minor line and inception date.
    strMajorLine = gstrDurlMajorLineCd;
    strMinorLine = gstrDurlMinorLineCd;
    strDURLInceptDate = gstrDurlEffectiveDt;
    txtminor->setText(strMinorLine);
    if (strMajorLine.trimmed().isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoMajorLine), forms::vbCritical, gstrAppTitle);
        // Without a major line there is nothing to list. The dialog stays open with OK off, so
        // Cancel remains the way out.
        cmdOK->setEnabled(false);
        return;
    }
    listProducts(strMajorLine, txtPrdCd_text->text(), true);
}

// Fetches first and replaces the list last, so a failed call, an empty result or a refused
// replacement leaves the grid as it was. atLoad marks the first listing from Form_Load, as opposed
// to a new search by the user.
void frmDurlprod::listProducts(const QString& majorLine, const QString& producerCd, bool atLoad) {
    QVector<QStringList> rows;
    if (!RunSaveStep(QStringLiteral("Execute cl_cr_Select_Products ") + SqlText(majorLine) + QStringLiteral(",") +
                         SqlText(producerCd) + QStringLiteral(",") + SqlText(gstrRefGroupCd),
                     &rows))
        return;
    if (rows.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoProduct) + u' ' + majorLine.trimmed() + QStringLiteral(" &") +
                          TranslateLabel(gstrRefGroupCd, gstrLanguageID, giDBConn, QStringLiteral("Producer"), kLabelProducer) + u' ' + txtPrdNm_text->text(),
                      forms::vbCritical, gstrAppTitle);
        // At load there is no earlier list to fall back on. In a later search the previous
        // products are still in the grid, so OK is left alone.
        if (atLoad) cmdOK->setEnabled(false);
        return;
    }
    // Done at load only, when the boxes already hold what they need from the producer record. A
    // later search must not wipe the producer the user has just picked.
    if (atLoad) {
        ClearClientRecord();
        ClearProducerRecord(gProducerMain);
    }
    if (!FrmDurlProd_check_durlprod_grid()) return;
    FrmDurlProd_load_Durlprod_grid(rows);
    // Row 0 is the heading. The click handler is called to copy the first product into the boxes.
    grddurlsel->setRow(1);
    grdDurlsel_Click();
}

void frmDurlprod::FrmDurlProd_grid_durlprod() {
    grddurlsel->setCols(5);
    grddurlsel->setFixedCols(0);
    // The heading plus one blank row; FrmDurlProd_check_durlprod_grid takes that blank row as an
    // empty list.
    grddurlsel->setRows(2);
    grddurlsel->setFixedRows(1);
    grddurlsel->setSelectionBehavior(QAbstractItemView::SelectRows);
    grddurlsel->setSelectionMode(QAbstractItemView::SingleSelection);
    lblsel->setText(GetMessageText(kMsgChooseProduct));
    for (int c = 0; c < 5; ++c) {
        grddurlsel->setColWidth(c, kGridColumns[c].twips);
        grddurlsel->setTextMatrix(0, c, TranslateLabel(QString::fromLatin1(kGridColumns[c].title)));
    }
}

// True means the list may be replaced. An empty list, as at load, needs no question; otherwise the
// user decides.
bool frmDurlprod::FrmDurlProd_check_durlprod_grid() {
    if (grddurlsel->Rows() < 2 || grddurlsel->TextMatrix(1, 0).trimmed().isEmpty()) return true;
    return forms::MsgBox(GetMessageText(kMsgReplaceList), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) ==
           forms::vbYes;
}

void frmDurlprod::FrmDurlProd_load_Durlprod_grid(const QVector<QStringList>& rows) {
    // Leaves the grid untouched when there are no rows or the first one has no major line.
    if (rows.isEmpty() || rows[0].value(1).trimmed().isEmpty()) return;
    // One more for the heading: 3 products make 4 rows, and product i goes to row i + 1.
    grddurlsel->setRows(1 + int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& r = rows[i];
        grddurlsel->setTextMatrix(i + 1, 0, r.value(0).trimmed());
        // From here the grid column and the server's field differ by one, because field 1, the
        // major line, goes to txtmajor and not into the grid. value() gives an empty string for a
        // field the row lacks.
        grddurlsel->setTextMatrix(i + 1, 1, r.value(2).trimmed());
        grddurlsel->setTextMatrix(i + 1, 2, r.value(3).trimmed());
        grddurlsel->setTextMatrix(i + 1, 3, FormatServerDate(r.value(4).trimmed()));
        grddurlsel->setTextMatrix(i + 1, 4, r.value(5).trimmed());
        txtmajor->setText(r.value(1).trimmed());
    }
    grddurlsel->setShowGrid(false);
}

void frmDurlprod::grdDurlsel_Click() {
    const int row = grddurlsel->Row();
    // The current row may be the heading, or -1 when there is none; both leave the boxes alone.
    if (row < 1 || row >= grddurlsel->Rows()) return;
    txtProduct->setText(grddurlsel->TextMatrix(row, 0));
    txtProdEffDate->setText(grddurlsel->TextMatrix(row, 3));
    grddurlsel->SetSelection(row, 0, row, grddurlsel->Cols() - 1);
}

void frmDurlprod::txtmajor_KeyPress(qint16& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    // Lists again for the typed major line and the producer now in the boxes. This is also how a
    // newly picked producer takes effect, since picking one does not refresh the list.
    listProducts(txtmajor->text().trimmed(), txtPrdCd_text->text().trimmed(), false);
}

// Whatever key is pressed opens the producer search, provided SqlCancel succeeds; otherwise the
// key goes to the box.
void frmDurlprod::txtPrdNm_text_KeyPress(qint16& keyAscii) {
    forms::HourglassPointer hourglass;
    if (!SqlCancel(giDBConn)) return;
    gstrProducerMode = QStringLiteral("M");
    BindGenericForms();
    if (QWidget* search = LoadScreen(gfrmProducerSearch, QStringLiteral("ProducerSearch"))) forms::ShowModal(search);
    // Disabled once the search has closed, so the menu is off while this dialog goes on.
    DisableMainMenu();
    if (!gProducerMain.ProducerCd.trimmed().isEmpty()) {
        txtPrdCd_text->setText(gProducerMain.ProducerCd);
        showProducer();
    } else {
        txtPrdCd_text->clear();
        txtPrdNm_text->clear();
    }
    keyAscii = 0;
}

void frmDurlprod::Txtproduct_KeyPress(qint16& keyAscii) {
    if (keyAscii == 8) return;
    if (keyAscii != 13) {
        // Product codes are letters and digits.
        const QChar c(keyAscii);
        // 'a' (97) becomes 'A' (65) and '-' is dropped. The limit of 127 also drops accented
        // letters, which isLetterOrNumber alone would accept.
        if (!c.isLetterOrNumber() || c.unicode() > 127) keyAscii = 0;
        else keyAscii = qint16(c.toUpper().unicode());
        return;
    }
    keyAscii = 0;
    forms::HourglassPointer hourglass;
    const QString code = txtProduct->text().trimmed();
    // The search runs from the current row downwards and does not wrap round. With no current row,
    // max turns -1 into 1, the first product.
    const int start = std::max(1, grddurlsel->Row());
    int found = -1;
    for (int r = start; r < grddurlsel->Rows(); ++r)
        if (grddurlsel->TextMatrix(r, 0).compare(code, Qt::CaseInsensitive) == 0) {
            found = r;
            break;
        }
    if (found > 0) {
        // Keeps the row above the match in sight: a match in row 5 puts row 4 at the top, and a
        // match in row 1 stays at 1.
        grddurlsel->setTopRow(std::max(1, found - 1));
        grddurlsel->setRow(found);
        grdDurlsel_Click();
        // A second Enter then accepts the product found.
        cmdOK->setFocus();
        return;
    }
    forms::MsgBox(TranslateLabel(QStringLiteral("Product Cd")) + QStringLiteral(":") + code + u' ' +
                      GetMessageText(kMsgProductNotListed) + u'!',
                  forms::vbInformation, gstrAppTitle);
    // Stays on the row where the search began; the test guards against a grid with no product
    // rows.
    if (start < grddurlsel->Rows()) grddurlsel->setRow(start);
}

// Also reached by a double click or Enter in the product grid.
void frmDurlprod::cmdOK_Click() {
    if (productView()) okProducts();
    else okLocations();
}

// Checks the product, then loads the locations and switches to the location view. The switch comes
// last, so until then productView() stays true and OK still means the product.
void frmDurlprod::okProducts() {
    forms::HourglassPointer hourglass;
    const int row = grddurlsel->Row();
    if (row < 1 || row >= grddurlsel->Rows() || grddurlsel->TextMatrix(row, 0).trimmed().isEmpty()) return;
    const QString product = grddurlsel->TextMatrix(row, 0).trimmed();
    const QString minorLine = grddurlsel->TextMatrix(row, 1).trimmed();
    // A product with a blank minor line fits whatever line the request has.
    if (!minorLine.isEmpty() && minorLine != strMinorLine) {
        forms::MsgBox(GetMessageText(kMsgMinorLineDiffers), forms::vbCritical, gstrAppTitle);
        return;
    }
    gstrProductCd = product;
    gvProdEffDt = grddurlsel->TextMatrix(row, 3).trimmed();
    txtProduct->setText(gstrProductCd);
    txtProdEffDate->setText(gvProdEffDt);
    txtProduct->setEnabled(false);
    // A date that cannot be read is no proof that the product is in force.
    const auto inception = ParseDateText(strDURLInceptDate);
    const auto effective = ParseDateText(gvProdEffDt);
    // Days are compared without the time. A product effective on the inception day itself passes;
    // one effective a day later is refused.
    if (!inception || !effective || inception->date() < effective->date()) {
        forms::MsgBox(GetMessageText(kMsgNotYetEffective), forms::vbCritical, gstrAppTitle);
        return;
    }
    cmdOK->setEnabled(false);
    cmdCancel->setEnabled(false);
    gstrWipIterNo = QStringLiteral("1");
    lstLocation->clear();
    QVector<QStringList> rows;
    const bool read = RunSaveStep(QStringLiteral("Execute cl_cr_Select_locations ") + SqlText(gstrRefNo) +
                                      QStringLiteral(",") + SqlText(gstrRefGroupCd),
                                  &rows);
    // A failed read and an empty one both give the buttons back, but the message about locations
    // is shown only for the empty one.
    if (!read || rows.isEmpty()) {
        if (read)
            forms::MsgBox(GetMessageText(kMsgNoLocation) + u'\r' + GetMessageText(kMsgCheckProduct),
                          forms::vbExclamation, GetMessageText(kMsgLocationTitle));
        cmdOK->setEnabled(true);
        cmdCancel->setEnabled(true);
        return;
    }
    for (const QStringList& r : rows) lstLocation->addItem(FrmDurlProd_Cr::LocationItem(r.value(0), r.value(1)));
    // The first location must be current before the translation, because currentChoice() goes by
    // the current row.
    lstLocation->setCurrentRow(0);
    // Starts afresh, so picks from an earlier product do not carry over. 3 locations give 4 slots,
    // one more than the rows need.
    LocationChoices = QVector<LocationChoice>(lstLocation->count() + 1);
    lstRisk->clear();
    if (!FrmDurlProd_Durl_Coverage_Translation(0)) return;
    frm_DurlProd->show();
    grddurlsel->hide();
    lblsel->setText(GetMessageText(kMsgPickSectionAndRisk));
    lstLocation->setFocus();
}

// The choice for the current location row, or for row 0 when none is current. The vector grows if
// the row lies beyond it, so a reference obtained earlier must not be kept across a call.
LocationChoice& frmDurlprod::currentChoice() {
    const int at = std::max(0, lstLocation->currentRow());
    if (at >= LocationChoices.size()) LocationChoices.resize(at + 1);
    return LocationChoices[at];
}

// mode tells what has changed: 0 for newly loaded locations, 1 for another location, 2 for another
// section. The saved positions of the current location go along with it.
bool frmDurlprod::FrmDurlProd_Durl_Coverage_Translation(qint16 mode) {
    LocationChoice& choice = currentChoice();
    return FrmDurlProd_Cr::Durl_Coverage_Translation(*this, mode, choice.SectionIndex, choice.RiskIndex);
}

void frmDurlprod::lstLocation_MouseDown() {
    if (!lstLocation->currentItem()) return;
    forms::HourglassPointer hourglass;
    // The risks of the previous location must not stay on show if the translation fails.
    lstRisk->clear();
    if (!FrmDurlProd_Durl_Coverage_Translation(1)) return;
    // A saved position the lists do not have leaves them as they are.
    const LocationChoice choice = currentChoice();
    if (choice.SectionIndex < lstSection->count()) lstSection->setCurrentRow(choice.SectionIndex);
    if (choice.RiskIndex < lstRisk->count()) lstRisk->setCurrentRow(choice.RiskIndex);
}

// Moving by keyboard also brings back the location's saved risk, which lstSection_MouseDown does
// not do.
void frmDurlprod::lstSection_KeyDown() {
    if (!lstSection->currentItem()) return;
    forms::HourglassPointer hourglass;
    if (FrmDurlProd_Durl_Coverage_Translation(2) && lstRisk->count() > 0) {
        const qint16 risk = currentChoice().RiskIndex;
        if (risk < lstRisk->count()) lstRisk->setCurrentRow(risk);
    }
}

void frmDurlprod::lstSection_MouseDown() {
    forms::HourglassPointer hourglass;
    FrmDurlProd_Durl_Coverage_Translation(2);
}

// Records the pick for the current location and rewrites its list text to show it. A location and
// a section must be current; without a risk nothing happens.
void frmDurlprod::lstRisk_DblClick() {
    if (!lstLocation->currentItem()) {
        forms::MsgBox(GetMessageText(kMsgNoLocationCurrent), forms::vbInformation, gstrAppTitle.toUpper());
        return;
    }
    if (!lstSection->currentItem()) {
        forms::MsgBox(GetMessageText(kMsgNoSectionCurrent), forms::vbInformation, gstrAppTitle.toUpper());
        return;
    }
    if (!lstRisk->currentItem()) return;
    LocationChoice& choice = currentChoice();
    choice.SectionIndex = qint16(lstSection->currentRow());
    choice.RiskIndex = qint16(lstRisk->currentRow());
    // Built before the old item is removed, since it is made from that item's text.
    const QString text = FrmDurlProd_Cr::PickedLocationItem(lstLocation->currentItem()->text(),
                                                             lstSection->currentItem()->text(),
                                                             lstRisk->currentItem()->text());
    // The sorted list puts the new text back where the old one stood.
    delete lstLocation->takeItem(lstLocation->currentRow());
    lstLocation->addItem(text);
    // The sort order decides the row, so the item is looked up by its text and made current again.
    const auto placed = lstLocation->findItems(text, Qt::MatchExactly);
    if (!placed.isEmpty()) lstLocation->setCurrentItem(placed.first());
}

void frmDurlprod::okLocations() {
    forms::HourglassPointer hourglass;
    for (int i = 0; i < lstLocation->count(); ++i) {
        // Making each row current as it is checked leaves the user on the first location still
        // without a pick. With three locations and the second not chosen, the loop stops at i = 1
        // and the message names that one.
        lstLocation->setCurrentRow(i);
        const QString item = lstLocation->item(i)->text();
        if (!FrmDurlProd_Cr::LocationChosen(item)) {
            forms::MsgBox(GetMessageText(kMsgNotChosen) + QStringLiteral(" '") + FrmDurlProd_Cr::CodeOf(item) +
                              QStringLiteral("'."),
                          forms::vbExclamation, gstrAppTitle);
            return;
        }
    }
    // The second button, Cancel, is the default, so an unthinking Enter does not write the WIP.
    if (forms::MsgBox(GetMessageText(kMsgConfirm), forms::vbOKCancel | forms::vbExclamation | forms::vbDefaultButton2,
                      gstrAppTitle) != forms::vbOK)
        return;
    QString failure;
    if (!FrmDurlProd_Cr::Update_Durl_Wip(*this, failure)) {
        forms::MsgBox(failure, forms::vbExclamation, gstrAppTitle);
        // The general "not updated" text follows only when the failure does not already begin with
        // it. The picks stay as they are, so OK can be tried again.
        if (!failure.startsWith(GetMessageText(kMsgNotUpdated)))
            forms::MsgBox(GetMessageText(kMsgNotUpdated), forms::vbExclamation, gstrAppTitle);
        lblsel->setText(GetMessageText(kMsgPickSectionAndRisk));
        return;
    }
    // The next load of the worksheet rewrites every row the request's rows became.
    gstrDurlGridUpdated = QStringLiteral("Y");
    unloadByName("frmDurl");
    forms::Unload(this);
    unloadByName("frmDurlProducer");
    // From the Unload of this dialog on, only globals and locals are used, so nothing here depends
    // on its widgets still being there.
    gstrWipIterNo = QStringLiteral("1");
    // Without a quote mode the ML screen is set as the current and the next one; otherwise the
    // screen already held in gfrmGInfo is opened.
    if (gstrQuoteMode.isEmpty()) {
        gfrmGInfo.set(QStringLiteral("frmGInfoML"));
        gfrmNext.set(QStringLiteral("frmGInfoML"));
    }
    if (QWidget* info = LoadScreen(gfrmGInfo.formName())) info->show();
}

void frmDurlprod::cmdCancel_Click() {
    forms::DoEvents();
    // In the location view Cancel goes back one step to the products and asks nothing about the
    // WIP. The next OK there reads the locations again.
    if (!productView()) {
        frm_DurlProd->hide();
        grddurlsel->show();
        lblsel->setText(GetMessageText(kMsgChooseProduct));
        return;
    }
    // The WIP was made already: the user may keep it for later or free it.
    if (forms::MsgBox(gobjLabel.Fetch(kLabelFreeWip), forms::vbYesNo | forms::vbQuestion) == forms::vbYes) {
        FreeWip();
        unloadByName("frmDurlProducer");
        unloadByName("frmDurl");
    }
    RefreshMainMenuRights();
    forms::Unload(this);
}

}  // namespace koru
