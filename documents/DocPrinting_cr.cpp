/*
 * Shows a user's documents with the printer of each and whether its printing is deferred, and
 * saves changes to those two settings. Loading the screen prepares the grid and the user list;
 * picking a user empties the grid and reads that user's rows from the server. An edit puts a mark
 * in the row's hidden last column, and OK sends the marked rows one at a time, clearing the mark
 * of each one accepted. The marks are therefore the record of what is still unsaved, and a row
 * that fails keeps the screen open.
 */
#include "documents/DocPrinting_cr.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/messages.h"
#include "common/text/translate.h"
#include "common/ui/formutil.h"
#include "documents/frmDocPrinting.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "platform/forms/runtime_error.h"

namespace koru::DocPrinting_cr {

namespace {

// The grid's widths are in characters: about 120 twips each.
constexpr int kTwipsPerCharacter = 120;
constexpr int kColumns = 5;

// Every cell of the only data row empty, marks included.
void clearGrid(forms::Grid* g) {
    // One blank row is left rather than none. Its mark must be empty too, or UpdateDeferedPrinting
    // would send a row that has no document number.
    g->setMaxRows(1);
    for (int c = 1; c <= kColumns; ++c) g->setTextMatrix(1, c, QString());
}

}  // namespace

QString DeferText(const QString& flag) {
    // Trimming and upper-casing come first, so " y" gives "Yes", "n" gives "No" and "p" comes back
    // as "P".
    const QString f = flag.trimmed().toUpper();
    if (f.isEmpty() || f == u"N") return QStringLiteral("No");
    if (f == u"Y") return QStringLiteral("Yes");
    return f;
}

bool Form_Load_Core(frmDocPrinting& s) {
    forms::setMousePointer(forms::vbHourglass);
    CenterForm(&s);
    try {
        TranslateFormLabels(&s, gstrRefGroupCd, gstrLanguageID, giDBConn);
    } catch (const RuntimeError&) {
        // No label file: the screen keeps its own captions.
    }
    s.setWindowTitle(TranslateLabel(QStringLiteral("Document Printing")));
    forms::Grid* g = s.sprDocPrinting;
    g->setMaxCols(kColumns);
    const char* headers[] = {"Document", "Printer Name", "Defer Printing", "Doc No."};
    for (int c = 1; c <= 4; ++c) g->setTextMatrix(0, c, TranslateLabel(QLatin1String(headers[c - 1])));
    // The first column gets 24 * 120 = 2880 twips. The two zero widths hide the document number
    // and the change mark, which the save still reads from the grid.
    const int widths[kColumns] = {24, 36, 12, 0, 0};
    for (int c = 1; c <= kColumns; ++c) g->setColWidth(c, widths[c - 1] * kTwipsPerCharacter);
    // Only the printer and the deferral are the user's to change.
    g->setCellLocked(-1, kColDocument, true);
    g->setCellType(-1, kColDefer, forms::Grid::CellTypeComboBox);
    g->setTypeComboBoxList(-1, kColDefer, QStringLiteral("Yes\tNo"));
    g->setTypeMaxEditLen(-1, kColPrinter, 100);
    clearGrid(g);

    QVector<QStringList> users;
    if (ReadCommandRows(QStringLiteral("exec koru_cr_select_user"), &users)) {
        for (const QStringList& row : users) {
            const QString user = row.value(0).trimmed();
            if (!user.isEmpty()) s.cmbUserID->addItem(user);
        }
    }
    // A blank gstrVireoMode starts the list on gstrEnsureUserID, any other value on the "ALL USER"
    // entry.
    QString prefix = gstrVireoMode.trimmed().isEmpty() ? gstrEnsureUserID : QStringLiteral("ALL USER");
    s.cmbUserID->setCurrentIndex(FindListIndexByPrefix(s.cmbUserID, prefix));
    forms::setMousePointer(forms::vbDefault);
    return true;
}

bool cmbUserId_Click_Core(frmDocPrinting& s) {
    clearGrid(s.sprDocPrinting);
    LoadGrid(s);
    return true;
}

// Returns false for a failed read and for an empty answer alike, leaving the grid untouched. That
// is why cmbUserId_Click_Core clears it first: the last user's rows would otherwise stay under the
// new name.
bool LoadGrid(frmDocPrinting& s) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("exec koru_ml_SelectDeferPrinting ") +
                             SQL_FormatValue(s.cmbUserID->currentText(), 1),
                         &rows) ||
        rows.isEmpty())
        return false;
    forms::Grid* g = s.sprDocPrinting;
    g->setMaxRows(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        g->setTextMatrix(r + 1, kColDocument, row.value(0).trimmed());
        g->setTextMatrix(r + 1, kColPrinter, row.value(1).trimmed());
        g->setTextMatrix(r + 1, kColDefer, DeferText(row.value(2)));
        g->setTextMatrix(r + 1, kColDocNo, row.value(3).trimmed());
        // A row just read starts unmarked, so it is not sent back unless it is edited.
        g->setTextMatrix(r + 1, kColChanged, QString());
    }
    return true;
}

bool sprDocPrinting_Change_Core(frmDocPrinting& s, int col, int row) {
    // The mark column is itself among the ignored ones, so setting a mark never counts as an edit.
    if (col != kColPrinter && col != kColDefer) return true;
    s.sprDocPrinting->setTextMatrix(row, kColChanged, QStringLiteral("C"));
    s.sprDocPrinting->SetActiveCell(col, row);
    return true;
}

bool UpdateDeferedPrinting(frmDocPrinting& s) {
    forms::setMousePointer(forms::vbHourglass);
    forms::Grid* g = s.sprDocPrinting;
    const QString user = s.cmbUserID->currentText().trimmed();
    bool saved = true;
    // A refused row does not end the loop: the rows after it are still tried, and one message at
    // the end covers all failures. A second OK then sends just the rows still marked.
    for (int r = 1; r <= g->MaxRows(); ++r) {
        if (g->TextMatrix(r, kColChanged).trimmed() != u"C") continue;
        // The deferral goes out as the grid's text, "Yes" or "No", not as the stored letter.
        const QString call = QStringLiteral("exec koru_ml_UpdateDeferPrinting ") + SQL_FormatValue(user, 1) +
                             QStringLiteral(", ") + SQL_FormatValue(g->TextMatrix(r, kColDocNo), 1) +
                             QStringLiteral(", ") + SQL_FormatValue(g->TextMatrix(r, kColPrinter), 1) +
                             QStringLiteral(", ") + SQL_FormatValue(g->TextMatrix(r, kColDefer), 1) +
                             QStringLiteral(", ") + SQL_FormatValue(gstrEnsureUserID, 1) + QStringLiteral(", 'KR'");
        if (SendCommandAccepted(call))
            g->setTextMatrix(r, kColChanged, QString());
        else
            saved = false;
    }
    forms::setMousePointer(forms::vbDefault);
    if (!saved) forms::MsgBox(GetMessageText(kMsgSettingsNotSaved), forms::vbOKOnly | forms::vbExclamation);
    return saved;
}

bool cmdOK_Click_Core(frmDocPrinting& s) {
    if (!UpdateDeferedPrinting(s)) return false;
    forms::Unload(&s);
    return true;
}

bool cmdCancel_Click_Core(frmDocPrinting& s) {
    forms::Unload(&s);
    return true;
}

}  // namespace koru::DocPrinting_cr
