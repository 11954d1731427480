/*
 * Reads a bank's certificates from a text file into a grid, checks them and hands the chosen ones
 * to the server under a process number. MSFlexGrid1 is the working store: the checks, the database
 * writes and the report read its cells, and a row is chosen when its cells carry a background
 * colour. Read or Load fills the grid, the user marks rows, and Import records the candidates
 * before handing over the marked ones. MSFlexGrid2 lists earlier processes for reloading into the
 * same grid. SetScreenState sets which controls are live; the longer handlers call a "_Lock" state
 * before the work and the plain state after it.
 */
#include "sections/marine/ImpBankCertif_cr.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/clienttaxid.h"
#include "common/services/clntsvr.h"
#include "common/services/codelists.h"
#include "common/services/numbering.h"
#include "common/services/polnorange.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/printer.h"
#include "platform/forms/runtime_error.h"
#include "sections/marine/bank_cert_file.h"
#include "sections/marine/frmImpBankCertif.h"

#include <QFile>
#include <QScopedValueRollback>

#include <exception>

namespace koru::ImpBankCertif_cr {

namespace {

// The description of the queue request.
constexpr qint32 kRequestDescription = 2543;

// Layout of one certificate column: padded is the width setCell gives to PadToWidth, and
// reloadFrom counts from 1 while the row lists count from 0.
struct ColumnSpec {
    const char* header;
    int twips;  // 0: the grid's own width
    int padded;
    int reloadFrom;  // column of cl_chl_TImpCert_prs, from 1
};
// An entry's position is its grid column, so the order must agree with the kCol constants. The
// first entry, for example, is 800 twips wide, is padded to 6 and takes column 3 of a reload,
// which is r.value(2).
constexpr ColumnSpec kCertColumnsSpec[kCertColumns] = {
    {"Registro", 800, 6, 3},          {"Póliza No.", 1000, 10, 9},   {"Certif. No.", 1000, 10, 10},
    {"WIP No.", 0, 10, 21},           {"Status", 2000, 50, 4},       {"RUT", 0, 9, 13},
    {"Nombre", 2500, 36, 14},         {"Cod. Moneda", 1200, 2, 18},  {"Mto. asegurado", 1500, 18, 19},
    {"Prima Bruta", 1400, 18, 20},    {"Calle", 2000, 30, 15},       {"Comuna", 1500, 15, 16},
    {"Ciudad", 1500, 15, 17},         {"Fecha", 1400, 10, 5},        {"WIP No. Real", 0, 10, 6},
    {"Importable", 0, 3, 22}};

struct ProcessColumnSpec {
    const char* header;
    int twips;  // 0: the grid's own width; -1 hidden
    int from;
};
// loadSelectedProcess reads these columns back by position, 0 to 4, so a change of order has to be
// made there too. The status is hidden but still needed, as its text fills the status box when the
// process is loaded.
constexpr ProcessColumnSpec kProcessColumns[] = {
    {"Proceso No.", 0, 3}, {"Fecha", 0, 9}, {"Status", -1, 4}, {"Archivo", 2900, 5}, {"Tipo", 3000, 6}};

const QString kHyphens = QString(152, u'-');
const QString kDirections = QStringLiteral("Selecciones los certificados a importar:");

QString u8(const char* text) { return QString::fromUtf8(text); }

QString cell(const forms::Grid* g, int row, int col) { return g->TextMatrix(row, col); }
QString trimmedCell(const forms::Grid* g, int row, int col) { return TrimBlanks(g->TextMatrix(row, col)); }

// A date from the server as the grids show it: its first 11 characters as "mm/dd/yyyy".
QString dateCell(const QString& text) {
    const QString t = TrimBlanks(text);
    return t.isEmpty() ? QString() : FormatDateMDY(t.left(11));
}

bool hasRecordNo(const forms::Grid* g, int row) { return !trimmedCell(g, row, kColRecord).isEmpty(); }
bool notImportable(const forms::Grid* g, int row) {
    return trimmedCell(g, row, kColImportable).toUpper() == kNotImportable;
}
// A data error is known only by the text in the status column, so writing another status over it
// also removes the error.
bool dataError(const forms::Grid* g, int row) { return cell(g, row, kColStatus).contains(kDataError); }

// Cells hold padded text, so comparisons elsewhere trim the cell first or look for a part of it.
void setCell(forms::Grid* g, int row, int col, const QString& text) {
    g->setTextMatrix(row, col, PadToWidth(text, qint16(kCertColumnsSpec[col].padded)));
}

// The header row and rows out of range are left alone. Leading blanks go first so that they do not
// use up the column's width.
void padRow(forms::Grid* g, int row) {
    if (row < 1 || row >= g->Rows()) return;
    for (int c = 0; c < kCertColumns; ++c) {
        QString t = LTrimBlanks(cell(g, row, c));
        if (c == kColDate) t = dateCell(t);
        setCell(g, row, c, t);
    }
}

// The colour is the only record of a row being chosen. All cells are coloured together because
// RowMarked wants the whole row coloured.
void markRow(forms::Grid* g, int row, bool mark) {
    for (int c = 0; c < g->Cols(); ++c) {
        if (mark) g->setCellBackColor(row, c, kMarkColour);
        else g->clearCellBackColor(row, c);
    }
}

// 0 is the first origin type, 1 the second and -1 none. Only type 1 takes its master policy from
// the list on the screen.
int originType(const frmImpBankCertif& s) { return s.cboOriginType->currentIndex(); }

// Row 0 is the header, which is also why the loops over certificates start at 1.
void emptyToHeader(forms::Grid* g) { g->setRows(1); }

void showMasterList(frmImpBankCertif& s) {
    const bool show = originType(s) == 1;
    s.cboMPNumbers->setVisible(show);
    s.lblPolicyNo->setVisible(show);
}

// Brings back the certificate view. Hiding MSFlexGrid2 is left to the caller, as the "Back" and
// "Load" states do.
void mainLayout(frmImpBankCertif& s) {
    s.fraInput->setVisible(true);
    s.MSFlexGrid2->setEnabled(true);
    s.cmdLoad->setEnabled(true);
    s.cmdBack->setEnabled(true);
    s.cmdLoad->setVisible(false);
    s.cmdBack->setVisible(false);
    s.MSFlexGrid1->setVisible(true);
    for (QPushButton* b : {s.cmdSelectFile, s.cmdRead, s.cmdSelectAll, s.cmdUnselectAll, s.cmdImport, s.cmdPrint,
                           s.cmdLog, s.cmdRefresh})
        b->setVisible(true);
}

void setDirections(frmImpBankCertif& s, const QString& text, bool bold) {
    s.lblDirections->setText(text);
    QFont f = s.lblDirections->font();
    f.setBold(bold);
    s.lblDirections->setFont(f);
    s.lblDirections->setVisible(true);
}

// Only a RuntimeError carries a number and a description; other exceptions show as error 0 with
// their own text.
void failureBox(const std::exception& e) {
    long number = 0;
    QString text = QString::fromStdString(e.what());
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e)) {
        number = r->number();
        text = r->description();
    }
    forms::MsgBox(QStringLiteral("Error %1 : %2").arg(number).arg(text), forms::vbExclamation);
}

