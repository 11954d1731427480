#pragma once
// The printed listing of labels or messages: pages of 80 columns, each with a heading block of
// nine lines, the entries numbered and never split over two pages; in a language other than
// English each entry's English text with its translation below, the entries without one marked
// and explained in the page's footer. Written to a PDF file.

#include <QString>
#include <QStringList>
#include <QVector>

namespace koru {

struct ListingEntry {
    QString id;
    QString text;         // English: the text; otherwise the English text
    QString translation;  // empty: none (marked)
};

struct ListingHeading {
    bool messages = false;
    bool english = true;
    QString translationLine;  // "(Translation in Chinese)", translated; unused in English
    QString sortedOn, date, time;
    QString columns;  // the column heading, translated
    QString footer;   // the footer's note on marked entries
    QString thousandSeparator = QStringLiteral(",");
};

inline constexpr int kListingWidth = 80;
inline constexpr int kListingWrap = 65;

// The pieces of a text of at most `width` characters each, broken after a blank where one falls
// within the width.
QStringList WrapAround(const QString& text, int width);

// The listing's pages, each a list of lines; none for no entries.
QVector<QStringList> ListingPages(const ListingHeading& heading, const QVector<ListingEntry>& entries);

// The pages into a PDF file in a fixed-pitch font, one listing page per sheet. False with the
// reason when the file cannot be written.
bool WriteListingPdf(const QVector<QStringList>& pages, const QString& path, QString* why);

}  // namespace koru
