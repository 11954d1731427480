/*
 * Lays out labels or messages as pages of text lines and writes such pages to a PDF file.
 * ListingPages feeds the entries in printing order to a Listing, which wraps the texts, opens a
 * page when an entry has no room and closes the last page in finish. The line count, page number
 * and footer mark carry over from one entry to the next.
 */
#include "labels/label_listing.h"

#include "platform/reports/report.h"

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>

#include <cmath>

namespace koru {

namespace {

constexpr int kPageLines = 54;    // counted lines below the heading block
constexpr int kFooterFrom = 52;   // the entries end here when the footer is due
constexpr int kSheetLines = 66;   // room on a sheet: heading, page and the odd line past it
constexpr int kSheetColumns = 86;

// Columns count from 1: column 59 puts 58 blanks in front. A column below 1 counts as 1, which a
// centred line wider than the page needs.
QString at(int column, const QString& text) { return QString(std::max(column, 1) - 1, u' ') + text; }

QString groupedNumber(int n, const QString& separator) {
    QString digits = QString::number(n);
    // Works from the right, so an insertion never shifts the places still to come: 1234567 is
    // split at 4, then at 1, giving 1,234,567.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, separator);
    return digits;
}

QString rightTrimmed(QString text) {
    while (text.endsWith(u' ')) text.chop(1);
    return text;
}

class Listing {
public:
    explicit Listing(const ListingHeading& h) : h_(h) {}

    void entry(const ListingEntry& e) {
        ++serial_;
        const QStringList main = WrapAround(e.text, kListingWrap);
        const QStringList second = h_.english ? QStringList() : WrapAround(e.translation, kListingWrap);
        const int t = int(main.size()), u = int(second.size());
        QString mark = QStringLiteral("   ");
        if (!h_.english && u == 0) {
            mark = QStringLiteral(" * ");
            footerMark_ = mark;
        }
        const int needed = lineCount_ + t + u + 1 + (u == 0 ? 1 : 0) + (footerMark_.trimmed().isEmpty() ? 0 : 2);
        // Decided before the entry's first line is written. An English text of one piece asks for
        // three lines, so with 51 used it still fits (54), with 52 it does not.
        if (needed > kPageLines) {
            if (page_ > 0) footer();
            headings();
        }
        QString id = rightTrimmed(e.id);
        if (id.size() > 5) id = id.right(5);
        line(QString::number(serial_).rightJustified(5, u' ') + QStringLiteral("  ") + id.rightJustified(5, u' ') +
             mark + main.value(0));
        // Number, gap, id and mark take 5 + 2 + 5 + 3 = 15 columns, so further pieces line up
        // under the first.
        for (int i = 1; i < t; ++i) line(QString(15, u' ') + main[i].left(70));
        if (mark.trimmed().isEmpty() && u > 0) {
            line(QString());
            for (const QString& piece : second) line(QString(15, u' ') + piece.left(70));
        }
        line(QString());
    }

    QVector<QStringList> finish() {
        if (page_ > 0) footer();
        return pages_;
    }

private:
    void line(const QString& text) {
        pages_.last() << text;
        ++lineCount_;
    }

    // Adds its lines to the page directly, not through line(), so the heading block does not count
    // against kPageLines.
    void headings() {
        lineCount_ = 0;
        ++page_;
        pages_.append(QStringList());
        QStringList& p = pages_.last();
        p << (h_.messages ? at(36, QStringLiteral("MESSAGES")) : at(37, QStringLiteral("LABELS")));
        if (h_.english) {
            p << QString();
        } else {
            const int width = int(h_.translationLine.size());
            // A line of 24 characters starts in column (80 - 24) / 2 = 28.
            p << at(int(std::nearbyint((kListingWidth - width) / 2.0)), h_.translationLine);
        }
        p << at(59, "Sorted On: " + h_.sortedOn) << at(59, "Date     : " + h_.date) << at(59, "Time     : " + h_.time)
          << at(59, "Page No. : " + groupedNumber(page_, h_.thousandSeparator));
        p << QString(kListingWidth, u'-') << h_.columns << QString(kListingWidth, u'-');
    }

    void footer() {
        if (footerMark_.trimmed() != u"*") return;
        QStringList& p = pages_.last();
        // With 40 lines used, 12 blank ones follow, so the footer stands at the same height on
        // each page that has room.
        for (int n = lineCount_ + 1; n <= kFooterFrom; ++n) p << QString();
        p << QString(kListingWidth, u'_') << h_.footer;
        footerMark_.clear();
    }

    const ListingHeading& h_;
    QVector<QStringList> pages_;
    // The count starts above kPageLines, so the first entry opens page 1 before line() needs a
    // page.
    int serial_ = 0, page_ = 0, lineCount_ = 100;
    QString footerMark_;
};

}  // namespace

QStringList WrapAround(const QString& text, int width) {
    QStringList pieces;
    QString rest = text;
    while (!rightTrimmed(rest).isEmpty()) {
        if (rightTrimmed(rest).size() <= width) {
            pieces << rest;
            break;
        }
        // Looks back from the width for a blank: "ab cd ef" at width 5 gives "ab " and "cd ef".
        // Without a blank the cut falls at the width itself, so the loop moves on.
        int k = 0;
        for (int i = width; i >= 1 && k == 0; --i)
            if (rest[i - 1] == u' ') k = i;
        if (k == 0) k = width;
        pieces << rest.left(k);
        rest = rest.mid(k);
    }
    return pieces;
}

QVector<QStringList> ListingPages(const ListingHeading& heading, const QVector<ListingEntry>& entries) {
    Listing listing(heading);
    for (const ListingEntry& e : entries) listing.entry(e);
    return listing.finish();
}

bool WriteListingPdf(const QVector<QStringList>& pages, const QString& path, QString* why) {
    {
        // QPdfWriter says nothing of a file it cannot open: try it first.
        QFile probe(path);
        // Opening creates or empties the file; the block closes it again before the writer opens
        // the same path.
        if (!probe.open(QIODevice::WriteOnly)) {
            *why = probe.errorString();
            return false;
        }
    }
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(12, 10, 10, 10), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Listing"));
    return reports::PaintTextSheets(writer, writer.resolution(), pages, kSheetLines, kSheetColumns, why);
}

}  // namespace koru