void clearMasterChoice(frmImpBankCertif& s) { s.cboMPNumbers->setCurrentIndex(-1); }

void addCertificate(frmImpBankCertif& s, const BankCertificate& c) {
    forms::Grid* g = s.MSFlexGrid1;
    g->setRows(g->Rows() + 1);
    const int row = g->Rows() - 1;
    // The number, WIP and status columns start empty, and the columns after the city (date, real
    // WIP, importable) have no initialiser and so become empty strings too.
    const QString values[kCertColumns] = {QString::number(c.recordNo), c.masterPolicyNo, {}, {}, {}, c.rut, c.name,
                                          c.currencyCd, c.insuredAmount, c.grossPremium, c.street, c.comuna, c.city};
    for (int col = 0; col < kCertColumns; ++col) g->setTextMatrix(row, col, values[col]);
    // The check reads the grid and not the record, so the cells have to be written first. A
    // certificate that fails stays in the grid with the reason as its status.
    g->setTextMatrix(row, kColStatus, CheckCertificate(s, row));
    padRow(g, row);
}

void loadProcessRecords(frmImpBankCertif& s) {
    const QString process = TrimBlanks(s.txtProcessNo->text());
    if (process.isEmpty()) return;
    try {
        QVector<QStringList> rows;
        ReadCommandRows("exec cl_chl_TImpCert_prs " + SQL_FormatValue(process, 2), &rows);
        forms::Grid* g = s.MSFlexGrid1;
        for (const QStringList& r : rows) {
            // Rows are appended, so the caller must have emptied the grid; otherwise a process
            // would appear twice. A column absent from the answer gives an empty cell.
            g->setRows(g->Rows() + 1);
            const int row = g->Rows() - 1;
            for (int c = 0; c < kCertColumns; ++c) g->setTextMatrix(row, c, r.value(kCertColumnsSpec[c].reloadFrom - 1));
            padRow(g, row);
        }
    } catch (const std::exception& e) {
        failureBox(e);
    }
}

void chooseProcessRow(frmImpBankCertif& s) {
    forms::Grid* g = s.MSFlexGrid2;
    const int row = g->Row();
    if (row < 1 || row >= g->Rows()) return;
    // One process can be chosen at a time, so the earlier row loses its colour first. 0 means none
    // chosen yet, and the upper bound guards against a number left from a longer list.
    if (s.miChosenProcessRow > 0 && s.miChosenProcessRow < g->Rows()) markRow(g, s.miChosenProcessRow, false);
    markRow(g, row, true);
    s.miChosenProcessRow = row;
}

