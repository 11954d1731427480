/*
 * Holds the sheet as sparse maps of texts, bold rows and column settings, and drives its saving
 * and printing. Cell texts are stored as given and interpreted anew each time they are shown, so a
 * later change of number format takes effect at once. Application owns a single sheet; addWorkbook
 * must come before the save and print steps, which fetch it through activeSheet and hand it to
 * WriteWorkbookFile or PrintWorksheet. Two process-wide seams can replace the program and the
 * print dialog.
 */
#include "platform/spreadsheet/workbook.h"

#include "platform/forms/msgbox.h"
#include "platform/spreadsheet/cell_value.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>

namespace koru::spreadsheet {

namespace {

// Both seams stay set until replaced, so a test that sets one has to put an empty function back.
std::function<std::unique_ptr<Application>()> gApplicationSeam;
std::function<bool(QPrinter&)> gPrintDialogSeam;

// Shifts the keys above last down by the width of first..last, dropping those inside.
template <typename T>
void closeGap(QMap<int, T>& map, int first, int last) {
    // Built as a new map, so no moved key can land on one still to be visited. Dropping 2..3 moves
    // key 4 to 2.
    QMap<int, T> kept;
    const int width = last - first + 1;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key() < first) kept.insert(it.key(), it.value());
        else if (it.key() > last) kept.insert(it.key() - width, it.value());
    }
    map = kept;
}

}  // namespace

// --- Worksheet ------------------------------------------------------------------------------

void Worksheet::setValue(int row, int col, const QString& text) {
    if (row < 1 || col < 1) throw Error(QStringLiteral("no cell at row %1, column %2").arg(row).arg(col));
    // An empty text erases the cell. The row's own map may stay behind empty, which lastRow and
    // lastCol have to skip.
    if (text.isEmpty()) {
        auto it = cells_.find(row);
        if (it != cells_.end()) it->remove(col);
        return;
    }
    cells_[row][col] = text;
}

// QMap::value returns a default for a missing key and inserts nothing, so reading an unset cell
// gives an empty text and leaves the sheet's extent alone.
QString Worksheet::value(int row, int col) const { return cells_.value(row).value(col); }

int Worksheet::lastRow() const {
    for (auto it = cells_.cend(); it != cells_.cbegin();) {
        --it;
        if (!it->isEmpty()) return it.key();
    }
    return 0;
}

int Worksheet::lastCol() const {
    int last = 0;
    for (const auto& row : cells_)
        if (!row.isEmpty()) last = std::max(last, row.lastKey());
    return last;
}

void Worksheet::setRowBold(int row, bool bold) { boldRows_[row] = bold; }

// Base 26 with digits 1 to 26 and no zero: AB is 1 * 26 + 2 = 28. A character outside Latin-1
// turns into 0 and is refused with the rest.
int Worksheet::columnNumber(const QString& letters) {
    if (letters.isEmpty() || letters.size() > 3) return 0;
    int n = 0;
    for (const QChar c : letters) {
        const char l = c.toUpper().toLatin1();
        if (l < 'A' || l > 'Z') return 0;
        n = n * 26 + (l - 'A' + 1);
    }
    return n;
}

void Worksheet::columnRange(const QString& columns, int* first, int* last) const {
    static const QRegularExpression pattern(QStringLiteral(R"(^\$?([A-Za-z]{1,3}):\$?([A-Za-z]{1,3})$)"));
    const auto m = pattern.match(columns.trimmed());
    if (m.hasMatch()) {
        *first = columnNumber(m.captured(1));
        *last = columnNumber(m.captured(2));
        // C:A is taken as A:C.
        if (*first > *last) std::swap(*first, *last);
        if (*first >= 1) return;
    }
    throw Error(QStringLiteral("\"%1\" is no address of whole columns").arg(columns));
}

// Each column in the range gets an entry, which lastSetColumn then counts; its width and alignment
// stay as they were.
void Worksheet::setNumberFormat(const QString& columns, const QString& format) {
    int first = 0, last = 0;
    columnRange(columns, &first, &last);
    for (int c = first; c <= last; ++c) columns_[c].numberFormat = format;
}

