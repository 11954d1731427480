/*
 * Writes a snapshot of the worksheet's row store to a new text file and opens it in the viewer.
 * GridDump has dumpLines compose the whole text from the global store before it touches the disk,
 * then looks for a free file name, writes, closes and shows the file. The text holds the counts
 * and a legend, then the row slots in storage order, then the display index. The line builders pad
 * their fields to fixed widths, so a changed width or flag must be matched in the heading lines of
 * dumpLines.
 */
#include "worksheet/griddump.h"

#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/numtext.h"
#include "common/ui/editgrid.h"
#include "platform/viewer/viewer.h"
#include "platform/winapi/profile.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <chrono>
#include <cmath>

namespace koru {

namespace {

const QString kDashes = QString(65, u'-');
constexpr int kPrintZone = 14;
constexpr int kFreeNameTries = 1000;

// Milliseconds of the steady clock, cut to 32 bits. The value wraps after about 49.7 days and may
// be negative; GridDumpFileName reads it as unsigned again.
qint32 tickCount() {
    using namespace std::chrono;
    return qint32(quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count()));
}

QString zeroFilled(qint32 value, int width) {
    // The minus sign goes before the zeros and adds one character: -1 at width 4 gives "-0001".
    // Widening to 64 bits first lets the lowest 32-bit number be negated.
    return value < 0 ? "-" + QString::number(-qint64(value)).rightJustified(width, '0')
                     : QString::number(value).rightJustified(width, '0');
}

QString generalDate(const QDateTime& when) {
    const QLocale locale;
    // A time of exactly midnight is taken as a date without a time, which is how deductibleText
    // passes plain dates in.
    if (when.time() == QTime(0, 0)) return locale.toString(when.date(), QLocale::ShortFormat);
    return locale.toString(when, QLocale::ShortFormat);
}

// A number deductible: two decimals, at least six characters, none for zero.
QString numberText(Currency number) {
    if (number.isZero()) return QString();
    // The sign is taken off before padding so that no zeros land in front of it: 5 gives "D=005.00
    // " and -5 gives "D=-005.00 ".
    const Currency size = number < Currency() ? -number : number;
    return "D=" + QString(number < Currency() ? "-" : "") + size.toText(2).rightJustified(6, '0') + " ";
}

QString deductibleText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QDate: return "D=" + generalDate(QDateTime(value.toDate(), QTime(0, 0))) + " ";
        case QMetaType::QDateTime: return "D=" + generalDate(value.toDateTime()) + " ";
        case QMetaType::QString: {
            const QString text = value.toString();
            return text.isEmpty() ? QString() : "D=" + text + " ";
        }
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort: return numberText(Currency::fromWhole(value.toLongLong()));
        default:
            // Currency is a custom type without a constant for the switch, so it is recognised
            // here. Other types, and a variant with no value, print nothing.
            return value.metaType() == QMetaType::fromType<Currency>() ? numberText(value.value<Currency>())
                                                                       : QString();
    }
}

QString valuesText(const GridRow& row) {
    QString out;
    // Zero amounts are left out, so a tag missing from the line means that the amount is zero.
    const auto add = [&out](const char* tag, Currency value) {
        if (!value.isZero()) out += QLatin1String(tag) + StandardText(value) + " ";
    };
    add("PL=", row.PerOccLimit);
    add("AL=", row.AggLimit);
    add("OL=", row.OtherLimit);
    add("R=", row.Rate);
    add("UR=", row.UserRate);
    out += deductibleText(row.Deductible);
    add("P=", row.Premium);
    add("UP=", row.UserPremium);
    add("E=", row.EndorsePremium);
    add("A=", row.AddlPremium);
    return out;
}

QString rowLine(qint16 index, const GridRow& row) {
    QString line = zeroFilled(row.Row, 4) + " " + zeroFilled(row.Parent, 4) + " " + zeroFilled(row.Phys, 4) + " ";
    for (qint32 number : {row.LocNo, row.SectNo, row.RiskNo, row.CovNo}) line += zeroFilled(number, 3) + " ";
    line += row.Level + " [";
    // An empty slot ends after its numbers, without key, flags or values.
    if (row.Level == "E") return line + "*EMPTY*]";
    line += row.Name.left(16).leftJustified(16, u' ') + "] ";
    QString key;
    // Slot 0 shows its name in the key column instead of looking up a key.
    if (index == 0) key = row.Name.left(16).leftJustified(16, u' ');
    else GridFindKey(index, key);  // a row without a key leaves the column blank
    line += PadToWidth(key, 22) + " ";
    // Eight flags, one character each, in the order of "DCRMRUEK" in the heading. Empty
    // permissions become a blank so that the flags after them stay in their columns.
    line += row.Deleted ? "D" : ".";
    line += row.Changed ? "C" : ".";
    line += row.RiskChanged ? "R" : ".";
    line += row.FormMode == 1 ? "N" : row.FormMode == 2 ? "M" : row.FormMode == 3 ? "O" : " ";
    line += row.RateModifyAllowed.isEmpty() ? QStringLiteral(" ") : row.RateModifyAllowed;
    line += row.UserPremiumAllowed.isEmpty() ? QStringLiteral(" ") : row.UserPremiumAllowed;
    line += row.CoverageExists ? "E" : " ";
    line += row.DestroyPending ? "K" : " ";
    return line + "|" + valuesText(row) + " ";
}

