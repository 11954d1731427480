#include "sections/locations/location_records.h"
#include "worksheet/ratingstate.h"

#include "common/db/spcall.h"
#include "common/globals.h"
#include "platform/forms/runtime_error.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"

#include <QStringList>

namespace koru {

namespace {

QString lit(const QString& value) { return SQL_FormatValue(value, 1); }
QString num(const QString& value) { return SQL_FormatValue(value, 2); }
QString num(qint64 value) { return QString::number(value); }

}  // namespace

QString LocationReadCommand(const QString& locNo) {
    QStringList args;
    // Enquiry reads the issued locations, whose key puts the renewal certificate before the
    // endorsement.
    if (gstrAppMode.left(1).toUpper() == u"Q") {
        args = {lit(gstrPolicyIssOffCd), lit(gstrPolicyNo), num(glCertNo), lit(gstrRenewalCertNo), num(glEndorNo)};
        if (!locNo.isNull()) args << num(locNo);
        return "exec CL_CHN_TLOCATE_ENQ_PRS " + args.join(u',');
    }
    args = {lit(gstrRefNo), lit(gstrWipIterNo), lit(gstrPolicyNo), num(glCertNo), num(glEndorNo), lit(gstrRenewalCertNo)};
    if (!locNo.isNull()) args << num(locNo);
    return "exec CL_CHN_TLOCATEW_PRS " + args.join(u',');
}

bool locationRowOf(qint32 locNo, GridRow& row) {
    qint16 at = 0;
    if (GridFindLocation(locNo, at) != 0 || at <= 0) return false;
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
    qint16 parent = gGridRow.Parent;
    GridDeferUpdate(true);
    check(GridMarkRowDeleted(at));
    check(GridGetRow(parent, gGridRow));
    check(GridRefresh(0));
    // The rating screen's Add and Delete follow the row the location hung under.
    UpdateButtons(gGridRow);
    GridDeferUpdate(false);
    GridCompact();
    return true;
}

}  // namespace koru
