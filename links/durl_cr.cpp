/*
 * Runs one screen through three stages: the request list, a request's locations and coverages, and
 * the choice of a producer before the product screen opens. Form_Load_Core prepares the controls
 * and starts Timer1, whose handler reads the list in the order held by gstrDisplaySeq and then
 * turns the buttons on. The stage is not stored as one value: mbDetailsShown marks the details and
 * a hidden FrmShow marks the producer stage, and OK and Cancel branch on both. The request's
 * values pass to the next screen through globals.
 */
#include "links/durl_cr.h"

#include "clients/client_load.h"
#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "common/ui/open_screen.h"
#include "links/frmDurl.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "platform/forms/runtime_error.h"
#include "producers/producer_context.h"
#include "producers/producer_load.h"
#include "shell/rights.h"
#include "shell/startup_steps.h"
#include "shell/transaction.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

namespace koru::durl_cr {

namespace {

constexpr qint32 kDurlMsgReplaceList = 133;
constexpr qint32 kMsgProducerStage = 1143;
constexpr qint32 kMsgListStage = 1144;
constexpr qint32 kMsgDetails = 1145;
constexpr qint32 kMsgDetailsWayBack = 1146;
constexpr qint32 kMsgPrintNoMajorLine = 1147;
constexpr qint32 kMsgPrintFailed = 1148;
constexpr qint32 kMsgEndorsementWithoutPolicy = 1309;
constexpr qint32 kMsgNoDurlProducer = 1315;
constexpr qint32 kMsgNoCoverage = 1316;
constexpr qint32 kMsgNoLocation = 1317;
constexpr qint32 kMsgNoMajorLine = 1318;
constexpr qint32 kMsgNotInList = 1321;
constexpr qint32 kMsgNoRequestOfKind = 1339;
constexpr qint32 kMsgLoading = 1340;
constexpr qint32 kMsgRenewalWithoutPolicy = 1343;
constexpr qint32 kMsgEnterKoruProducer = 1629;
constexpr qint32 kMsgLinesNotRead = 2501;
constexpr qint32 kMsgNoMinorLine = 2502;
constexpr qint32 kMsgDateNotRead = 2504;
constexpr qint32 kMsgNoInceptionDate = 2505;

// Delay before the list is read, so that the screen can first be painted with its loading text.
constexpr int kLoadDelayMs = 38;
// Grid columns 1, 5, 9 and 10 hold the same request field in all four layouts below, so they can
// be constants. Producer and policy number move with the sequence and have to be looked up through
// ProducerColumn and PolicyColumn.
constexpr int kColRequestNumber = 5;
constexpr int kColWip = 9;
constexpr int kColEndorsement = 10;
constexpr int kColKind = 1;

// The position in this array is also the row of kLayouts and the index of the SEQ menu actions, so
// the three must keep the same order.
const char* const kDurlSequences[] = {"MI", "MC", "MB", "MP"};

// The request row's columns, in the order the request list gives them.
const char* const kCaptions[] = {"Insured Name", "Policy Status", "Policy No.", "Producing Office", "D && B Number",
                                 "RequestNumber", "Certificate No", "Producer", "WIP No.", "Endorsement No."};
// Marks a grid column that has no source in the request row. It is negative, so it has to be
// tested for before kCaptions or a request row is indexed with it.
constexpr int kDurlStatus = -1;
// Per sequence: the request column under each grid column.
constexpr int kLayouts[4][11] = {
    {0, 1, 2, 3, 4, 5, 6, 7, kDurlStatus, 8, 9},  // MI
    {4, 1, 2, 0, 3, 5, 6, 7, kDurlStatus, 8, 9},  // MC
    {7, 1, 0, 2, 3, 5, 6, 4, kDurlStatus, 8, 9},  // MB
    {2, 1, 0, 7, 3, 5, 6, 4, kDurlStatus, 8, 9},  // MP
};

// Gives the place of a sequence in kDurlSequences, or -1 for other text. The -1 is a case to
// reckon with: gstrDisplaySeq is a global that the TRIMO list writes too, with codes such as "SI".
int sequenceIndex(const QString& sequence) {
    for (int i = 0; i < 4; ++i)
        if (sequence.trimmed() == QLatin1String(kDurlSequences[i])) return i;
    return -1;
}

QString captionOf(int requestColumn) {
    return requestColumn == kDurlStatus ? QStringLiteral("Durl Status") : QString::fromLatin1(kCaptions[requestColumn]);
}

// The width of a caption's column whatever the sequence: twips for two, digits for the others.
void setCaptionWidth(forms::Grid* grid, int col, const QString& caption) {
    // The caption is matched in its untranslated form, doubled ampersand included, so a translated
    // text must not be passed in.
    if (caption == u"Insured Name") return grid->setColWidth(col, 2900);
    if (caption == u"Producer") return grid->setColWidth(col, 1455);
    // Captions not named below, such as "WIP No." and "Policy Status", keep these 10 digits.
    int digits = 10;
    if (caption == u"Durl Status") digits = 11;
    else if (caption == u"Policy No." || caption == u"D && B Number") digits = 12;
    else if (caption == u"Producing Office") digits = 13;
    else if (caption == u"RequestNumber" || caption == u"Endorsement No.") digits = 14;
    grid->setColWidthInChars(col, digits);
}

// A message about the WIP in work, with its number when there is one.
QString withWip(const QString& text) { return (text + u' ' + gstrRefNo.trimmed()).trimmed(); }

// The grid is shared with the details, where column 5 holds the class peril; without the
// mbDetailsShown test such a cell would pass for a request number. The header, a row past the end
// and a row with a blank number are refused as well.
bool isRequestRow(const frmDurl& s, int row) {
    return !s.mbDetailsShown && row >= 1 && row < s.grddurlsel->Rows() &&
           !s.grddurlsel->TextMatrix(row, kColRequestNumber).trimmed().isEmpty();
}

// Judges the list by its first row: a grid with only the header, or a blank number in row 1,
// counts as no request.
bool hasRequestRow(const frmDurl& s) { return isRequestRow(s, 1); }

void highlightRow(frmDurl& s) {
    const int row = s.grddurlsel->Row();
    if (row >= 1 && row < s.grddurlsel->Rows()) s.grddurlsel->SetSelection(row, 0, row, s.grddurlsel->Cols() - 1);
}

// Scrolls the row to the top of the list and makes it current.
void bringToTop(frmDurl& s, int row) {
    s.grddurlsel->setTopRow(row);
    s.grddurlsel->setRow(row);
}

int checkedOption(const frmDurl& s) {
    // With no button checked the answer is 0, the option that shows every kind.
    for (int i = 0; i < 4; ++i)
        if (s.Opt_Show[i]->isChecked()) return i;
    return 0;
}

void notFound(const QString& caption, const QString& typed) {
    forms::MsgBox(TranslateLabel(caption) + u' ' + typed + u' ' + GetMessageText(kMsgNotInList) + u'!',
                  forms::vbInformation, gstrAppTitle);
}

// Digits, Backspace and Enter: any other key is dropped. True for Enter.
bool digitsOnly(qint16& keyAscii) {
    // keyAscii is a reference: writing 0 is what drops a key. Enter keeps its 13 here, and the
    // callers clear it themselves before they search.
    if (keyAscii == 13) return true;
    if (keyAscii != 8 && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
    return false;
}

// The producer's first and second name fields, a company's one name without a dangling comma.
void showProducerName(frmDurl& s) {
    // Fields "A" and "B" give "A, B"; when one of them is blank the other stands alone.
    QStringList parts;
    for (const QString& part : {RTrimBlanks(gProducerMain.FirstName), RTrimBlanks(gProducerMain.LastName)})
        if (!part.trimmed().isEmpty()) parts << part;
    s.txtprdnm->setText(parts.join(QStringLiteral(", ")));
}

// Back from the product screen without its OK: this screen again, at its producer stage.
void watchProductScreen(frmDurl& s, QWidget* product) {
    // The handler runs when the product screen is destroyed, possibly after this screen has gone,
    // so it holds a QPointer and tests it. This screen stays disabled as long as a frmDurlprod is
    // still loaded.
    QPointer<frmDurl> self(&s);
    QObject::connect(product, &QObject::destroyed, &s, [self] {
        if (self && !forms::loadedScreen(QStringLiteral("frmDurlprod"))) self->setEnabled(true);
    });
}

}  // namespace

// Finds the grid column that shows request column 7. That is 7 for MI and MC, 0 for MB and 3 for
// MP; an unknown sequence gives -1, which callers test before reading a cell.
int ProducerColumn(const QString& sequence) {
    const int i = sequenceIndex(sequence);
    if (i < 0) return -1;
    for (int c = 0; c < 11; ++c)
        if (kLayouts[i][c] == 7) return c;
    return -1;
}

// The same search for request column 2: grid column 2 for MI and MC, 3 for MB and 0 for MP.
int PolicyColumn(const QString& sequence) {
    const int i = sequenceIndex(sequence);
    if (i < 0) return -1;
    for (int c = 0; c < 11; ++c)
        if (kLayouts[i][c] == 2) return c;
    return -1;
}

// Rearranges one request row into the eleven grid cells. In MP order they begin with request
// columns 2, 1, 0 and 7: policy number, status, insured name and producer. The Durl Status cell
// and any column missing from the row come out blank; an unknown sequence gives an empty list.
QStringList RowInLayout(const QString& sequence, const QStringList& requestRow) {
    const int i = sequenceIndex(sequence);
    if (i < 0) return {};
    QStringList out;
    for (int c = 0; c < 11; ++c)
        out << (kLayouts[i][c] == kDurlStatus ? QString() : requestRow.value(kLayouts[i][c]).trimmed());
    return out;
}

// Option 2 passes only "ES". 0 and values outside 1 to 3 pass every kind, which also keeps the
// index into kinds within its bounds.
bool PassesFilter(int option, const QString& kind) {
    static const char* const kinds[] = {"", "NS", "ES", "RS"};
    return option <= 0 || option > 3 || kind.trimmed() == QLatin1String(kinds[option]);
}

// Lays headings and widths only; the rows belong to load_for_sequence. An unknown sequence returns
// false with the grid untouched.
bool grid_for_sequence(frmDurl& s, const QString& sequence) {
    const int i = sequenceIndex(sequence);
    if (i < 0) return false;
    forms::Grid* grid = s.grddurlsel;
    grid->setCols(11);
    for (int c = 0; c < 11; ++c) {
        const QString caption = captionOf(kLayouts[i][c]);
        setCaptionWidth(grid, c, caption);
        grid->setTextMatrix(0, c, TranslateLabel(caption));
    }
    return true;
}

bool load_for_sequence(frmDurl& s, const QString& sequence, const QVector<QStringList>& rows) {
    const int i = sequenceIndex(sequence);
    if (i < 0) return true;
    // Only the insured-name order takes a first request without a name.
    if (i != 0 && !rows.isEmpty() && rows.first().value(0).trimmed().isEmpty()) return true;
    forms::Grid* grid = s.grddurlsel;
    grid->setFixedRows(1);
    // Cutting the grid to its header discards the earlier list before rows are added.
    grid->setRows(1);
    if (i == 0) grid->setShowGrid(false);
    // The filter comes from the radio buttons and not from gstrAppMode, so a caller has to have
    // the wanted button checked before it loads.
    const int option = checkedOption(s);
    for (const QStringList& r : rows) {
        if (!PassesFilter(option, r.value(1))) continue;
        const QStringList cells = RowInLayout(sequence, r);
        // A request that is filtered out takes no grid row: with kinds NS, ES, NS and option 1,
        // the two kept ones land in rows 1 and 2 and the total shows 2.
        const int at = grid->Rows();
        grid->setRows(at + 1);
        for (int c = 0; c < cells.size(); ++c) grid->setTextMatrix(at, c, cells[c]);
        s.txtTotalReqNo->setText(QString::number(grid->Rows() - 1));
    }
    return true;
}

bool grid_durlDetails(frmDurl& s) {
    struct Column {
        int twips;
        const char* caption;
    };
    static const Column columns[] = {{750, "Loc. No"},     {1500, "Country"},   {1500, "City"},
                                     {1500, "Insured Name"}, {750, "Minor Line"}, {800, "Class Peril"},
                                     {2000, "Limit:"},     {2000, "Premium"},   {2000, "Deductible"}};
    // The details use the list's own grid, so the request rows are gone after this and the way
    // back is a reload.
    forms::Grid* grid = s.grddurlsel;
    grid->setCols(9);
    s.lblsel->setText(GetMessageText(kMsgDetails) + QStringLiteral("  ") + GetMessageText(kMsgDetailsWayBack));
    for (int c = 0; c < 9; ++c) {
        grid->setColWidth(c, columns[c].twips);
        grid->setTextMatrix(0, c, TranslateLabel(QString::fromLatin1(columns[c].caption)));
    }
    grid->setFixedRows(1);
    grid->setRows(1);
    return true;
}

// Adds one block of rows for each location of gstrRefNo below the header that grid_durlDetails
// laid. It returns true in every case, so the caller cannot tell from the result whether anything
// was loaded.
bool load_durlDetails(frmDurl& s) {
    QVector<QStringList> locations;
    if (!ReadCommandRows(QStringLiteral("Execute cl_cr_Select_locations ") + SqlText(gstrRefNo) + QStringLiteral(", ") +
                             SqlText(gstrRefGroupCd),
                         &locations))
        return true;
    if (locations.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgNoLocation), forms::vbExclamation,
                      TranslateLabel(QStringLiteral("Durl-Location Selection")));
        return true;
    }
    forms::Grid* grid = s.grddurlsel;
    for (const QStringList& location : locations) {
        QVector<QStringList> coverages;
        if (!ReadCommandRows(QStringLiteral("Execute cl_cr_Select_coverage ") + SqlText(gstrRefNo) +
                                 QStringLiteral(", ") + QString::number(location.value(0).trimmed().toInt()) +
                                 QStringLiteral(", '1'"),
                             &coverages))
            continue;
        // A location without coverages is reported and left out, and the loop goes on with the
        // next one.
        if (coverages.isEmpty()) {
            forms::MsgBox(GetMessageText(kMsgNoCoverage), forms::vbExclamation,
                          TranslateLabel(QStringLiteral("Durl-Coverage selection")));
            continue;
        }
        int at = grid->Rows();
        grid->setRows(at + 1);
        // Grid columns 0 to 3 take result columns 0, 3, 2 and 1, so result column 3 appears under
        // Country and result column 1 under Insured Name. They are written on the first row of the
        // block only.
        const int fromLocation[] = {0, 3, 2, 1};
        for (int c = 0; c < 4; ++c) grid->setTextMatrix(at, c, location.value(fromLocation[c]).trimmed());
        for (const QStringList& coverage : coverages) {
            grid->setTextMatrix(at, 4, coverage.value(0).trimmed());
            grid->setTextMatrix(at, 5, coverage.value(1).trimmed());
            // The next row is added after each coverage, before it is known whether another
            // follows. Two coverages starting at row 1 fill rows 1 and 2 and leave row 3 blank, so
            // the next location begins at row 4.
            at = grid->Rows();
            grid->setRows(at + 1);
        }
    }
    return true;
}

