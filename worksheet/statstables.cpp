/*
 * Keeps the stat tables in step with a worksheet row that is written, deleted or restored. The
 * row's section code gives a table name, the name gives a Mapping of stored procedures with the
 * functions that build their argument lists, and the finished exec command goes to the server.
 * Delete and restore use that mapping for rows with CovNo 0 and then turn to the property and
 * casualty tables. The lists mix row fields with the policy and user held in globals, so those
 * must describe the same policy as the row. InstallStatTableNeighbours hands the entry points to
 * the grid engine.
 */
#include "worksheet/statstables.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/policylookup.h"
#include "common/text/trace.h"
#include "worksheet/grid_errors.h"
#include "worksheet/griddelete.h"
#include "worksheet/gridsave.h"

#include <QStringList>

#include <map>

namespace koru {

namespace {

// Literal forms. builder: trimmed, ' ' when blank; tr: trimmed, '' when empty; held: as it is.
QString held(const QString& v) { return u'\'' + SQL_EscapeQuotes(v) + u'\''; }
QString tr(const QString& v) { return held(v.trimmed()); }
QString number(qint32 v) { return QString::number(v); }
// Pads with zeros on the left and never cuts: 7 at width 2 gives 07, 12 at width 5 gives 00012,
// and 123 at width 2 stays 123.
QString digits(qint32 v, int width) { return QString::number(v).rightJustified(width, u'0'); }

// The row's key: the section, risk and coverage as the product numbers them, and their objects.
QString section(const GridRow& r) { return held(digits(r.SectCd, 2)); }
QString risk(const GridRow& r) { return held(digits(r.RiskCd, 5)); }
QString coverage(const GridRow& r) { return held(digits(r.CovCd, 5)); }

QString join(const QStringList& values) { return values.join(u','); }

// The policy key: policy, certificate, renewal, endorsement.
QStringList policyKey() {
    // The lists that append this block rely on its four values staying in this order, because the
    // procedures get their arguments by position.
    return {SqlText(gstrPolicyNo), number(glCertNo), SqlText(gstrRenewalCertNo), number(glEndorNo)};
}

// Nineteen values, or twenty when the product's effective date is added at the end. The property
// and casualty writes take the date, the personal-lines write does not.
QString listA1(const GridRow& r, bool withDate) {
    QStringList v{SqlText(gstrRefNo),           SqlText(gstrWipIterNo), number(r.LocNo),
                  SqlText(digits(r.SectCd, 2)), number(r.RiskNo),       SqlText(digits(r.RiskCd, 5)),
                  SqlText(gstrPolicyIssOffCd),  number(r.SectNo),       number(r.CovNo),
                  SqlText(digits(r.CovCd, 5)),  SqlText(gstrSrcSysID),  SqlText(gstrEnsureUserID)};
    v << policyKey() << SqlText(gstrAppMode) << SqlText(gstrRefGroupCd) << held(GetRowStatusFlags(r));
    if (withDate) v << SQL_FormatValue(gvProdEffDt, 4);
    return join(v);
}

// Names the row by risk and coverage number alone; location and section are not sent. The flag is
// a fixed N, not the row's status.
QString listA2(const GridRow& r) {
    QStringList v{SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyIssOffCd),
                  number(r.RiskNo),   number(r.CovNo),        SqlText(gstrAppMode),
                  held("N"),          SqlText(gstrSrcSysID),  SqlText(gstrEnsureUserID)};
    return join(v << policyKey());
}

// Carries location, section and risk but no coverage number. The row's status flags go in the
// middle and a fixed D closes the list.
QString listA3(const GridRow& r) {
    QStringList v{SqlText(gstrRefNo), SqlText(gstrWipIterNo), number(r.SectNo), number(r.RiskNo)};
    v << policyKey() << SqlText(gstrPolicyIssOffCd) << SqlText(gstrSrcSysID) << SqlText(gstrEnsureUserID)
      << SqlText(gstrAppMode) << SqlText(GetRowStatusFlags(r)) << number(r.LocNo) << SqlText(gstrRefGroupCd)
      << held("D");
    return join(v);
}

// Fourteen values with all four object numbers. The location comes early here, whereas listA5 puts
// it after the policy key.
QString listA4(const GridRow& r) {
    QStringList v{SqlText(gstrRefNo), SqlText(gstrWipIterNo),      number(r.LocNo),
                  number(r.RiskNo),   SqlText(gstrPolicyIssOffCd), number(r.SectNo),
                  number(r.CovNo),    SqlText(gstrSrcSysID),       SqlText(gstrEnsureUserID)};
    return join(v << policyKey() << SqlText(gstrAppMode));
}

QString listA5(const GridRow& r) {
    QStringList v{SqlText(gstrRefNo),          SqlText(gstrWipIterNo), number(r.SectNo),         number(r.RiskNo),
                  SqlText(gstrPolicyIssOffCd), SqlText(gstrSrcSysID),  SqlText(gstrEnsureUserID)};
    return join(v << policyKey() << number(r.LocNo) << SqlText(gstrAppMode));
}

// Neither location nor coverage is sent, so a row is named by section and risk within the policy.
QString listA6(const GridRow& r) {
    QStringList v{SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyIssOffCd)};
    v << policyKey() << number(r.SectNo) << number(r.RiskNo) << SqlText(gstrAppMode) << SqlText(gstrEnsureUserID)
      << SqlText(gstrSrcSysID) << held("D");
    return join(v);
}

