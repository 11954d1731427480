#pragma once
// The forms runtime's printer object: an orientation, one font, lines printed one after the
// other, and the document that goes to the printer when it ends. Tests send it to a PDF file.

#include <QString>
#include <QStringList>

namespace koru::forms {

class Printer {
public:
    void setLandscape(bool landscape) { landscape_ = landscape; }
    void setFont(const QString& name, int points) {
        fontName_ = name;
        fontPoints_ = points;
    }
    void Print(const QString& line) { lines_ << line; }
    // Lays the lines out on as many pages as they take and prints them; false with the reason.
    bool EndDoc(QString* why);

private:
    bool landscape_ = false;
    QString fontName_ = QStringLiteral("Courier New");
    int fontPoints_ = 10;
    QStringList lines_;
};

// Tests: a document goes into this PDF file in place of the printer (empty: the printer again).
void setPrinterPdfForTests(const QString& path);

}  // namespace koru::forms