bool Form_Load_Core(frmDurl& s) {
    WriteTraceLine(s.windowTitle());
    forms::HourglassPointer hourglass;
    // The enabled state doubles as the reload flag: a change of sequence, OK during loading and
    // Cancel from the details each disable the screen before they call Form_Load. It has to be
    // read before the screen is enabled again further down.
    const bool firstLoad = s.isEnabled();
    ClearClientRecord();
    ClearProducerRecord(gProducerMain);
    gvDurlRequestNo = QString();
    gstrProductCd.clear();
    s.strMajorLine.clear();
    s.strMinorLine.clear();
    gbWorksheetSaved = true;
    // These stay off until Timer1_Timer_Core has run. cmdDetails being off is also what OK tests
    // to see that loading is still going on.
    for (QWidget* w : {static_cast<QWidget*>(s.cmdOK), static_cast<QWidget*>(s.cmdPrint),
                       static_cast<QWidget*>(s.cmdDetails), static_cast<QWidget*>(s.cmdCancel)})
        w->setEnabled(false);
    s.MnuDURL->setEnabled(false);
    if (firstLoad) {
        if (QWidget* menu = forms::loadedScreen(QStringLiteral("frmMain"))) CenterFormOver(menu, &s);
        s.strReqNoToFind.clear();
        // A translation that fails is shown to the user, and the load goes on.
        try {
            TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
        } catch (const RuntimeError& e) {
            forms::MsgBox(QString::number(e.number()) + "\r\n" + e.description(), forms::vbOKOnly);
        }
        s.txtuwid->setText(gstrEnsureUserID);
        s.grddurlsel->setFixedRows(1);
        s.grddurlsel->setRows(1);
    } else {
        // A reload keeps the number in the request box so that the timer handler can return to the
        // same request in the rebuilt list.
        s.strReqNoToFind = s.txtDurlReqNo->text().trimmed();
    }
    // Back from the details or the producer stage: the list again.
    s.mbDetailsShown = false;
    s.frmProducer->hide();
    s.grddurlsel->show();
    s.FrmShow->show();
    s.setEnabled(true);
    s.FrmShow->setEnabled(true);
    s.grddurlsel->setEnabled(true);
    s.txtDurlReqNo->setEnabled(true);
    s.txtReqOffice->setEnabled(true);
    // An unknown sequence gives -1, which unticks all four entries and leaves the header alone.
    const int i = sequenceIndex(gstrDisplaySeq);
    for (int k = 0; k < 4; ++k) s.SEQ[k]->setChecked(k == i);
    if (i >= 0) grid_for_sequence(s, gstrDisplaySeq);
    s.lblsel->setText(GetMessageText(kMsgLoading));
    forms::DoEvents();
    // The list is read by the timer handler, so Form_Load returns before any request is in the
    // grid.
    s.Timer1->start(kLoadDelayMs);
    return true;
}