void loadSelectedProcess(frmImpBankCertif& s) {
    if (s.miChosenProcessRow <= 0) return;
    forms::HourglassPointer hourglass;
    // The lock state has to come before mbSuppress is set, because SetScreenState does nothing
    // while that flag is on. The flag then holds back the "PrepareToRead" that changing the file
    // name or origin type asks for, which would clear the process number and empty both grids
    // during this loop. For the same reason it is switched off before the "Load" state.
    SetScreenState(s, QStringLiteral("Load_Lock"));
    s.mbSuppress = true;
    try {
        forms::Grid* g = s.MSFlexGrid2;
        for (int row = 1; row < g->Rows(); ++row) {
            if (!RowMarked(g, row)) continue;
            s.txtProcessNo->setText(trimmedCell(g, row, 0));
            s.txtProcessDate->setText(trimmedCell(g, row, 1));
            s.txtProcessStatus->setText(trimmedCell(g, row, 2));
            s.txtFileName->setText(trimmedCell(g, row, 3));
            const int origin = s.cboOriginType->findText(trimmedCell(g, row, 4));
            // An origin text not in the list leaves the present choice as it is.
            if (origin >= 0) s.cboOriginType->setCurrentIndex(origin);
            break;
        }
        loadProcessRecords(s);
    } catch (const std::exception& e) {
        failureBox(e);
    }
    s.mbSuppress = false;
    SetScreenState(s, QStringLiteral("Load"));
    // The origin type may have changed while the states were suppressed, so the master list's
    // visibility is set again here.
    showMasterList(s);
}

// --- The import run ---------------------------------------------------------------------------

bool takeProcessNumber(frmImpBankCertif& s) {
    QVector<QStringList> rows;
    // Only the last 100 characters of the path are sent; for a long path that keeps the file name
    // and drops leading folders.
    if (!ReadAcceptedCommandRows("exec cl_chl_TImpCertProc_GetProcNo " +
                                     QStringList{SqlText(gstrPolicyIssOffCd), SqlText(gstrRefGroupCd),
                                                 SqlText(s.txtFileName->text().right(100)),
                                                 SqlText(s.cboOriginType->currentText()), SqlText(gstrSrcSysID),
                                                 SqlText(gstrEnsureUserID)}
                                         .join(u','),
                                 &rows))
        return false;
    // Indexes 2, 8 and 3 are the columns that kProcessColumns calls 3, 9 and 4, counting from 1.
    for (const QStringList& r : rows) {
        s.txtProcessNo->setText(TrimBlanks(r.value(2)));
        s.txtProcessDate->setText(dateCell(r.value(8)));
        s.txtProcessStatus->setText(TrimBlanks(r.value(3)));
    }
    // An accepted command that brings no number still counts as failure, since the records are
    // stored under that number.
    return !TrimBlanks(s.txtProcessNo->text()).isEmpty();
}

void setStatus(forms::Grid* g, int row, const QString& status) { setCell(g, row, kColStatus, status); }

bool recordCertificate(frmImpBankCertif& s, int row) {
    const forms::Grid* g = s.MSFlexGrid1;
    const auto t = [&](int col) { return SqlText(cell(g, row, col)); };
    // The values are positional and not in grid order: the status goes fourth and the importable
    // mark last. A column added to the grid does not get here by itself.
    const QStringList values{SqlText(gstrRefGroupCd), SqlNumber(s.txtProcessNo->text()), SqlNumber(cell(g, row, kColRecord)),
                             t(kColStatus),        t(kColRealWip),                 SqlText(QString()),
                             SqlText(gstrPolicyIssOffCd), t(kColPolicy),              QStringLiteral("0"),
                             SqlText(QString()),      QStringLiteral("0"),            t(kColRut),
                             t(kColName),          t(kColStreet),                  t(kColComuna),
                             t(kColCity),          t(kColCurrency),                t(kColInsured),
                             t(kColPremium),       t(kColImportable)};
    return SendCommandAccepted("exec cl_chl_TImpCert_pru " + values.join(u','));
}

// The arguments of koru_cr_timpcert_chl_handover_pru: where the certificate's hand-over stands.
QString handOverArgs(const frmImpBankCertif& s, int row, const QString& wip, const QString& status,
                     const QString& importable) {
    return QStringList{SqlNumber(s.txtProcessNo->text()), SqlNumber(cell(s.MSFlexGrid1, row, kColRecord)), SqlText(wip),
                       SqlText(status), SqlText(importable)}
        .join(u',');
}

struct MasterKey {
    QString renewal, effectiveDate;
    qint32 endorsement = 0;
};

MasterKey masterKey(const QString& master) {
    QVector<QStringList> rows;
    ReadCommandRows("exec cl_chl_tpolicy_impcert_prs" +
                        QStringList{SqlText(gstrPolicyIssOffCd), SqlText(gstrRefGroupCd), SqlText(master), QStringLiteral("0")}
                            .join(u','),
                    &rows);
    // Without a row the key keeps its defaults, and the blank effective date is what handOverRow
    // takes as "no such master". With several rows the last one counts.
    MasterKey key;
    for (const QStringList& r : rows) {
        key.renewal = r.value(0);
        key.effectiveDate = r.value(1);
        key.endorsement = ValInt32(r.value(2));
    }
    return key;
}

