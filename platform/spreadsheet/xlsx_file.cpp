// The sheet into an .xlsx file through libxlsxwriter. A cell's format joins what its row and its
// column give it (bold title row, number format, alignment), as the program shows such a cell.
#include "platform/spreadsheet/cell_value.h"
#include "platform/spreadsheet/workbook.h"

#include <QFile>
#include <QHash>

#include <xlsxwriter.h>

#include <algorithm>

namespace koru::spreadsheet {

namespace {

// Writes one sheet to one file. The constructor opens the workbook, write() fills it in and closes
// it, and the destructor closes it when write() did not get that far. book_ is null exactly when
// there is nothing left to close. The sheet is held by reference and must outlive the writer.
class FileWriter {
public:
    FileWriter(const Worksheet& sheet, const QString& path) : sheet_(sheet), path_(path) {
        book_ = workbook_new(QFile::encodeName(path).constData());
        // When this throws, the destructor does not run, and with no workbook made there is
        // nothing to free.
        if (!book_) throw Error(QStringLiteral("the workbook %1 could not be created").arg(path));
        ws_ = workbook_add_worksheet(book_, nullptr);
    }
    ~FileWriter() {
        // The result is dropped: this runs while an Error is on its way up, and a second exception
        // thrown from here would end the program.
        if (book_) workbook_close(book_);  // only after a failure: close() took it otherwise
    }
    // A copy would close the same workbook a second time.
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void write() {
        if (!ws_) throw Error(QStringLiteral("the workbook %1 has no sheet").arg(path_));
        writeColumns();
        writeCells();
        writePageSetup();
        const lxw_error e = workbook_close(book_);
        // workbook_close frees the workbook even when it reports an error, so the pointer is
        // cleared before the throw below; otherwise the destructor would close it again.
        book_ = nullptr;
        if (e != LXW_NO_ERROR)
            throw Error(QStringLiteral("the workbook %1 could not be written: %2").arg(path_, lxw_strerror(e)));
    }

private:
    // One format per combination of settings, shared by the cells and columns that need it and
    // owned by the workbook. A plain combination gives null, the library's way of saying no
    // format, and that null is cached as well.
    lxw_format* format(bool bold, const QString& numberFormat, HAlign align) {
        // The number format goes in last, so a %1 inside it is not taken for a placeholder. Bold,
        // right-aligned #,##0.00 has the key 1|2|#,##0.00.
        const QString key = QStringLiteral("%1|%2|%3").arg(bold).arg(int(align)).arg(numberFormat);
        auto it = formats_.find(key);
        if (it != formats_.end()) return *it;
        lxw_format* f = nullptr;
        if (bold || !numberFormat.isEmpty() || align != HAlign::General) {
            f = workbook_add_format(book_);
            if (bold) format_set_bold(f);
            if (!numberFormat.isEmpty()) format_set_num_format(f, numberFormat.toUtf8().constData());
            if (align == HAlign::Left) format_set_align(f, LXW_ALIGN_LEFT);
            if (align == HAlign::Right) format_set_align(f, LXW_ALIGN_RIGHT);
        }
        formats_.insert(key, f);
        return f;
    }

    void check(lxw_error e, const QString& what) {
        if (e != LXW_NO_ERROR) throw Error(QStringLiteral("%1: %2").arg(what, lxw_strerror(e)));
    }

    void writeColumns() {
        // Takes in columns with a setting but no value, and columns with a value but no setting,
        // which get the default width.
        const int last = std::max(sheet_.lastCol(), sheet_.lastSetColumn());
        for (int c = 1; c <= last; ++c) {
            const Column col = sheet_.column(c);
            // The sheet counts from 1 and the library from 0, so column 1 is written as 0. Bold
            // belongs to rows and is left to the cells.
            check(worksheet_set_column(ws_, lxw_col_t(c - 1), lxw_col_t(c - 1), col.width,
                                       format(false, col.numberFormat, col.align)),
                  QStringLiteral("column %1").arg(c));
        }
    }

    // In the file a cell's own format replaces its column's instead of adding to it, so each
    // written cell carries the column's number format and alignment along with the row's bold.
    void writeCells() {
        for (int r = 1; r <= sheet_.lastRow(); ++r) {
            const bool bold = sheet_.rowBold(r);
            for (int c = 1; c <= sheet_.lastCol(); ++c) {
                const Column col = sheet_.column(c);
                const CellValue v = ReadCellValue(sheet_.value(r, c));
                const lxw_row_t row = r - 1;
                const lxw_col_t cc = c - 1;
                const QString where = QStringLiteral("cell %1,%2").arg(r).arg(c);
                switch (v.kind) {
                case CellValue::Blank:
                    // An empty cell in a plain row is left out, as the column's format already
                    // covers it. In a bold row it is written, to carry the bold.
                    if (bold) check(worksheet_write_blank(ws_, row, cc, format(true, col.numberFormat, col.align)), where);
                    break;
                case CellValue::Number:
                    check(worksheet_write_number(ws_, row, cc, v.number, format(bold, col.numberFormat, col.align)),
                          where);
                    break;
                case CellValue::Date: {
                    lxw_datetime d{v.date.date().year(), v.date.date().month(), v.date.date().day(),
                                   v.date.time().hour(), v.date.time().minute(), double(v.date.time().second())};
                    // A date is stored as a day count and would show as a bare number without a
                    // date format, so a column that has none gets the default.
                    const QString f = col.numberFormat.isEmpty() ? DefaultDateFormat(v) : col.numberFormat;
                    check(worksheet_write_datetime(ws_, row, cc, &d, format(bold, f, col.align)), where);
                    break;
                }
                case CellValue::Text:
                    // The text goes in untrimmed. One longer than the library's limit for a cell
                    // comes back as an error, which check raises with the cell's row and column.
                    check(worksheet_write_string(ws_, row, cc, v.text.toUtf8().constData(),
                                                 format(bold, col.numberFormat, col.align)),
                          where);
                    break;
                }
            }
        }
    }

    void writePageSetup() {
        const PageSetup& p = sheet_.pageSetup();
        if (p.landscape) worksheet_set_landscape(ws_);
        // The 0 for the height lets the sheet run to as many pages down as its rows need.
        if (!p.zoom) worksheet_fit_to_pages(ws_, uint16_t(p.fitToPagesWide), 0);
        // The file keeps margins in inches.
        worksheet_set_margins(ws_, p.leftMargin / 72.0, p.rightMargin / 72.0, p.topMargin / 72.0,
                              p.bottomMargin / 72.0);
        int first = 0, last = 0;
        // $1:$1 reads as 1 and 1 and is passed on as 0 and 0. An empty address is no match, and no
        // rows repeat.
        if (ReadRowAddress(p.printTitleRows, &first, &last))
            check(worksheet_repeat_rows(ws_, lxw_row_t(first - 1), lxw_row_t(last - 1)), QStringLiteral("title rows"));
    }

    const Worksheet& sheet_;
    QString path_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* ws_ = nullptr;
    QHash<QString, lxw_format*> formats_;
};

}  // namespace

// If write() throws, the writer's destructor still closes the workbook before the Error reaches
// the caller.
void WriteWorkbookFile(const Worksheet& sheet, const QString& path) {
    FileWriter writer(sheet, path);
    writer.write();
}

}  // namespace koru::spreadsheet