// False means just one thing: the read ran and found no rows. A failed read gives true like a
// filled list, and after true the filter in load_for_sequence may still have left the grid empty,
// so callers ask hasRequestRow as well.
bool get_Durl_grid_data_Core(frmDurl& s) {
    s.lblsel->setText(GetMessageText(kMsgLoading));
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("Execute cl_cr_Select_Request ") + SqlText(gstrDisplaySeq.left(2)) +
                             QStringLiteral(", 'DURLUSR', ") + SqlText(gstrRefGroupCd),
                         &rows))
        return true;
    if (rows.isEmpty()) return false;
    load_for_sequence(s, gstrDisplaySeq, rows);
    s.lblsel->setText(GetMessageText(kMsgListStage));
    return true;
}

bool Timer1_Timer_Core(frmDurl& s) {
    forms::HourglassPointer hourglass;
    // Stopped before anything that processes events, such as DoEvents or the message box, or it
    // could fire again in the middle of this handler.
    s.Timer1->stop();
    const bool found = s.get_Durl_grid_data();
    if (!found) {
        s.FrmShow->setEnabled(false);
        s.cmdOK->setEnabled(false);
        s.grddurlsel->setEnabled(false);
        forms::MsgBox(s.searchCriteriaText(), forms::vbCritical, gstrAppTitle);
        s.lblsel->clear();
        s.cmdPrint->setEnabled(false);
    } else {
        s.grddurlsel->setEnabled(true);
        forms::DoEvents();
        // A remembered number is looked up by simulating Enter in its box. Without one the first
        // request is clicked, which fills the boxes and globals from its row.
        if (!s.strReqNoToFind.isEmpty()) {
            s.txtDurlReqNo->setText(s.strReqNoToFind);
            qint16 enter = 13;
            s.txtDurlReqNo_KeyPress(enter);
        } else if (hasRequestRow(s)) {
            s.grddurlsel->setRow(1);
            s.grdDurlsel_Click();
        }
    }
    // These come on even when the list is empty, so that Cancel can close the screen. Enabling
    // cmdDetails also ends the loading state that OK checks for.
    s.cmdDetails->setEnabled(true);
    s.cmdCancel->setEnabled(true);
    s.MnuDURL->setEnabled(true);
    // OK and Print take a request: with none listed they stay off.
    s.cmdOK->setEnabled(found && hasRequestRow(s));
    s.cmdPrint->setEnabled(found && hasRequestRow(s));
    return true;
}