// B1 and P3: `trimmed` says how WIP and iteration go, `blank` the value after "N".
QString listB1(const GridRow& r, bool trimmed, const QString& blank) {
    // With trimming, a reference held as "R1  " goes as 'R1'; without it the padding stays inside
    // the quotes.
    const auto wip = [trimmed](const QString& v) { return trimmed ? tr(v) : held(v); };
    return join({wip(gstrRefNo), wip(gstrWipIterNo), number(r.LocNo), section(r), number(r.SectNo),
                 number(r.RiskNo), number(r.CovNo), risk(r), coverage(r), held(gstrRefGroupCd), held("N"),
                 held(blank), tr(gstrAppMode), tr(gstrPolicyNo)});
}

// The personal-lines delete shares the work-grid row delete: the ninth value is the row's stored
// flag there, so it is sent as the grid engine sends it (a blank would take the rows for good).
QString listB2(const GridRow& r) {
    // The location goes as four unquoted digits, so 3 is sent as 0003.
    return join({held(gstrRefNo), held(gstrWipIterNo), digits(r.LocNo, 4), section(r), number(r.SectNo),
                 number(r.RiskNo), number(r.CovNo), risk(r), coverage(r), held(r.CoverageExists ? "Y" : " "),
                 held(r.Level), held(gstrPolicyNo), held(" "), held(gstrAppMode)});
}

QString listB3(const GridRow& r) {
    // The policy number alone keeps its padding; the other texts here are trimmed or built to a
    // fixed width.
    return join({tr(gstrRefNo), tr(gstrWipIterNo), number(r.LocNo), section(r), number(r.SectNo), number(r.RiskNo),
                 number(r.CovNo), risk(r), coverage(r), tr(gstrRefGroupCd), tr(gstrAppMode), held(gstrPolicyNo)});
}

// Stops at section and location: the procedure is not told which risk or coverage the row holds.
QString listB4(const GridRow& r) {
    return join({SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyNo), SqlNumber(r.SectNo),
                 SqlNumber(r.LocNo), SqlText(gstrAppMode)});
}

QString listB5(const GridRow& r) { return join({SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlNumber(r.SectNo)}); }

// Narrows the section key of listB5 to one risk and coverage by appending two numbers, so a change
// to listB5 changes this list as well.
QString listB6(const GridRow& r) { return join({listB5(r), SqlNumber(r.RiskNo), SqlNumber(r.CovNo)}); }

QString listC1(const GridRow& r) {
    return join({tr(gstrRefNo), tr(gstrWipIterNo), number(r.SectNo), number(r.RiskNo), tr(gstrAppMode)});
}

// The location is appended last, after the application mode, because listC1 is reused whole.
QString listC2(const GridRow& r) { return join({listC1(r), number(r.LocNo)}); }

