/*
 * Builds the server commands and key lists for the locations of the policy in hand, lays out and
 * reads back the automobile list lines, and keeps the worksheet in step with stored locations. The
 * policy keys come from the globals, which must be set before a command is built. The worksheet
 * functions find a location's row by its number and report a missing row as false, while most
 * other grid failures are raised as RuntimeError. A delete goes to the server first, in a
 * transaction, and touches the worksheet only after the commit.
 */
#include "sections/locations/location_records.h"
#include "worksheet/ratingstate.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/services/ratinginval.h"
#include "common/text/numtext.h"
#include "common/globals.h"
#include "platform/forms/runtime_error.h"
#include "worksheet/gridadd.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QStringList>

namespace koru {

namespace {

QString num(const QString& value) { return SQL_FormatValue(value, 2); }
QString num(qint64 value) { return QString::number(value); }

// In a line the name takes positions 0 to 59, the status 60 to 65 and the number 66 to 73. The
// writer and the reader below both count on these widths.
constexpr int kNameField = 60;
constexpr int kStatusField = 6;
constexpr int kNumberField = 8;

void checkGrid(qint32 code, const char* what) {
    if (code != 0) throw RuntimeError(code, QString::fromLatin1(what));
}

}  // namespace

// Null and empty differ here: an empty but non-null number still adds the last argument, so a
// caller that wants the list has to pass QString().
QString LocationReadCommand(const QString& locNo) {
    QStringList args;
    // Enquiry reads the issued locations, whose key puts the renewal certificate before the
    // endorsement.
    if (gstrAppMode.left(1).toUpper() == u"Q") {
        args = {SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), num(glCertNo), SqlText(gstrRenewalCertNo),
                num(glEndorNo)};
        if (!locNo.isNull()) args << num(locNo);
        return "exec CL_CHN_TLOCATE_ENQ_PRS " + args.join(u',');
    }
    args = {SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyNo),
            num(glCertNo),      num(glEndorNo),         SqlText(gstrRenewalCertNo)};
    if (!locNo.isNull()) args << num(locNo);
    return "exec CL_CHN_TLOCATEW_PRS " + args.join(u',');
}

bool DeclaredNumberAllows(qint32 declared, qint32 listed, qint16 mode) {
    // With 3 declared, 2 listed allow an Add; 3 listed allow Modify and Delete but no Add; 4
    // listed allow nothing.
    if (declared == 0 || declared < listed) return false;
    return !(declared == listed && mode == 0);
}

QString AutoLocationLine(const QString& number, const QString& name, const QString& status, const QString& mark,
                         int lead) {
    // Overlong fields are cut as well as padded, so a long name cannot push the status and number
    // out of their columns.
    const QString before = status.trimmed() == u"E" ? mark : QString(lead, u' ');
    return (before + RTrimBlanks(name)).leftJustified(kNameField, u' ', true) +
           RTrimBlanks(status).leftJustified(kStatusField, u' ', true) +
           RTrimBlanks(number).leftJustified(kNumberField, u' ', true);
}

AutoLocationFields ReadAutoLocationLine(const QString& line, const QString& mark) {
    // The mark is removed before the trim because it stands at the very start of the field. A line
    // that is too short gives empty fields, not an error.
    QString name = line.left(kNameField);
    if (name.startsWith(mark)) name = name.mid(mark.size());
    return {line.mid(kNameField + kStatusField).trimmed(), name.trimmed(), line.mid(kNameField, kStatusField).trimmed()};
}

QStringList WorkLocationKey(bool endorsementFirst) {
    // leftJustified pads short values here but does not cut longer ones.
    QStringList key{QuotedText(gstrRefNo.leftJustified(10)), QuotedText(gstrWipIterNo.leftJustified(2)),
                    QuotedText(gstrPolicyNo.leftJustified(10)), num(glCertNo)};
    const QString renewal = QuotedText(gstrRenewalCertNo.leftJustified(6));
    if (endorsementFirst) key << num(glEndorNo) << renewal;
    else key << renewal << num(glEndorNo);
    return key;
}