bool SEQ_Click_Core(frmDurl& s, int index) {
    if (index < 0 || index > 3) return true;
    // Choosing the order already in use reloads nothing; the tick is only set again, since a click
    // can toggle it off.
    if (gstrDisplaySeq.trimmed() == QLatin1String(kDurlSequences[index])) {
        s.SEQ[index]->setChecked(true);
        return true;
    }
    forms::HourglassPointer hourglass;
    // Disabled here so that Form_Load runs as a reload and keeps the request number to find. The
    // new order must be in gstrDisplaySeq by the time of that call, because the header is laid
    // from it.
    s.setEnabled(false);
    for (QAction* a : s.SEQ) a->setChecked(false);
    s.grddurlsel->setRows(1);
    gstrDisplaySeq = QString::fromLatin1(kDurlSequences[index]);
    s.Form_Load();
    return true;
}

bool grdDurlsel_Click_Core(frmDurl& s) {
    const int row = s.grddurlsel->Row();
    // Only a request row in an enabled list writes the globals and boxes; in the details a click
    // merely highlights the row.
    if (s.FrmShow->isEnabled() && isRequestRow(s, row)) {
        gstrAppMode = s.grddurlsel->TextMatrix(row, kColKind).trimmed();
        s.txtDurlReqNo->setText(s.grddurlsel->TextMatrix(row, kColRequestNumber));
        // The WIP number becomes exactly 10 characters: "4711" gets six blanks behind it.
        gstrRefNo = s.grddurlsel->TextMatrix(row, kColWip).leftJustified(10, u' ', true);
        const int producer = ProducerColumn(gstrDisplaySeq);
        if (producer >= 0) s.txtReqOffice->setText(s.grddurlsel->TextMatrix(row, producer));
    }
    highlightRow(s);
    return true;
}