// After B:C is deleted, the former D is B. A caller deleting several ranges must use the shifted
// letters or work from right to left.
void Worksheet::deleteColumns(const QString& columns) {
    int first = 0, last = 0;
    columnRange(columns, &first, &last);
    for (auto& row : cells_) closeGap(row, first, last);
    closeGap(columns_, first, last);
}

// Measures the shown text, so number formats have to be set first: 1234.5 under #,##0.00 shows
// 1,234.50, eight characters, and gets width 9.
void Worksheet::autoFitColumns() {
    QMap<int, int> widest;
    for (auto r = cells_.cbegin(); r != cells_.cend(); ++r)
        for (auto c = r->cbegin(); c != r->cend(); ++c)
            widest[c.key()] = std::max(widest.value(c.key()), int(displayText(r.key(), c.key()).size()));
    // One character of the standard font a letter, and one for the cell's margins.
    for (auto it = widest.cbegin(); it != widest.cend(); ++it) columns_[it.key()].width = it.value() + 1.0;
}

void Worksheet::setColumnWidth(int col, double width) {
    if (col < 1 || width < 0 || width > 255) throw Error(QStringLiteral("no width %1 for column %2").arg(width).arg(col));
    columns_[col].width = width;
}

void Worksheet::setHorizontalAlignment(int col, HAlign align) {
    if (col < 1) throw Error(QStringLiteral("no column %1").arg(col));
    columns_[col].align = align;
}

QString Worksheet::rowAddress(int row) { return QStringLiteral("$%1:$%1").arg(row); }

QString Worksheet::displayText(int row, int col) const {
    return FormatCellValue(ReadCellValue(value(row, col)), column(col).numberFormat);
}

// --- Application ----------------------------------------------------------------------------

Worksheet& Application::addWorkbook(int sheets) {
    if (sheets < 1) throw Error(QStringLiteral("a workbook needs a sheet"));
    // Replaces the sheet of an earlier call. References to that sheet dangle from here on, as they
    // do after quit.
    sheet_ = std::make_unique<Worksheet>();
    return *sheet_;
}

Worksheet& Application::activeSheet() {
    if (!sheet_) throw Error(QStringLiteral("no workbook is open"));
    return *sheet_;
}

void Application::showSaveAs() {
    // Fetched before the dialog, so a missing workbook raises Error without asking the user for a
    // name.
    const Worksheet& sheet = activeSheet();
    QString path = forms::SaveFileBox(QStringLiteral("Save As"), QStringLiteral("Book1.xlsx"),
                                      QStringLiteral("Excel Workbook (*.xlsx)"));
    if (path.isEmpty()) return;
    // "list" becomes list.xlsx; a name that has a suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".xlsx");
    WriteWorkbookFile(sheet, path);
}

void Application::showPrint() {
    const Worksheet& sheet = activeSheet();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Book1"));
    // The dialog or the seam sets up this same printer object, which PrintWorksheet then paints
    // on.
    const bool chosen = gPrintDialogSeam ? gPrintDialogSeam(printer) : [&printer] {
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        return dialog.exec() == QDialog::Accepted;
    }();
    if (chosen) PrintWorksheet(sheet, printer);
}

void Application::quit() {
    sheet_.reset();
    visible_ = false;
}

std::unique_ptr<Application> StartApplication() {
    if (gApplicationSeam) {
        auto app = gApplicationSeam();
        // A seam that returns null is how a test plays a program that fails to start.
        if (!app) throw Error(QStringLiteral("the spreadsheet program could not be started"));
        return app;
    }
    return std::make_unique<Application>();
}

void setApplicationSeam(std::function<std::unique_ptr<Application>()> seam) { gApplicationSeam = std::move(seam); }

void setPrintDialogSeam(std::function<bool(QPrinter&)> seam) { gPrintDialogSeam = std::move(seam); }

}  // namespace koru::spreadsheet
