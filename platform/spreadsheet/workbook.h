#pragma once
// The spreadsheet program that list exports hand their lists to: one workbook of one sheet, built
// by the caller cell by cell and column by column, then saved into an .xlsx file the user names or
// printed through the print dialog. The sheet lives in memory until then; nothing is written
// before the user's save.

#include <QMap>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <stdexcept>

class QPrinter;

namespace koru::spreadsheet {

// Any failure of the program or of one of its calls.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& what) : std::runtime_error(what.toStdString()) {}
};

enum class HAlign { General, Left, Right };

// The sheet's print settings; margins in points.
struct PageSetup {
    bool landscape = false;
    bool zoom = true;         // False: scaled by the pages wide instead
    int fitToPagesWide = 0;   // 0: as many as it takes
    double leftMargin = 54;   // the program's defaults: 0.75 inch left and right, 1 top and bottom
    double rightMargin = 54;
    double topMargin = 72;
    double bottomMargin = 72;
    QString printTitleRows;   // an address of whole rows ("$1:$1"), empty for none
};

struct Column {
    double width = 8.43;  // the program's default, in characters of its standard font
    QString numberFormat;
    HAlign align = HAlign::General;
};

// One worksheet. Rows and columns count from 1; columns are also addressed as "A:A" or "N:P".
class Worksheet {
public:
    static constexpr double kDefaultWidth = 8.43;

    // Stored as the text given; the file gets the number or date the program would read in it.
    void setValue(int row, int col, const QString& text);
    QString value(int row, int col) const;
    // The highest row and column holding a value.
    int lastRow() const;
    int lastCol() const;

    void setRowBold(int row, bool bold = true);
    bool rowBold(int row) const { return boldRows_.value(row); }

    // Whole columns by address; a bad address raises Error.
    void setNumberFormat(const QString& columns, const QString& format);
    // The cells to the right move left into the gap, with their columns' settings.
    void deleteColumns(const QString& columns);

    // Every column that holds a value to its widest text; columns without one keep their width.
    void autoFitColumns();
    double columnWidth(int col) const { return column(col).width; }
    void setColumnWidth(int col, double width);
    void setHorizontalAlignment(int col, HAlign align);
    Column column(int col) const { return columns_.value(col); }
    // The highest column with a setting of its own.
    int lastSetColumn() const { return columns_.isEmpty() ? 0 : columns_.lastKey(); }

    PageSetup& pageSetup() { return page_; }
    const PageSetup& pageSetup() const { return page_; }

    // "$1:$1": the address of a whole row, as print title rows take it.
    static QString rowAddress(int row);
    static double inchesToPoints(double inches) { return inches * 72.0; }
    // 1 for "A", 28 for "AB"; 0 when the text is no column name.
    static int columnNumber(const QString& letters);
    // The text a cell shows under its column's number format (the formats the lists use).
    QString displayText(int row, int col) const;

private:
    void columnRange(const QString& columns, int* first, int* last) const;

    QMap<int, QMap<int, QString>> cells_;  // row -> column -> text
    QMap<int, bool> boldRows_;
    QMap<int, Column> columns_;
    PageSetup page_;
};

// A started spreadsheet program with the workbook the caller is building. The save and print
// steps are virtual so that a test can record them instead.
class Application {
public:
    virtual ~Application() = default;

    // A new workbook of sheets sheets (only one is kept); its active sheet.
    Worksheet& addWorkbook(int sheets = 1);
    Worksheet& activeSheet();
    bool hasWorkbook() const { return sheet_ != nullptr; }

    void setVisible(bool visible) { visible_ = visible; }
    bool visible() const { return visible_; }
    void setUserControl(bool on) { userControl_ = on; }
    bool userControl() const { return userControl_; }
    void setDisplayAlerts(bool on) { displayAlerts_ = on; }
    bool displayAlerts() const { return displayAlerts_; }

    // The Save As dialog: the workbook goes into the file the user names; cancelling writes nothing.
    virtual void showSaveAs();
    // The Print dialog: the sheet is printed on the printer the user picks; cancelling prints nothing.
    virtual void showPrint();
    // Ends the program; an unsaved workbook is dropped without a question when alerts are off.
    virtual void quit();

private:
    std::unique_ptr<Worksheet> sheet_;
    bool visible_ = false;
    bool userControl_ = false;
    bool displayAlerts_ = true;
};

// A new spreadsheet program; raises Error when it cannot be started.
std::unique_ptr<Application> StartApplication();
// Tests start their own program instead; an empty function restores the real one.
void setApplicationSeam(std::function<std::unique_ptr<Application>()> seam);

// Writes the sheet as a one-sheet .xlsx file; raises Error when the file cannot be written.
void WriteWorkbookFile(const Worksheet& sheet, const QString& path);
// Prints the sheet on the printer, landscape or not, scaled to its pages wide, with the title rows
// on every page; raises Error when the printer cannot be painted on.
void PrintWorksheet(const Worksheet& sheet, QPrinter& printer);
// The Print dialog's seam: false when the user cancels. Tests set up the printer (a PDF file)
// instead of the dialog; an empty function restores Qt's print dialog.
void setPrintDialogSeam(std::function<bool(QPrinter&)> seam);

}  // namespace koru::spreadsheet
