#pragma once
// What the spreadsheet program reads in a text given as a cell's value: a number, a date, or the
// text itself. Shared by the file writer and the printed sheet, so both show the same cell.

#include <QDateTime>
#include <QString>

namespace koru::spreadsheet {

struct CellValue {
    enum Kind { Blank, Number, Date, Text } kind = Blank;
    double number = 0;  // a file's number cell is a double whatever it holds
    QDateTime date;
    bool hasTime = false;
    QString text;
};

CellValue ReadCellValue(const QString& text);
// The number format a date cell gets where its column has none.
QString DefaultDateFormat(const CellValue& value);
// The text the value shows under the number format (the codes the list exports use).
QString FormatCellValue(const CellValue& value, const QString& format);

// The rows of an address of whole rows ("$1:$1", "2:4"); false for any other text.
bool ReadRowAddress(const QString& address, int* first, int* last);

}  // namespace koru::spreadsheet