// The personal-lines restore: the delete's layout up to the object numbers.
QString listPersonalRestore(const GridRow& r) {
    return join({held(gstrRefNo), held(gstrWipIterNo), digits(r.LocNo, 4), section(r), number(r.SectNo),
                 number(r.RiskNo), number(r.CovNo)});
}

QString listP2(const GridRow& r) {
    return join({tr(gstrRefNo), tr(gstrWipIterNo), number(r.SectNo), number(r.RiskNo), number(r.CovNo),
                 tr(gstrAppMode)});
}

// The extension delete takes one more argument than its restore: the same six values, then an
// empty literal.
QString listP1(const GridRow& r) { return join({listP2(r), QStringLiteral("''")}); }

// A fixed D stands fourteenth of the fifteen values, just before the application mode.
QString listP4(const GridRow& r) {
    return join({SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyNo), SqlNumber(glCertNo),
                 SqlText(gstrRenewalCertNo), SqlNumber(glEndorNo), SqlNumber(r.SectNo), SqlNumber(r.RiskNo),
                 SqlNumber(r.LocNo), SqlText(gstrEnsureUserID), SqlText(gstrPolicyIssOffCd), SqlText(gstrRefGroupCd),
                 SqlText(gstrSrcSysID), held("D"), SqlText(gstrAppMode)});
}

// Has no risk or coverage number, so the building occupancy commands address a location and
// section.
QString listP5(const GridRow& r) {
    return join({tr(gstrRefNo), tr(gstrWipIterNo), number(r.LocNo), number(r.SectNo), tr(gstrAppMode)});
}

using List = QString (*)(const GridRow&);

// A stored procedure with the function that writes its arguments. A null procedure means the table
// has no such operation, and list is then never called.
struct Call {
    const char* procedure = nullptr;
    List list = nullptr;
};

// Filled by position in the table below: write, delete, restore. An empty pair of braces keeps the
// place of an operation that does not exist.
struct Mapping {
    Call write, del, restore;
};

// List points to a function that takes the row alone, so lists with further parameters need these
// wrappers to fix them.
QString a1Dated(const GridRow& r) { return listA1(r, true); }
QString a1Plain(const GridRow& r) { return listA1(r, false); }
QString b1Trimmed(const GridRow& r) { return listB1(r, true, QStringLiteral(" ")); }
QString b1Held(const GridRow& r) { return listB1(r, false, QStringLiteral(" ")); }
// Same layout as b1Trimmed, but the value after N is '' instead of ' '.
QString p3(const GridRow& r) { return listB1(r, true, QString()); }