bool grdDurlsel_GotFocus_Core(frmDurl& s) {
    highlightRow(s);
    return true;
}

bool txtDurlReqNo_KeyPress_Core(frmDurl& s, qint16& keyAscii) {
    // With no request listed the key passes through unfiltered and nothing is searched.
    if (!hasRequestRow(s)) return true;
    forms::HourglassPointer hourglass;
    if (!digitsOnly(keyAscii)) return true;
    keyAscii = 0;
    // Kept so that a number that is not in the list leaves the selection where it was.
    const int remembered = s.grddurlsel->Row();
    const QString typed = s.txtDurlReqNo->text().trimmed();
    int found = -1;
    // Searches from the top and stops at the first match. The numbers are compared as text, so
    // "0123" does not find "123".
    for (int r = 1; r < s.grddurlsel->Rows() && found < 0; ++r)
        if (s.grddurlsel->TextMatrix(r, kColRequestNumber).trimmed() == typed) found = r;
    if (found > 0) {
        bringToTop(s, found);
        const int producer = ProducerColumn(gstrDisplaySeq);
        if (producer >= 0) s.txtReqOffice->setText(s.grddurlsel->TextMatrix(found, producer));
        s.cmdOK->setFocus();
    } else {
        notFound(QStringLiteral("Durl Request No"), s.txtDurlReqNo->text());
        if (remembered >= 1 && remembered < s.grddurlsel->Rows()) s.grddurlsel->setRow(remembered);
    }
    highlightRow(s);
    return true;
}

bool txtReqOffice_KeyPress_Core(frmDurl& s, qint16& keyAscii) {
    if (!digitsOnly(keyAscii)) return true;
    keyAscii = 0;
    const int producer = ProducerColumn(gstrDisplaySeq);
    if (producer < 0 || !hasRequestRow(s)) return true;
    forms::HourglassPointer hourglass;
    // The search begins at the current row and runs to the end without wrapping round: with row 4
    // current, a match in row 2 is not reached. A current row of 0, the header, is raised to 1.
    const int start = std::max(1, s.grddurlsel->Row());
    const QString typed = s.txtReqOffice->text().trimmed();
    int found = -1;
    for (int r = start; r < s.grddurlsel->Rows() && found < 0; ++r)
        if (s.grddurlsel->TextMatrix(r, producer).trimmed() == typed) found = r;
    if (found > 0) {
        bringToTop(s, found);
        s.txtDurlReqNo->setText(s.grddurlsel->TextMatrix(found, kColRequestNumber));
        s.cmdOK->setFocus();
    } else {
        notFound(QStringLiteral("Requesting Office Code"), s.txtReqOffice->text());
        s.grddurlsel->setRow(start);
    }
    highlightRow(s);
    return true;
}

// Asks the database for the current row's policy in the mode held by gstrAppMode; at least one
// returned row means true. A failed read and a missing policy both give false, so OK puts the same
// question to the user for either.
bool EndorseReq_Core(frmDurl& s) {
    forms::HourglassPointer hourglass;
    QVector<QStringList> rows;
    return ReadCommandRows(QStringLiteral("Execute cl_cr_select_policy ") + SqlText(gstrPolicyIssOffCd) +
                               QStringLiteral(", ") + SqlText(s.GetPolicyNo().trimmed()) + QStringLiteral(", ") +
                               SqlText(gstrAppMode.trimmed()) + QStringLiteral(", ") +
                               SqlText(gstrEnsureUserID.trimmed()),
                           &rows) &&
           !rows.isEmpty();
}

// Reads the current row in the column where the sequence puts the policy number. The text is not
// trimmed here, and an unknown sequence gives an empty string.
QString GetPolicyNo_Core(const frmDurl& s) {
    const int col = PolicyColumn(gstrDisplaySeq);
    return col < 0 ? QString() : s.grddurlsel->TextMatrix(s.grddurlsel->Row(), col);
}

// Reads the major and minor line of gstrRefNo. Both members are cleared first and set only when
// both codes are there, so a false result leaves neither filled. Each failure shows FrmShow again,
// because OK hid it before the call and a hidden FrmShow means the producer stage.
bool SetMajorMinorCodes_Core(frmDurl& s) {
    s.strMajorLine.clear();
    s.strMinorLine.clear();
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("Execute cl_cr_Select_Mjl ") + SqlText(gstrRefNo), &rows)) {
        forms::setMousePointer(0);
        forms::MsgBox(GetMessageText(kMsgLinesNotRead), forms::vbCritical, gstrAppTitle);
        s.FrmShow->show();
        return false;
    }
    // value() on an empty result yields blanks, so a result without rows and a row with a blank
    // major code end in the same message.
    const QString major = rows.value(0).value(0).trimmed(), minor = rows.value(0).value(1).trimmed();
    if (major.isEmpty() || minor.isEmpty()) {
        forms::MsgBox(withWip(GetMessageText(major.isEmpty() ? kMsgNoMajorLine : kMsgNoMinorLine)), forms::vbCritical,
                      gstrAppTitle);
        s.FrmShow->show();
        return false;
    }
    s.strMajorLine = major;
    s.strMinorLine = minor;
    return true;
}