// Says which step failed, because handOverRow gives each failure its own status. A failed commit
// counts as RequestNotPosted.
enum class HandOver { Done, WipNotRecorded, RequestNotPosted };

// The WIP number recorded and the request posted: both, or neither.
HandOver handOver(frmImpBankCertif& s, int row, const QString& wip, const QString& master, const MasterKey& key) {
    // The steps run in order and the first failure returns without a commit, so a recorded WIP
    // number does not stay behind without its request.
    SaveTransaction unit;
    if (!unit.begun() || !SendCommandAccepted("exec koru_cr_timpcert_chl_handover_pru " +
                                              handOverArgs(s, row, wip, kInProcess, kNotImportable)))
        return HandOver::WipNotRecorded;
    // The request carries the master's effective date; the policy in work's stays as it was.
    const QScopedValueRollback<QString> effective(gstrTransEffDt, TrimBlanks(key.effectiveDate));
    QString instance = QStringLiteral("1"), type = QStringLiteral("NS");
    if (!InsertClientServerRequest(wip, QStringLiteral("1"), QStringLiteral("M"), instance, QStringLiteral("N"),
                                   QStringLiteral(" "), gstrEnsureUserID, QString(), QStringLiteral("A"), type, master,
                                   0, key.endorsement, key.renewal, QStringLiteral("17"), QString(),
                                   GetMessageText(kRequestDescription)) ||
        !unit.commit())
        return HandOver::RequestNotPosted;
    return HandOver::Done;
}

void handOverRow(frmImpBankCertif& s, int row) {
    forms::Grid* g = s.MSFlexGrid1;
    // The master's key is looked up before a WIP number is generated, so a certificate without a
    // valid master uses none.
    const QString master = trimmedCell(g, row, kColPolicy);
    const MasterKey key = masterKey(master);
    if (TrimBlanks(key.effectiveDate).isEmpty()) {
        // Unmarked once its status is recorded; a refused write leaves it to be tried again.
        setStatus(g, row, kNoMasterKey);
        if (SendCommandAccepted("exec koru_cr_timpcert_chl_handover_pru " +
                                handOverArgs(s, row, QString(), kNoMasterKey, cell(g, row, kColImportable))))
            markRow(g, row, false);
        return;
    }
    // The number is taken before the transaction opens. An empty one counts as WipNotRecorded and
    // handOver is not called at all.
    const QString wip = TrimBlanks(GenerateNumber(QStringLiteral("WIP")));
    setCell(g, row, kColRealWip, wip);
    const HandOver done = wip.isEmpty() ? HandOver::WipNotRecorded : handOver(s, row, wip, master, key);
    if (done == HandOver::Done) {
        // The grid now repeats what handOver has just committed. The not-importable mark makes a
        // later Import pass over this row, so it is not handed over twice.
        setStatus(g, row, kInProcess);
        setCell(g, row, kColImportable, kNotImportable);
        markRow(g, row, false);
        return;
    }
    // The number was not kept on the server, so it leaves the grid as well. The row stays marked
    // in both failure cases, and the next Import tries it again.
    setCell(g, row, kColRealWip, QString());
    if (done == HandOver::WipNotRecorded) {
        setStatus(g, row, kWipNotRecorded);
    } else {
        setStatus(g, row, kWipNotCreated);
        // Emptied so that the row counts as importable on the next run.
        setCell(g, row, kColImportable, QString());
    }
    // The failure is stored with a blank WIP number by a separate command, after the hand-over's
    // transaction has ended. If that is refused too, the grid shows the preparation as failed.
    if (!SendCommandAccepted("exec koru_cr_timpcert_chl_handover_pru " +
                             handOverArgs(s, row, QString(), TrimBlanks(cell(g, row, kColStatus)),
                                          cell(g, row, kColImportable))))
        setStatus(g, row, kPrepareFailed);
}

// Works in two passes: the first stores the candidates, marked or not, and the second hands over
// the marked ones, whose records must exist by then. Take three new rows, the first marked, the
// second unmarked and the third with a data error: all three are recorded, the third as not
// importable, and only the first is handed over.
void importRun(frmImpBankCertif& s) {
    // A process that already has its number keeps it, so pressing Import again continues the same
    // process.
    if (TrimBlanks(s.txtProcessNo->text()).isEmpty() && !takeProcessNumber(s)) {
        forms::MsgBox(QStringLiteral("Error creando No. de proceso, Intente otra vez."), forms::vbExclamation);
        return;
    }
    forms::Grid* g = s.MSFlexGrid1;
    for (int row = 1; row < g->Rows(); ++row) {
        if (!hasRecordNo(g, row) || notImportable(g, row)) continue;
        // The click and Select All handlers mark no row with a data error, so this status does not
        // overwrite one. Setting the importable mark before the record is written stores it with
        // the row.
        if (RowMarked(g, row)) setStatus(g, row, kPreparing);
        if (dataError(g, row)) setCell(g, row, kColImportable, kNotImportable);
        if (!recordCertificate(s, row)) {
            setStatus(g, row, kPrepareFailed);
            // Without its mark the row is passed over by the second loop, which would otherwise
            // hand over a certificate that has no record.
            markRow(g, row, false);
        }
    }
    for (int row = 1; row < g->Rows(); ++row)
        if (hasRecordNo(g, row) && RowMarked(g, row)) handOverRow(s, row);
}

}  // namespace