// Built once, at the first call. Keys must be in capitals, since the lookup turns the name into
// capitals first. Some tables lack operations: TPACCHLT has just a delete and TACCHLT just a
// write, while TACCHCAT has both through the same two procedures. TPENTDT deletes by risk and
// coverage but restores by section.
const std::map<QString, Mapping>& mappings() {
    static const std::map<QString, Mapping> table = {
        {"TPPRPTY", {{"cl_chn_sect_tpprptyw_pri", a1Dated}, {"cl_cr_tpprptyw_prd", b1Trimmed},
                     {"cl_cr_tpprptyw_undel", listC1}}},
        {"TPCASLTY", {{"cl_chn_sect_tpcasltyw_pri", a1Dated}, {"cl_cr_tpcasltyw_prd", b1Trimmed},
                      {"cl_cr_tpcasltyw_undel", listC1}}},
        {"TPPERSNL", {{"cl_cr_tppersnlw_pri", a1Plain}, {"cl_cr_pl_twrkgrid_prd", listB2},
                      {"cl_cr_twrkgrid_prundel", listPersonalRestore}}},
        {"TPACCHLT", {{}, {"cl_cr_tpacchltw_prd", b1Held}, {}}},
        {"TACCHLT", {{"cl_cr_tpacchltw_pru", listA2}, {}, {}}},
        {"TACCHCAT", {{"cl_cr_tpacchltw_pru", listA2}, {"cl_cr_tpacchltw_prd", b1Held}, {}}},
        {"TPAUTO", {{"cl_cr_tpautow_pri", listA3}, {"cl_cr_tpautow_prd", listB3}, {"cl_cr_tpautow_undel", listC1}}},
        {"TPMARCGO", {{"cl_cr_mr_twrkgrid_pri", listA4}, {"cl_cr_mr_twrkgrid_prd", b1Held},
                      {"cl_cr_mr_twrkgrid_undel", listC1}}},
        {"TPFINLIN", {{"cl_cr_tflliabw_pri", listA5}, {"cl_cr_allfinance_prd", listB4}, {}}},
        {"TFLLIAB", {{}, {"cl_cr_allfinance_prd", listB4}, {"cl_cr_tflliabw_undel", listC2}}},
        {"TFLCRIME", {{"cl_cr_tflcrimw_pri", listA6}, {"cl_cr_tflcrimw_prd", b1Held},
                      {"cl_cr_tflcrimw_undel", listC1}}},
        {"TPSSRVC", {{"cl_cr_ss_twrkgrid_pri", listA4}, {"cl_cr_ss_twrkgrid_prd", b1Held},
                     {"cl_cr_ss_twrkgrid_undel", listC1}}},
        // Its restore is its own undelete, not the delete again.
        {"TPBOILMC", {{"cl_cr_boil_twrkgrid_pri", listA4}, {"cl_cr_boil_twrkgrid_prd", b1Held},
                      {"cl_cr_boil_twrkgrid_undel", listC1}}},
        {"TPAVIA", {{}, {"cl_cr_tpAvSchdW_grid_del", listB5}, {"cl_cr_tpAvSchdW_grid_undel", listB5}}},
        {"TPMARCOMM", {{}, {"cl_cr_tMarComm_grid_del", listB6}, {"cl_cr_tpMarCommW_grid_undel", listB6}}},
        {"TPENTDT", {{}, {"cl_cr_tpEntDetW_grid_del", listB6}, {"cl_cr_tpEntDetW_grid_undel", listB5}}},
        {"TPEILSURV", {{}, {"cl_cr_TPEILSURVW_grid_del", listB5}, {"cl_cr_TPEILSURVW_grid_undel", listB5}}},
    };
    return table;
}

QString command(const Call& call, const GridRow& row) {
    // No procedure gives an empty text, which the callers take as nothing to send. For reference
    // R1, iteration 1, section 2, risk 5 and mode IS, the TPAUTO restore reads: exec
    // cl_cr_tpautow_undel 'R1','1',2,5,'IS'.
    if (!call.procedure) return QString();
    return QStringLiteral("exec ") + QLatin1String(call.procedure) + u' ' + call.list(row);
}

// A command the operation cannot do without.
void send(const QString& text) {
    // Goes to the server at once and not through SaveWrite's queue, so the answer is known before
    // the next step runs.
    if (!SendCommandAccepted(text)) RaiseGridError(kGridFailed, QStringLiteral("The server did not accept: ") + text);
}

QString tableOf(const GridRow& row) {
    // The lookup works on the two-digit code, so section 5 is looked up as 05.
    QString code = digits(row.SectCd, 2);
    return GetStatsTable(code);
}

// The family's own failure shows under its name; the caller raises it as its own failure too.
void raiseIfFailed(qint16 result, const char* family) {
    // The result keeps its number when raised again: 1000 from the property family gives the text
    // "DeletePropRiskTbls failed (1000)." and the error number 1000.
    if (result != 0)
        RaiseGridError(result, QStringLiteral("%1 failed (%2).").arg(QLatin1String(family)).arg(result));
}

bool china() { return gstrCountryCd.trimmed() == u"072"; }

// The further-detail tables of a China property section: money and transit.
void propertyDetails(const GridRow& row, bool restore) {
    // For another country code nothing is sent and the caller goes on as after a success.
    if (!china()) return;
    // Delete and restore differ in the procedure name alone. A refusal here raises, so the transit
    // command is then not sent.
    send((restore ? "exec cl_cr_tpmoneyw_undel " : "exec cl_cr_tpmoneyw_prd ") + p3(row));
    send((restore ? "exec cl_cr_tptrnsit_undel " : "exec cl_cr_tptrnsit_prd ") + p3(row));
}