// An empty string is the failure signal; by then the message has been shown and FrmShow is back,
// so the caller just returns. gstrWipIterNo has to be set before the call and goes out padded to
// two characters, "1" with one blank behind it.
QString GetDurlPolInceptDate_Core(frmDurl& s) {
    QVector<QStringList> rows;
    const QString call = QStringLiteral("Execute cl_cr_Select_InceptDate ") + SqlText(gstrRefGroupCd) +
                         QStringLiteral(", ") + SqlText(gstrRefNo.leftJustified(10, u' ', true)) +
                         QStringLiteral(", ") + SqlText(gstrWipIterNo.leftJustified(2, u' ', true));
    if (!ReadCommandRows(call, &rows)) {
        forms::MsgBox(GetMessageText(kMsgDateNotRead), forms::vbCritical, gstrAppTitle);
        s.FrmShow->show();
        return {};
    }
    const QString date = FormatServerDate(rows.value(0).value(0).trimmed());
    if (date.isEmpty()) {
        forms::MsgBox(withWip(GetMessageText(kMsgNoInceptionDate)), forms::vbCritical, gstrAppTitle);
        s.FrmShow->show();
    }
    return date;
}

// Puts the request's own producer into lblOrgPrdNM and the mapped one into lblOrgPrdCD, then loads
// the mapped record. False means that there is no mapping row or that the record did not load. A
// failed mapping read or a blank mapped code gives true without a load; OK has cleared
// gProducerMain before the call, finds no code in it and stays off.
bool get_producer_Core(frmDurl& s) {
    s.lblOrgPrdCD->clear();
    s.lblOrgPrdNM->clear();
    QVector<QStringList> rows;
    const QString key = SqlText(gstrRefNo.trimmed()) + QStringLiteral(", ") + SqlText(gstrRefGroupCd.trimmed());
    if (ReadCommandRows(QStringLiteral("Execute cl_cr_Select_LocProd ") + key, &rows) && !rows.isEmpty()) {
        s.lblOrgPrdNM->setText(rows.first().value(0).trimmed());
    } else {
        // A missing request producer is only reported; the mapping is looked up all the same.
        forms::MsgBox(GetMessageText(kMsgNoDurlProducer) + QStringLiteral("\r\n") +
                          GetMessageText(kMsgEnterKoruProducer),
                      forms::vbExclamation, TranslateLabel(QStringLiteral("Durl-Request Selection")));
    }
    rows.clear();
    if (!ReadCommandRows(QStringLiteral("Execute cl_cr_select_koruprod ") + key, &rows)) return true;
    if (rows.isEmpty()) return false;
    s.lblOrgPrdCD->setText(rows.first().value(0).trimmed());
    if (s.lblOrgPrdCD->text().trimmed().isEmpty()) return true;
    // LoadProducerRecord takes no arguments, so the mode and the code are placed in globals and
    // the earlier record is cleared before the call.
    gstrProducerMode = QStringLiteral("M");
    gstrSelProducerCd = s.lblOrgPrdCD->text().trimmed();
    ClearProducerRecord(gProducerMain);
    return LoadProducerRecord();
}

bool check_durl_grid_Core(frmDurl& s) {
    s.grddurlsel->setRows(2);
    if (s.grddurlsel->TextMatrix(1, 0).trimmed().isEmpty()) return true;
    return forms::MsgBox(GetMessageText(kDurlMsgReplaceList), forms::vbYesNo | forms::vbQuestion, gstrAppTitle) ==
           forms::vbYes;
}