// --- State and rows ---------------------------------------------------------------------------

bool RowMarked(const forms::Grid* grid, int row) {
    if (row < 1 || row >= grid->Rows()) return false;
    for (int c = 0; c < grid->Cols(); ++c) {
        // Both -1 and 0 count as no colour, so black, which is 0, could not serve as a mark. One
        // uncoloured cell is enough to make the row unmarked.
        const qint32 colour = grid->CellBackColor(row, c);
        if (colour == -1 || colour == 0) return false;
    }
    return grid->Cols() > 0;
}

void MarkGridRow(forms::Grid* grid, std::optional<bool> mark) {
    const int row = grid->Row(), col = grid->Col();
    if (row < 1 || row >= grid->Rows()) return;
    // Without a given mark the row is toggled by the colour of the current cell. One cell is
    // enough to decide, since markRow colours a row as a whole.
    const qint32 colour = grid->CellBackColor(row, col);
    const bool on = mark.value_or(colour == -1 || colour == 0);
    markRow(grid, row, on);
    grid->setCol(col);
}

// Returns the first fault found, or an empty text when there is none, so a certificate with
// several faults shows them one at a time. The client lookup by RUT comes after the policy checks
// and is skipped when those fail.
QString CheckCertificate(const frmImpBankCertif& s, int row) {
    const forms::Grid* g = s.MSFlexGrid1;
    const QString master = trimmedCell(g, row, kColPolicy);
    if (master.isEmpty()) return u8("Error de Datos: Poliza No. faltante");
    bool listed = false;
    // The master must be in the list filled at load. If that list is empty, a certificate that
    // names a policy gets the "no existe" message.
    for (int i = 0; i < s.cboMPNumbers->count() && !listed; ++i) listed = TrimBlanks(s.cboMPNumbers->itemText(i)) == master;
    if (!listed) return u8("Error de Datos: Poliza No. no existe");
    const QString rut = trimmedCell(g, row, kColRut);
    if (rut.isEmpty()) return u8("Error de Datos: RUT faltante");
    if (TrimBlanks(GetClientNoByRUT(rut)).isEmpty()) return u8("Error de Datos: RUT de cliente no existe");
    if (trimmedCell(g, row, kColName).isEmpty()) return u8("Error de Datos: Nombre faltante");
    const QString currency = trimmedCell(g, row, kColCurrency);
    if (currency.isEmpty()) return u8("Error de Datos: Cod. Moneda faltante");
    // Compared as a number, so padding or a leading zero makes no difference: "01" passes as "1"
    // does.
    if (ValText(currency) != 1) return u8("Error de Datos: Moneda no registrada");
    if (trimmedCell(g, row, kColPremium) == u".") return u8("Error de Datos: Prima Bruta faltante");
    return QString();
}

QStringList ReportLines(const frmImpBankCertif& s) {
    QStringList lines{kHyphens,
                      u8("Reporte de Importación de Certificados para el Proceso No.:  ") + s.txtProcessNo->text() +
                          QStringLiteral("    de fecha: ") + s.txtProcessDate->text(),
                      QStringLiteral("Tipo de Origen: ") + s.cboOriginType->currentText() +
                          QStringLiteral("     Archivo: ") + s.txtFileName->text(),
                      kHyphens,
                      QString(),
                      u8("Registro |Poliza No. |Certif. No. |WIP  |Status     |RUT   |Nombre      |Cod. Moneda "
                         "|Monto Asegurado |Prima Bruta"),
                      kHyphens,
                      u8("Calle     |Comuna     |Ciudad     |Fecha"),
                      kHyphens};
    const forms::Grid* g = s.MSFlexGrid1;
    for (int row = 1; row < g->Rows(); ++row) {
        // Each certificate takes two lines. A blank and four characters of the record number fill
        // five positions, and the second line starts with five blanks, so the columns of both
        // begin at the same place. The status is cut to 34 characters to shorten the first line.
        QString first = u' ' + cell(g, row, kColRecord).left(4);
        for (int c = kColPolicy; c <= kColPremium; ++c)
            first += u' ' + (c == kColStatus ? cell(g, row, c).left(34) : cell(g, row, c));
        QString second(5, u' ');
        for (int c = kColStreet; c <= kColDate; ++c) second += u' ' + cell(g, row, c);
        lines << first << second;
    }
    return lines;
}