// Signs, building occupancy and the further details.
void casualtyDetails(const GridRow& row, bool restore) {
    if (!china()) return;
    send((restore ? "exec cl_cr_tpsignw_undel " : "exec cl_cr_tpsignw_prd ") + p3(row));
    send((restore ? "exec cl_cr_tpbldoccw_undel " : "exec cl_cr_tpbldoccw_prd ") + listP5(row));
    send((restore ? "exec cl_cr_tpaldsw_undel " : "exec cl_cr_tpaldsw_prd ") + p3(row));
}

}  // namespace

// An unknown table and an operation without a procedure both give an empty text. The name is
// trimmed and matched without regard to case, so " tpauto" finds TPAUTO.
QString StatTableCommand(StatOperation operation, const QString& table, const GridRow& row) {
    const auto found = mappings().find(table.trimmed().toUpper());
    if (found == mappings().end()) return QString();
    const Mapping& m = found->second;
    return command(operation == StatOperation::Write ? m.write : operation == StatOperation::Delete ? m.del : m.restore,
                   row);
}

// The same twenty values as the TPPRPTY write, so a change to listA1 reaches the users of this
// function too.
QString PropertyRowArguments(const GridRow& row) { return a1Dated(row); }

qint16 UpdateStatTables(const GridRow& row) {
    return RunGridRoutine(QStringLiteral("UpdateStatTables"), false, kGridFailed, [&]() -> qint16 {
        // There is no test of CovNo here, so coverage rows are written as well, unlike in the
        // delete and restore below. A section without a table yields an empty text and the routine
        // returns 0.
        const QString text = StatTableCommand(StatOperation::Write, tableOf(row), row);
        if (!text.isEmpty()) send(text);
        return 0;
    });
}

qint16 DeleteStatTables(const GridRow& row) {
    return RunGridRoutine(QStringLiteral("DeleteStatTables"), true, kGridFailed, [&]() -> qint16 {
        const QString table = tableOf(row);
        // The table's own rows go with the row that has CovNo 0; deleting a single coverage must
        // not take them along. The two family deletes below run for coverage rows too, and also
        // when the section has no table.
        if (row.CovNo == 0 && !table.isEmpty()) {
            const QString text = StatTableCommand(StatOperation::Delete, table, row);
            if (!text.isEmpty()) send(text);
        }
        raiseIfFailed(DeletePropRiskTbls(row), "DeletePropRiskTbls");
        raiseIfFailed(DeleteCaslRiskTbls(row), "DeleteCaslRiskTbls");
        return 0;
    });
}

qint16 UnDeleteStatTables(const GridRow& row) {
    return RunGridRoutine(QStringLiteral("UnDeleteStatTables"), true, kGridFailed, [&]() -> qint16 {
        const QString table = tableOf(row);
        // A section without a table ends here with 0, before the family restores.
        if (table.isEmpty()) return 0;
        // Mirrors the delete: a restored coverage leaves the table's own rows as they are.
        if (row.CovNo == 0) {
            const QString text = StatTableCommand(StatOperation::Restore, table, row);
            if (!text.isEmpty()) send(text);
        }
        raiseIfFailed(UnDeletePropRiskTbls(row), "UnDeletePropRiskTbls");
        raiseIfFailed(UnDeleteCaslRiskTbls(row), "UnDeleteCaslRiskTbls");
        return 0;
    });
}

qint16 DeletePropRiskTbls(const GridRow& row) {
    return RunGridRoutine(QStringLiteral("DeletePropRiskTbls"), true, kGridFailed, [&]() -> qint16 {
        // The coverage extension goes first and for every country; the money and transit details
        // follow for country 072.
        send("exec cl_cr_tcovextnw_prd " + listP1(row));
        propertyDetails(row, false);
        return 0;
    });
}

qint16 UnDeletePropRiskTbls(const GridRow& row) {
    return RunGridRoutine(QStringLiteral("UnDeletePropRiskTbls"), true, kGridFailed, [&]() -> qint16 {
        // Takes listP2, without the closing empty literal that the delete sends.
        send("exec cl_cr_tcovextnw_undel " + listP2(row));
        propertyDetails(row, true);
        return 0;
    });
}