QString indexLine(qint32 slot, const GridLine& entry) {
    // Slot 3 showing row 7 with sort order 2, rolled up and hidden, reads "0003 0007 .0002 .+-..".
    return zeroFilled(slot, 4) + " " + zeroFilled(entry.Row, 4) + " ." + zeroFilled(entry.SortOrder, 4) + " ." +
           (entry.RolledUp ? "+" : ".") + (entry.Hidden ? "-" : ".") + (entry.Deleted ? "D" : ".") +
           (entry.DestroyPending ? "K" : ".");
}

QStringList dumpLines(const QString& title) {
    QStringList lines{kDashes};
    QString stamp = generalDate(QDateTime::currentDateTime());
    // Pads to the next multiple of 14 and leaves at least one blank before the title: 17
    // characters become 28, and so do 14.
    stamp = stamp.leftJustified((stamp.size() / kPrintZone + 1) * kPrintZone, u' ');
    lines << stamp + title << kDashes;
    lines << "Array size  - " + QString::number(giGridCapacity) << "Rows in use - " + QString::number(giGridRowsInUse)
          << "Active row  - " + QString::number(giGridActiveRow);
    lines << "D - Deleted" << "C - Changed" << "R - Risk Changed"
          << "M - Permissions M - mandatory O - optional F- Form N - No Form " << "R - Rate Modify Allowed"
          << "U - User Premium Allowed" << "E - Coverage Exists" << "K - Destory Row Pending" << kDashes;
    if (giGridCapacity == 0) return lines << "[No rows in grid]" << kDashes;
    lines << "Row  Prnt Phys  L   S   R   C    Name               Key                    DCRMRUEK Values";
    // Goes through the whole vector, not just the rows in use, so spare slots appear too.
    for (size_t i = 0; i < gaGridRows.size(); ++i) lines << rowLine(qint16(i), gaGridRows[i]);
    lines << kDashes << "Indx Grid Disp RHDK";
    for (size_t i = 0; i < gaGridLines.size(); ++i) lines << indexLine(qint32(i), gaGridLines[i]);
    return lines << kDashes << kDashes;
}

}  // namespace

QString GridDumpFileName(qint32 tickCount) {
    // The unsigned reading gives eight digits for negative ticks as well: 255 gives "000000FF.DMP"
    // and -1 gives "FFFFFFFF.DMP".
    return QString::number(quint32(tickCount), 16).toUpper().rightJustified(8, '0') + ".DMP";
}

QString GridDumpFolder() {
    const QString folder = QDir(winapi::WindowsDirectory()).filePath(QStringLiteral("dumps"));
    // An existing folder counts as success, and the permissions are set again on each call, not
    // just when the folder is made.
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

void GridDump(const QString& title) {
    RunGridRoutine(QStringLiteral("GridDump"), true, 0, [&]() -> int {
        const QStringList lines = dumpLines(title);
        const QDir folder(GridDumpFolder());
        // A new file only: an existing name (or a link put in its place) takes the next tick.
        QFile file;
        const qint32 tick = tickCount();
        for (int i = 0; i < kFreeNameTries && !file.isOpen(); ++i) {
            // The addition is unsigned, so the name after FFFFFFFF is 00000000 instead of a signed
            // overflow. The search gives up after kFreeNameTries names.
            file.setFileName(folder.filePath(GridDumpFileName(qint32(quint32(tick) + quint32(i)))));
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) file.close();
        }
        if (!file.isOpen()) RaiseGridError(75);
        // Access is narrowed while the file is still empty, before any worksheet data goes into
        // it.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QByteArray text = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
        // Writing is buffered, so a full disk may show only at the flush; both results are tested.
        // The sizes compared are bytes of UTF-8, not characters.
        if (file.write(text) != text.size() || !file.flush()) {
            file.close();
            RaiseGridError(57);
        }
        // Closed before the viewer starts, so that it reads a complete file that is no longer held
        // open here.
        file.close();
        viewer::OpenInTextViewer(file.fileName());
        return 0;
    });
}

}  // namespace koru