void SetScreenState(frmImpBankCertif& s, const QString& state) {
    // Under mbSuppress the request is dropped and not kept for later, so the code that sets the
    // flag must ask for the right state itself once it is off. A state name not listed below
    // changes nothing.
    if (s.mbSuppress) return;
    const auto enable = [](std::initializer_list<QWidget*> controls, bool on) {
        for (QWidget* c : controls) c->setEnabled(on);
    };
    if (state == u"PrepareToRead") {
        // Clearing the process number here makes the next Import ask for a new one. A new file,
        // origin type or master policy therefore starts a new process.
        s.txtProcessNo->clear();
        s.txtProcessDate->clear();
        s.txtProcessStatus->clear();
        enable({s.cmdRead, s.cmdPrint, s.cmdLog, s.fraInput, s.MSFlexGrid1}, true);
        enable({s.cmdSelectAll, s.cmdUnselectAll, s.cmdImport}, false);
        emptyToHeader(s.MSFlexGrid1);
        emptyToHeader(s.MSFlexGrid2);
        s.lblDirections->setVisible(false);
        showMasterList(s);
    } else if (state == u"Read_Lock") {
        enable({s.fraInput, s.cmdRead, s.MSFlexGrid1}, false);
    } else if (state == u"Read") {
        enable({s.fraInput, s.cmdSelectAll, s.cmdUnselectAll, s.cmdImport, s.cmdPrint, s.cmdLog, s.cmdRefresh,
                s.MSFlexGrid1},
               true);
        // Reading appends to the grid, so Read stays off until "PrepareToRead" has emptied it; a
        // second press would list the certificates twice.
        s.cmdRead->setEnabled(false);
        setDirections(s, kDirections, false);
    } else if (state == u"Import_Lock") {
        enable({s.fraInput, s.cmdSelectAll, s.cmdUnselectAll, s.cmdImport, s.cmdPrint, s.cmdLog, s.cmdRefresh,
                s.MSFlexGrid1},
               false);
    } else if (state == u"Import") {
        enable({s.fraInput, s.cmdSelectAll, s.cmdUnselectAll, s.cmdImport, s.cmdPrint, s.cmdLog, s.cmdRefresh,
                s.MSFlexGrid1},
               true);
        setDirections(s, u8("Reporte de importación de certificados"), true);
    } else if (state == u"Log_Lock") {
        // The process list is emptied first because the Log handler appends to it.
        emptyToHeader(s.MSFlexGrid2);
        enable({s.cmdLoad, s.cmdBack}, false);
        // Kept for "Back", which shows the earlier directions again.
        s.mstrSavedDirections = s.lblDirections->text();
        setDirections(s, QStringLiteral("Seleccione el Proceso a revisar"), false);
        s.fraInput->setVisible(false);
        s.MSFlexGrid1->setVisible(false);
        s.MSFlexGrid2->setVisible(true);
        for (QPushButton* b : {s.cmdSelectFile, s.cmdRead, s.cmdSelectAll, s.cmdUnselectAll, s.cmdImport, s.cmdPrint,
                               s.cmdLog, s.cmdRefresh})
            b->setVisible(false);
        s.cmdLoad->setVisible(true);
        s.cmdBack->setVisible(true);
    } else if (state == u"Log") {
        enable({s.cmdLoad, s.cmdBack}, true);
    } else if (state == u"Back") {
        s.lblDirections->setText(s.mstrSavedDirections);
        s.MSFlexGrid2->setVisible(false);
        // This restores what is visible but leaves the selection and import buttons enabled or
        // disabled as they were before the log was opened.
        mainLayout(s);
        showMasterList(s);
    } else if (state == u"Load_Lock") {
        emptyToHeader(s.MSFlexGrid1);
        enable({s.MSFlexGrid2, s.cmdLoad, s.cmdBack}, false);
        s.txtProcessNo->clear();
        s.txtProcessDate->clear();
        s.txtProcessStatus->clear();
    } else if (state == u"Load") {
        // The grid now holds a stored process, and reading a file on top would mix its
        // certificates with those.
        s.cmdRead->setEnabled(false);
        enable({s.cmdSelectAll, s.cmdUnselectAll, s.cmdImport, s.cmdPrint}, true);
        s.MSFlexGrid2->setVisible(false);
        setDirections(s, kDirections, false);
        mainLayout(s);
    }
}

// --- Events -----------------------------------------------------------------------------------