QStringList IssuedLocationKey() {
    return {SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), num(QString::number(glCertNo)),
            SqlText(gstrRenewalCertNo), num(QString::number(glEndorNo))};
}

bool LocationsViewOnly() {
    const QString letter = gstrAppMode.left(1).toUpper();
    return letter == u"Q" || letter == u"X" ||
           (letter == u"E" && (gstrEndtTypeCd == u"80" || gstrEndtTypeCd == u"81"));
}

void AddLocationRow(GridRow& row, qint32 locNo, const QString& name) {
    GridEmptyRow(row);
    row.Level = QStringLiteral("L");
    row.LocNo = locNo;
    row.Name = name;
    checkGrid(GridAddRow(row, true), "The worksheet could not add the location.");
    qint16 added = row.Row;
    // gGridRow must hold the new row before the mandatory sections are added, because it is what
    // AddMandatorySections is given.
    checkGrid(GridGetRow(added, gGridRow), "The worksheet could not read the location added.");
    // A location is rated with what the product makes mandatory under every location.
    AddMandatorySections(gGridRow);
    checkGrid(GridRefresh(0), "The worksheet could not be redrawn.");
}

bool RenameLocationRow(GridRow& row, qint32 locNo, const QString& name) {
    qint16 at = 0;
    if (GridFindLocation(locNo, at) != 0 || at <= 0) return false;
    GridEmptyRow(row);
    // The read gets its own copy of the row number, so at still names the found row for the update
    // and the refresh.
    qint16 n = at;
    checkGrid(GridGetRow(n, row), "The worksheet could not read the location.");
    row.Level = QStringLiteral("L");
    row.LocNo = locNo;
    row.Name = name;
    checkGrid(GridUpdateRow(at, row, true), "The worksheet could not rename the location.");
    GridDeferUpdate(false);
    checkGrid(GridRefresh(at), "The worksheet could not be redrawn.");
    // On success the caller's record comes back empty; it does not hold the renamed row.
    GridEmptyRow(row);
    return true;
}

bool DeleteLocationWithRows(const QString& command, qint32 locNo) {
    {
        // The location and its sections' detail records go together or not at all.
        SaveTransaction unit;
        if (!unit.begun()) return false;
        GridRow locationRow;
        // Read before the delete is sent. A location without a worksheet row is still deleted on
        // the server, and only the step for its row details is skipped.
        const bool onWorksheet = locationRowOf(locNo, locationRow);
        if (!SendCommandAccepted(command) || (onWorksheet && !GridDeleteRowDetails(locationRow)) || !unit.commit())
            return false;
    }
    // The rating results go once the location's rows are gone: none is rated for a location gone.
    if (MarkLocationRowDeleted(locNo)) InvalidateRatingResults();
    return true;
}

bool locationRowOf(qint32 locNo, GridRow& row) {
    qint16 at = 0;
    if (GridFindLocation(locNo, at) != 0 || at <= 0) return false;
    // A failed read is reported as false here, not raised, so the caller cannot tell it from a
    // missing row.
    return GridGetRow(at, row) == 0;
}

bool MarkLocationRowDeleted(qint32 locNo) {
    qint16 at = 0;
    if (GridFindLocation(locNo, at) != 0 || at <= 0) return false;
    const auto check = [](qint32 code) {
        if (code != 0) throw RuntimeError(code, QStringLiteral("The worksheet could not remove the location."));
    };
    qint16 n = at;
    check(GridGetRow(n, gGridRow));
    // Kept now because gGridRow is read again below, with the parent's row.
    qint16 parent = gGridRow.Parent;
    GridDeferUpdate(true);
    check(GridMarkRowDeleted(at));
    check(GridGetRow(parent, gGridRow));
    check(GridRefresh(0));
    // The rating screen's Add and Delete follow the row the location hung under.
    UpdateButtons(gGridRow);
    GridDeferUpdate(false);
    // Compacting comes last, after the uses of at and parent, which are row numbers in the
    // worksheet as it stood before.
    GridCompact();
    return true;
}

}  // namespace koru