// One button serves two stages. In the list it takes the current request and moves on to the
// producer stage; in the producer stage it hands over to the product screen. An endorsement or
// renewal whose policy is found leaves for frmPolicySelect instead.
bool cmdOK_Click_Core(frmDurl& s) {
    const bool listStage = !s.FrmShow->isHidden();
    if (!s.cmdDetails->isEnabled() && !s.mbDetailsShown) {
        // Still loading: load again rather than take a row that is not there yet.
        s.setEnabled(false);
        s.Form_Load();
        return true;
    }
    // This also stops OK in the details, where FrmShow is still visible but isRequestRow is false.
    if (listStage && !isRequestRow(s, s.grddurlsel->Row())) return true;
    if (listStage && (gstrAppMode == u"ES" || gstrAppMode == u"RS")) {
        if (s.EndorseReq()) {
            gbResumeWip = false;
            gfrmNext.clear();
            gfrmNext.set(QStringLiteral("frmPolicySelect"));
            gbSelectPolicyMode = true;
            gstrWipSelectCd = QStringLiteral("  ");
            forms::Unload(&s);
            load_clntsrvr();
            DisableMainMenu();
            return true;
        }
        const bool endorsement = gstrAppMode == u"ES";
        // Any answer but Yes leaves the list as it was. After Yes a renewal goes on as new
        // business with mode "NS", while an endorsement keeps "ES".
        if (forms::MsgBox(GetMessageText(endorsement ? kMsgEndorsementWithoutPolicy : kMsgRenewalWithoutPolicy),
                          forms::vbYesNoCancel, gstrAppTitle) != forms::vbYes)
            return true;
        if (!endorsement) gstrAppMode = QStringLiteral("NS");
    }
    forms::HourglassPointer hourglass;
    if (!listStage) {
        // The request's lines, date and producer go with it to the product screen.
        gstrDurlMajorLineCd = s.strMajorLine;
        gstrDurlMinorLineCd = s.strMinorLine;
        gstrDurlEffectiveDt = s.strDURLInceptDate;
        gstrDurlProducerCd = s.lblOrgPrdNM->text().trimmed();
        gstrDurlWipProducerCd = s.txtprodcode->text().trimmed();
        // This screen is disabled while the product screen is open. If that screen cannot be made,
        // it is enabled again at once; otherwise watchProductScreen does so after the product
        // screen is destroyed.
        s.setEnabled(false);
        QWidget* product = LoadScreen(QStringLiteral("frmDurlprod"));
        if (!product) {
            s.setEnabled(true);
            return true;
        }
        watchProductScreen(s, product);
        product->show();
        return true;
    }
    // Hiding FrmShow enters the producer stage, so each early return below relies on the called
    // method having shown it again.
    s.FrmShow->hide();
    const int row = s.grddurlsel->Row();
    // Read afresh from the row, since the searches by number and by office move the current row
    // without writing gstrRefNo themselves.
    gstrRefNo = s.grddurlsel->TextMatrix(row, kColWip).leftJustified(10, u' ', true);
    gvDurlRequestNo = s.grddurlsel->TextMatrix(row, kColRequestNumber).trimmed();
    if (!s.SetMajorMinorCodes()) return true;
    gstrWipIterNo = QStringLiteral("1");
    s.strDURLInceptDate = s.GetDurlPolInceptDate();
    if (s.strDURLInceptDate.isEmpty()) return true;
    s.txtprodcode->clear();
    s.txtprdnm->clear();
    ClearProducerRecord(gProducerMain);
    // On false the boxes are emptied and OK is turned off; txtprodcode_KeyPress_Core turns it on
    // once a code that loads has been entered.
    if (!s.get_producer()) {
        s.cmdOK->setEnabled(false);
        s.txtprdnm->clear();
        s.txtprodcode->clear();
    } else {
        showProducerName(s);
        s.txtprodcode->setText(gProducerMain.ProducerCd);
        // A mapping without a producer record leaves the boxes empty: OK waits for one.
        s.cmdOK->setEnabled(!s.txtprodcode->text().trimmed().isEmpty());
    }
    s.frmProducer->show();
    s.txtprdnm->setFocus();
    s.grddurlsel->hide();
    s.txtDurlReqNo->setEnabled(false);
    s.txtReqOffice->setEnabled(false);
    s.MnuDURL->setEnabled(false);
    s.lblsel->setText(GetMessageText(kMsgProducerStage));
    return true;
}

bool cmdDetails_Click_Core(frmDurl& s) {
    if (!isRequestRow(s, s.grddurlsel->Row())) return true;
    forms::HourglassPointer hourglass;
    // Must be read before grid_durlDetails, which reduces the grid to its header.
    gstrRefNo = s.grddurlsel->TextMatrix(s.grddurlsel->Row(), kColWip).leftJustified(10, u' ', true);
    s.MnuDURL->setEnabled(false);
    s.FrmShow->setEnabled(false);
    s.cmdPrint->setEnabled(false);
    s.cmdOK->setEnabled(false);
    s.txtDurlReqNo->setEnabled(false);
    s.txtReqOffice->setEnabled(false);
    grid_durlDetails(s);
    load_durlDetails(s);
    // Set even when nothing was loaded, so Cancel reloads the list in that case too. From here on
    // isRequestRow refuses every row, which keeps OK and Print from taking a details row.
    s.mbDetailsShown = true;
    // Cancel is the way back to the list.
    s.cmdCancel->setEnabled(true);
    return true;
}

bool cmdPrint_Click_Core(frmDurl& s) {
    const int row = s.grddurlsel->Row();
    if (!isRequestRow(s, row)) return true;
    forms::HourglassPointer hourglass;
    // The print is of the current row's request, with the WIP it became.
    gstrRefNo = s.grddurlsel->TextMatrix(row, kColWip).leftJustified(10, u' ', true);
    const QString wip = gstrRefNo.trimmed();
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("Execute cl_cr_Select_Mjl ") + SqlText(gstrRefNo), &rows)) return true;
    // No row at all and a row with a blank major line get different messages. Both stop before the
    // insert, which takes the major code as its last argument.
    if (rows.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgPrintFailed) + u' ' + wip + u'.', forms::vbCritical, gstrAppTitle);
        return true;
    }
    const QString major = rows.first().value(0).trimmed();
    if (major.isEmpty()) {
        forms::MsgBox(GetMessageText(kMsgPrintNoMajorLine) + u' ' + wip + u'.', forms::vbCritical, gstrAppTitle);
        return true;
    }
    // A refusal is said by the command layer; the box says which WIP it was.
    if (!RunSaveStep(QStringLiteral("Execute cl_cr_Insert_TRPTCNTL ") + SqlText(gstrRefNo) + QStringLiteral(", ") +
                     SqlNumber(s.grddurlsel->TextMatrix(row, kColRequestNumber)) + QStringLiteral(", ") +
                     SqlNumber(s.grddurlsel->TextMatrix(row, kColEndorsement).trimmed()) + QStringLiteral(", ") +
                     SqlText(gstrEnsureUserID.trimmed()) + QStringLiteral(", ") + SqlText(major)))
        forms::MsgBox(GetMessageText(kMsgPrintFailed) + u' ' + wip + u'.', forms::vbCritical, gstrAppTitle);
    return true;
}