bool frmImpBankCertif_Form_Load_Core(frmImpBankCertif& s) {
    forms::Grid* certs = s.MSFlexGrid1;
    certs->setGridStyle(forms::Grid::FlexGrid);
    certs->setCols(kCertColumns);
    certs->setFixedRows(1);
    certs->setFixedCols(0);
    certs->setRows(1);
    // Cells keep their padded widths: the blanks are cut by the column, not shown as "...".
    certs->setTextElideMode(Qt::ElideNone);
    for (int c = 0; c < kCertColumns; ++c) {
        certs->setTextMatrix(0, c, u8(kCertColumnsSpec[c].header));
        if (kCertColumnsSpec[c].twips > 0) certs->setColWidth(c, kCertColumnsSpec[c].twips);
    }
    forms::Grid* processes = s.MSFlexGrid2;
    processes->setGridStyle(forms::Grid::FlexGrid);
    processes->setCols(int(std::size(kProcessColumns)));
    processes->setFixedRows(1);
    processes->setFixedCols(0);
    processes->setRows(1);
    for (int c = 0; c < int(std::size(kProcessColumns)); ++c) {
        processes->setTextMatrix(0, c, u8(kProcessColumns[c].header));
        // 0 keeps the grid's own width, while -1 becomes a width of 0 and so hides the column.
        if (kProcessColumns[c].twips != 0) processes->setColWidth(c, std::max(0, kProcessColumns[c].twips));
    }
    processes->setVisible(false);
    s.cmdLoad->setVisible(false);
    s.cmdBack->setVisible(false);

    // Filling the controls raises their change events; the flag keeps those from switching states
    // before everything is in place.
    s.mbSuppress = true;
    try {
        s.txtFileName->clear();
        s.cboOriginType->clear();
        s.cboOriginType->addItems({kOriginTypeA, kOriginTypeB});
        // The master list is of every product; the policy in work keeps its product.
        const QScopedValueRollback<QString> anyProduct(gstrProductCd, QString());
        if (!FillMasterPolicyCombo(s.cboMPNumbers))
            forms::MsgBox(u8("No hay Master Póliza disponible"), forms::vbInformation, u8("Master Póliza"));
        s.cboMPNumbers->setCurrentIndex(-1);
    } catch (const std::exception&) {
    }
    s.mbSuppress = false;
    // The combo already stands at its first item after addItems, and setting index 0 again would
    // raise nothing. Going through -1 makes it a real change, now that the flag is off.
    s.cboOriginType->setCurrentIndex(-1);
    s.cboOriginType->setCurrentIndex(0);
    return true;
}

bool frmImpBankCertif_txtFileName_Change_Core(frmImpBankCertif& s) {
    // Certificates read under another file name no longer apply, so the master choice goes and the
    // state below empties the grid.
    clearMasterChoice(s);
    SetScreenState(s, QStringLiteral("PrepareToRead"));
    return true;
}

bool frmImpBankCertif_cmdSelectFile_Click_Core(frmImpBankCertif& s) {
    try {
        const QString picked = forms::OpenFileBox(
            QString(), s.txtFileName->text(),
            QStringLiteral("Text (*.txt);;All files (*.*);;Pictures (*.bmp *.ico)"));
        // Cancelling the file box keeps the present file and its certificates.
        if (picked.isEmpty()) return true;
        s.txtFileName->setText(picked);
        clearMasterChoice(s);
        // Asked for here as well, since picking the same file again leaves the text as it was and
        // may raise no change event.
        SetScreenState(s, QStringLiteral("PrepareToRead"));
    } catch (const std::exception&) {
    }
    return true;
}

bool frmImpBankCertif_cboOriginType_Click_Core(frmImpBankCertif& s) {
    clearMasterChoice(s);
    SetScreenState(s, QStringLiteral("PrepareToRead"));
    return true;
}

bool frmImpBankCertif_cboMPNumbers_Click_Core(frmImpBankCertif& s) {
    // The master choice itself is not cleared here, unlike in the two handlers above, as that
    // would undo the user's selection.
    SetScreenState(s, QStringLiteral("PrepareToRead"));
    return true;
}

bool frmImpBankCertif_MSFlexGrid1_Click_Core(frmImpBankCertif& s) {
    forms::Grid* g = s.MSFlexGrid1;
    const int row = g->Row();
    // An enabled Select All button stands for "marking is allowed", as after a read, a load or an
    // import.
    if (!s.cmdSelectAll->isEnabled() || row < 1 || row >= g->Rows() || !hasRecordNo(g, row)) return true;
    // A certificate that cannot be imported is unmarked and not toggled, so clicking it again
    // cannot choose it.
    if (dataError(g, row) || notImportable(g, row)) MarkGridRow(g, false);
    else MarkGridRow(g);
    return true;
}

bool frmImpBankCertif_MSFlexGrid2_Click_Core(frmImpBankCertif& s) {
    chooseProcessRow(s);
    return true;
}

bool frmImpBankCertif_MSFlexGrid2_DblClick_Core(frmImpBankCertif& s) {
    const int row = s.MSFlexGrid2->Row();
    if (row < 1 || row >= s.MSFlexGrid2->Rows()) return true;
    chooseProcessRow(s);
    loadSelectedProcess(s);
    return true;
}

bool frmImpBankCertif_MSFlexGrid2_KeyPress_Core(frmImpBankCertif& s, qint16& keyAscii) {
    // Enter does the same as a double-click on the current row; other keys pass through untouched.
    if (keyAscii != 13) return true;
    return frmImpBankCertif_MSFlexGrid2_DblClick_Core(s);
}