qint16 DeleteCaslRiskTbls(const GridRow& row) {
    return RunGridRoutine(QStringLiteral("DeleteCaslRiskTbls"), true, kGridFailed, [&]() -> qint16 {
        // This command is sent for every country; signs, occupancy and further details follow for
        // country 072.
        send("exec cl_cr_taddinsdw_priud " + listP4(row));
        casualtyDetails(row, false);
        return 0;
    });
}

qint16 UnDeleteCaslRiskTbls(const GridRow& row) {
    return RunGridRoutine(QStringLiteral("UnDeleteCaslRiskTbls"), true, kGridFailed, [&]() -> qint16 {
        // Sends the three detail restores and nothing else, so outside country 072 it returns 0
        // without a command.
        casualtyDetails(row, true);
        return 0;
    });
}

qint16 InsertRiskLocation(const GridRow& row) {
    return RunGridRoutine(QStringLiteral("InsertRiskLocation"), false, kGridFailed, [&]() -> qint16 {
        // Fourteen values, with a fixed N before the user. The coverage number is not among them,
        // as the row stands for a risk at a location.
        QStringList v{SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyIssOffCd)};
        v << policyKey() << number(row.SectNo) << number(row.RiskNo) << number(row.LocNo) << SqlText(gstrRefGroupCd)
          << SqlText(gstrSrcSysID) << held("N") << SqlText(gstrEnsureUserID);
        send("exec cl_cr_trisklocw_pri " + join(v));
        return 0;
    });
}

qint16 SaveDefaultCoverageExtension(const GridRow& row) {
    // Other major lines need no default row and leave before the server is asked anything. The
    // code is trimmed first, so a padded "06 " still counts as 06. The body is not run through
    // RunGridRoutine, so an error raised below passes to the caller.
    if (gstrMajorlineCd.trimmed() != u"06") return 0;
    const QString lookup = "exec cl_cr_get_coverage_form " +
                           join({tr(gstrProductCd), held(digits(row.SectCd, 2)), held(digits(row.RiskCd, 5)),
                                 held(digits(row.CovCd, 5)), tr(gstrRefGroupCd), tr(gvProdEffDt)});
    QVector<QStringList> rows;
    if (!ReadCommandRows(lookup, &rows))
        RaiseGridError(kGridFailed, QStringLiteral("The coverage's detail screen could not be read."));
    // The first column of the last row counts. No rows give a blank screen name, which does not
    // match, so the default row is still written.
    const QString screen = rows.isEmpty() ? QString() : rows.last().value(0).trimmed();
    // A coverage with its own extension screen writes the row there.
    if (screen.compare(QLatin1String("FRMEXTCVRG"), Qt::CaseInsensitive) == 0) return 0;
    QStringList v{SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrPolicyIssOffCd)};
    v << policyKey() << SqlNumber(row.LocNo) << SqlNumber(row.SectNo) << SqlNumber(row.RiskNo) << SqlNumber(row.CovNo);
    const QString blank = QStringLiteral("' '");
    // The blanks hold the places of columns the default row leaves unfilled, and their numbers
    // must match the procedure's parameters: 11 key values, 4 blanks, the 0 as sixteenth, 14
    // blanks, user and mode as 31 and 32, then 5 blanks, 37 in all.
    for (int i = 0; i < 4; ++i) v << blank;
    v << SQL_FormatValue(QStringLiteral("0"), 3);
    for (int i = 0; i < 14; ++i) v << blank;
    v << SqlText(gstrEnsureUserID) << SqlText(gstrAppMode);
    for (int i = 0; i < 5; ++i) v << blank;
    // A coverage saved without its extension row would be rated without one.
    send("exec cl_cr_tcovextnw_pru " + join(v));
    return 0;
}

// Sets the hooks named here and leaves the others, such as deleteSyncReins, as they are. Calling
// it again sets the same functions, so a repeat does no harm.
void InstallStatTableNeighbours() {
    GridSaveHooks& save = GridSaveNeighbours();
    save.insertRiskLocation = InsertRiskLocation;
    save.updateStatTables = UpdateStatTables;
    save.saveDefaultCoverageExtension = SaveDefaultCoverageExtension;
    GridDeleteHooks& del = GridDeleteNeighbours();
    del.deleteStatTables = DeleteStatTables;
    del.unDeleteStatTables = UnDeleteStatTables;
}

}  // namespace koru