// Goes back one stage per click. From the details it reloads, because their rows replaced the
// requests. From the producer stage it only shows the grid again, whose rows were hidden but kept.
// From the list it closes the screen.
bool cmdCancel_Click_Core(frmDurl& s) {
    forms::HourglassPointer hourglass;
    if (s.mbDetailsShown) {
        s.setEnabled(false);
        s.Form_Load();
        return true;
    }
    if (s.FrmShow->isHidden()) {
        s.frmProducer->hide();
        s.grddurlsel->show();
        s.cmdOK->setEnabled(hasRequestRow(s));
        s.FrmShow->show();
        s.txtDurlReqNo->setEnabled(true);
        s.txtReqOffice->setEnabled(true);
        s.MnuDURL->setEnabled(true);
        s.lblsel->setText(GetMessageText(kMsgListStage));
        return true;
    }
    gvDurlRequestNo = QString();
    forms::Unload(&s);
    RefreshMainMenuRights();
    return true;
}

// The name box is not typed into: the pressed key becomes the search text, is then zeroed, and the
// producer search opens with it.
bool txtPrdNm_KeyPress_Core(frmDurl& s, qint16& keyAscii) {
    gbProducerPickMode = true;
    forms::HourglassPointer hourglass;
    // When SqlCancel returns false the key is left as it is and no search opens.
    if (!SqlCancel(giDBConn)) return true;
    gstrSearchKey = QString(QChar(keyAscii));
    keyAscii = 0;
    gstrProducerMode = QStringLiteral("M");
    BindGenericForms();
    if (QWidget* search = LoadScreen(gfrmProducerSearch, QStringLiteral("ProducerSearch"))) forms::ShowModal(search);
    DisableMainMenu();
    // The search is modal, so this runs after it has closed; the producer is taken from
    // gProducerMain, and a blank code there empties both boxes.
    s.txtprodcode->setText(gProducerMain.ProducerCd.trimmed());
    if (!s.txtprodcode->text().isEmpty()) {
        showProducerName(s);
        // A simulated Enter sends the code through the same path as a typed one, which loads the
        // record and turns OK on.
        qint16 enter = 13;
        s.txtprodcode_KeyPress(enter);
    } else {
        s.txtprdnm->clear();
        s.txtprodcode->clear();
    }
    return true;
}

// Digits only pass into the box; Enter loads the producer with the code found there. An empty box
// changes nothing, and a code that does not load is removed from the box.
bool txtprodcode_KeyPress_Core(frmDurl& s, qint16& keyAscii) {
    if (!digitsOnly(keyAscii)) return true;
    keyAscii = 0;
    const QString code = s.txtprodcode->text().trimmed();
    if (code.isEmpty()) return true;
    gstrSelProducerCd = code;
    gstrProducerMode = QStringLiteral("M");
    if (LoadProducerRecord()) {
        showProducerName(s);
        s.cmdOK->setEnabled(true);
    } else {
        s.txtprodcode->clear();
    }
    return true;
}

bool Opt_Show_click_Core(frmDurl& s, int index) {
    forms::HourglassPointer hourglass;
    static const char* const modes[] = {"", "NS", "ES", "RS"};
    // Index 2 gives "ES" and index 0 an empty mode; the clamp keeps the lookup inside the array.
    gstrAppMode = QString::fromLatin1(modes[std::clamp(index, 0, 3)]);
    // Which rows are kept depends on the checked radio button and not on index, so the button has
    // to be checked before this handler runs.
    s.get_Durl_grid_data();
    if (index == 0) {
        // For all kinds, Enter is simulated in the request number box, which finds the number
        // still standing there in the reloaded list.
        qint16 enter = 13;
        s.txtDurlReqNo_KeyPress(enter);
    } else if (hasRequestRow(s)) {
        s.grddurlsel->setRow(1);
        s.grdDurlsel_Click();
    } else {
        // Reached when the list holds no request of the chosen kind. After the message the screen
        // returns to all kinds: the first button is checked before the call because the reload
        // filters by it, and the recursion ends there since index 0 never takes this branch.
        s.grddurlsel->setRows(2);
        s.grddurlsel->setRow(1);
        static const char* const kinds[] = {"", "New bus.", "Endorsement", "Renewal"};
        forms::MsgBox(TranslateLabel(QString::fromLatin1(kinds[index])) + QStringLiteral("- ") +
                          GetMessageText(kMsgNoRequestOfKind),
                      forms::vbExclamation);
        forms::DoEvents();
        s.Opt_Show[0]->setChecked(true);
        s.Opt_Show_click(0);
    }
    // Tested after a possible return to all kinds, so the buttons follow the list that is finally
    // shown.
    s.cmdOK->setEnabled(hasRequestRow(s));
    s.cmdPrint->setEnabled(hasRequestRow(s));
    return true;
}

}  // namespace koru::durl_cr