bool frmImpBankCertif_cmdRead_Click_Core(frmImpBankCertif& s) {
    if (TrimBlanks(s.txtFileName->text()).isEmpty()) {
        forms::MsgBox(QStringLiteral("Nombre de archivo es requerido"));
        s.txtFileName->setFocus();
        return false;
    }
    // Only the second origin type needs a master policy chosen before the read.
    if (originType(s) == 1 && s.cboMPNumbers->currentIndex() < 0) {
        forms::MsgBox(u8("Número de Póliza es requerido."));
        s.cboMPNumbers->setFocus();
        return false;
    }
    forms::HourglassPointer hourglass;
    SetScreenState(s, QStringLiteral("Read_Lock"));
    try {
        QFile file(TrimBlanks(s.txtFileName->text()));
        if (!file.open(QIODevice::ReadOnly)) throw RuntimeError(53, QStringLiteral("File not found"));
        // The whole file is parsed before the first row is added, so a parsing error leaves no
        // partial list. If a later row fails, for example in the client lookup, the state set in
        // the catch block removes the rows already added.
        const QVector<BankCertificate> certificates = ReadBankCertificates(
            BankFileLines(DecodeBankFileText(file.readAll())), originType(s), s.cboMPNumbers->currentText());
        for (const BankCertificate& c : certificates) addCertificate(s, c);
    } catch (const std::exception& e) {
        failureBox(e);
        SetScreenState(s, QStringLiteral("PrepareToRead"));
        return true;
    }
    SetScreenState(s, QStringLiteral("Read"));
    return true;
}

bool frmImpBankCertif_cmdSelectAll_Click_Core(frmImpBankCertif& s) {
    forms::Grid* g = s.MSFlexGrid1;
    // Takes the same rows as a click would: those with a record number, no data error and still
    // importable.
    for (int row = 1; row < g->Rows(); ++row)
        if (hasRecordNo(g, row) && !dataError(g, row) && !notImportable(g, row)) markRow(g, row, true);
    return true;
}

bool frmImpBankCertif_cmdUnselectAll_Click_Core(frmImpBankCertif& s) {
    for (int row = 1; row < s.MSFlexGrid1->Rows(); ++row) markRow(s.MSFlexGrid1, row, false);
    return true;
}

bool frmImpBankCertif_cmdImport_Click_Core(frmImpBankCertif& s) {
    forms::HourglassPointer hourglass;
    SetScreenState(s, QStringLiteral("Import_Lock"));
    try {
        importRun(s);
    } catch (const std::exception& e) {
        failureBox(e);
    }
    // Runs after a failure too, so the controls come back. Rows finished before the error keep
    // their new status and can be told from the rest.
    SetScreenState(s, QStringLiteral("Import"));
    return true;
}

bool frmImpBankCertif_cmdPrint_Click_Core(frmImpBankCertif& s) {
    forms::HourglassPointer hourglass;
    s.cmdPrint->setEnabled(false);
    try {
        forms::Printer printer;
        printer.setLandscape(true);
        // A fixed-width font is needed because the report's columns line up only through the
        // padding of the cells.
        printer.setFont(QStringLiteral("Courier New"), 8);
        for (const QString& line : ReportLines(s)) printer.Print(line);
        QString why;
        // EndDoc reports a failure by its result, so it is turned into an exception here to reach
        // the same message box as the others.
        if (!printer.EndDoc(&why)) throw RuntimeError(482, why);
    } catch (const std::exception& e) {
        failureBox(e);
    }
    s.cmdPrint->setEnabled(true);
    return true;
}

bool frmImpBankCertif_cmdLog_Click_Core(frmImpBankCertif& s) {
    forms::HourglassPointer hourglass;
    SetScreenState(s, QStringLiteral("Log_Lock"));
    // The rows it referred to are gone, and Load must find nothing chosen until the user picks a
    // row.
    s.miChosenProcessRow = 0;
    try {
        QVector<QStringList> rows;
        ReadCommandRows(QStringLiteral("exec cl_chl_TImpCertProc_prs "), &rows);
        forms::Grid* g = s.MSFlexGrid2;
        for (const QStringList& r : rows) {
            g->setRows(g->Rows() + 1);
            const int row = g->Rows() - 1;
            for (int c = 0; c < int(std::size(kProcessColumns)); ++c) {
                const QString value = r.value(kProcessColumns[c].from - 1);
                g->setTextMatrix(row, c, c == 1 ? dateCell(value) : value);
            }
        }
    } catch (const std::exception& e) {
        failureBox(e);
    }
    SetScreenState(s, QStringLiteral("Log"));
    return true;
}

bool frmImpBankCertif_cmdLoad_Click_Core(frmImpBankCertif& s) {
    loadSelectedProcess(s);
    return true;
}

bool frmImpBankCertif_cmdRefresh_Click_Core(frmImpBankCertif& s) {
    // Certificates that were read but not yet imported have no process number and could not be
    // read back, so the grid is emptied only after this test.
    if (TrimBlanks(s.txtProcessNo->text()).isEmpty()) return true;
    forms::HourglassPointer hourglass;
    emptyToHeader(s.MSFlexGrid1);
    SetScreenState(s, QStringLiteral("Import_Lock"));
    loadProcessRecords(s);
    SetScreenState(s, QStringLiteral("Import"));
    return true;
}

bool frmImpBankCertif_cmdBack_Click_Core(frmImpBankCertif& s) {
    SetScreenState(s, QStringLiteral("Back"));
    return true;
}

bool frmImpBankCertif_cmdCancel_Click_Core(frmImpBankCertif& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::ImpBankCertif_cr
