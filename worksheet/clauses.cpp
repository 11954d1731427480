#include "worksheet/clauses.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/fixedtext.h"
#include "common/text/numtext.h"
#include "common/text/trace.h"
#include "worksheet/save_batch.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"

#include <QHash>
#include <QLineEdit>
#include <QStringList>
#include <QSet>
#include <QVector>
#include <QWidget>

#include <exception>

namespace koru {

namespace {

struct EndorsementEntry {
    QString description;  // 60 characters
    QString code;         // 4 characters
    QString kind;         // 1 character: "F", "W", "M" take a template
    QString indicator;
};

QString clausesNumber(qint64 value) { return QString::number(value); }
QString digits(qint32 value, int width) { return QString::number(value).rightJustified(width, u'0'); }

QString command(const char* procedure, const QStringList& values) {
    return QStringLiteral("exec ") + QLatin1String(procedure) + u' ' + values.join(QStringLiteral(", "));
}

// "R" once the general information shows a policy number, else "P".
QString endorsementLevel() {
    if (QWidget* ginfo = gfrmGInfo.isNothing() ? nullptr : forms::loadedScreen(gfrmGInfo.formName()))
        if (const auto* policy = ginfo->findChild<QLineEdit*>(QStringLiteral("txtPolicy")))
            if (!TrimBlanks(policy->text()).isEmpty()) return QStringLiteral("R");
    return QStringLiteral("P");
}

// The answers of the product's own queries while a ProductEndorsementsKept lives, by query text;
// the coverage lists of new rows by the element they stand for; the product date as sent.
struct KeptAnswers {
    int holders = 0;
    QHash<QString, QVector<QStringList>> rows;
    QHash<QString, QVector<QStringList>> coverageLists;
    QString dateIn, dateLiteral;
    // The text documents asked for: the server makes one once and keeps it, so a save asks once.
    QSet<QString> documents;
};
KeptAnswers& kept() {
    static KeptAnswers k;
    return k;
}

// The rows of the query made by makeQuery, from those kept in cache under key when it was read
// before while answers are kept (the query is then not even made).
template <class MakeQuery>
bool readKeptRows(QHash<QString, QVector<QStringList>>& cache, const QString& key, MakeQuery makeQuery,
                  QVector<QStringList>* rows, bool needsZeroStatus) {
    const bool keeping = kept().holders > 0;
    if (keeping)
        if (const auto it = cache.constFind(key); it != cache.constEnd()) {
            *rows = *it;
            return true;
        }
    if (!ReadCommandRows(makeQuery(), rows) || (needsZeroStatus && SqlRetStatus(giDBConn) != 0)) return false;
    if (keeping) cache.insert(key, *rows);
    return true;
}

// The rows of a query of the product's own, from what is kept when it was read before.
bool readProductRows(const QString& query, QVector<QStringList>* rows, bool needsZeroStatus) {
    return readKeptRows(kept().rows, query, [&query] { return query; }, rows, needsZeroStatus);
}

// The mandatory entries of a list's rows appended to list.
void appendMandatory(const QVector<QStringList>& rows, QVector<EndorsementEntry>& list) {
    for (const QStringList& r : rows) {
        const QString indicator = TrimBlanks(r.value(2)).toUpper();
        if (indicator != u"Y" && indicator != u"M") continue;
        list.append({FixedWidth(r.value(1), 60), FixedWidth(r.value(0), 4), FixedWidth(r.value(3), 1), r.value(2)});
    }
}

bool takesTemplate(const QString& kind) { return kind == u"F" || kind == u"W" || kind == u"M"; }

// The element a row's coverage list is read by: the server reads it from the row, which holds the
// codes sent, so within one save every new row of an element has the list of the first one read.
QString coverageElement(const GridRow& row) {
    if (row.CovNo <= 0) return QStringLiteral("none");
    return QStringLiteral("%1/%2/%3/%4").arg(row.Level).arg(row.SectCd).arg(row.RiskCd).arg(row.CovCd);
}

bool collectCoverageMandatory(const GridRow& row, QVector<EndorsementEntry>& list) {
    QVector<QStringList> rows;
    if (!readKeptRows(kept().coverageLists, coverageElement(row), [&row] { return CoverageEndorsementListCommand(row); },
                      &rows, true))
        return false;
    appendMandatory(rows, list);
    return true;
}

bool insertMandatory(const GridRow& row) {
    const QString level = endorsementLevel();
    QVector<EndorsementEntry> list;
    // Both lists are read before anything is attached: a list that cannot be read attaches none.
    QVector<QStringList> standard;
    if (!readProductRows(StandardEndorsementListCommand(row), &standard, true)) return false;
    appendMandatory(standard, list);
    if (!collectCoverageMandatory(row, list)) return false;
    for (const EndorsementEntry& e : list) {
        QString templateCode;
        if (takesTemplate(e.kind)) {
            QVector<QStringList> rows;
            if (!readProductRows(command("cl_ch_template_cd_prs",
                                         {SqlText(gstrRefGroupCd), SqlText(gstrProductCd), SqlText(TrimBlanks(e.code))}),
                                 &rows, false))
                return false;
            if (!rows.isEmpty()) templateCode = TrimBlanks(rows.last().value(0));
        }
        QStringList values =
            EndorsementInsertValues(glCertNo, glEndorNo, e.code, level, row.LocNo, row.SectNo, row.RiskNo, row.CovNo);
        if (!templateCode.isEmpty()) values << SQL_FormatValue(templateCode, 2);
        // Within a save these go with the row's writes.
        if (!SaveWrite(command("cl_ch_tpolstenw_pri", values))) return false;
        if (templateCode.isEmpty() || e.kind != u"W") continue;
        const QString document = command("cl_cr_ttextdoc_pri", {SqlText(gstrPolicyIssOffCd), SQL_FormatValue(templateCode, 2),
                                                                clausesNumber(1), SqlText(gstrSrcSysID), SqlText(gstrEnsureUserID)});
        KeptAnswers& k = kept();
        if (k.holders > 0 && k.documents.contains(document)) continue;
        if (!SaveWrite(document)) return false;
        if (k.holders > 0) k.documents.insert(document);
    }
    return true;
}

// The product date as the lists send it; read through the locale once while answers are kept.
QString productDateLiteral() {
    KeptAnswers& k = kept();
    if (k.holders == 0) return SqlDateLiteral(gvProdEffDt);
    if (k.dateLiteral.isNull() || k.dateIn != gvProdEffDt) {
        k.dateIn = gvProdEffDt;
        k.dateLiteral = SqlDateLiteral(gvProdEffDt);
    }
    return k.dateLiteral;
}

}  // namespace

QString StandardEndorsementListCommand(const GridRow& row) {
    return command("cl_ch_standard_endor_prs", {SqlText(gstrProductCd), SqlText(gstrRefGroupCd), SqlText(digits(row.SectCd, 2)),
                                                SqlText(digits(row.RiskCd, 5)), SqlText(digits(row.CovCd, 5)),
                                                productDateLiteral()});
}

QString CoverageEndorsementListCommand(const GridRow& row) {
    return command("cl_cr_cov_lvl_endor_prs",
                   {SqlText(gstrRefNo), SqlText(gstrWipIterNo), SqlText(gstrRefGroupCd), clausesNumber(row.LocNo), clausesNumber(row.SectNo),
                    clausesNumber(row.RiskNo), clausesNumber(row.CovNo), SqlText(gstrProductCd), QuotedText(gvProdEffDt),
                    SqlText(gstrProductCd), productDateLiteral()});
}

QStringList EndorsementInsertValues(qint32 certNo, qint32 endorNo, const QString& code, const QString& level,
                                    qint32 locNo, qint32 sectNo, qint32 riskNo, qint32 covNo) {
    return {SqlText(gstrRefNo),      SqlText(gstrWipIterNo),     SqlText(gstrPolicyNo),       clausesNumber(certNo),
            SqlText(gstrRenewalCertNo), clausesNumber(endorNo),      SqlText(code),               SqlText(gstrEnsureUserID),
            SqlText(gstrPolicyIssOffCd), SqlText(gstrRefGroupCd), SqlText(gstrSrcSysID),      SqlText(level),
            clausesNumber(riskNo),       clausesNumber(locNo),           QStringLiteral("''"),     clausesNumber(0),
            clausesNumber(sectNo),       clausesNumber(covNo),           QStringLiteral("''")};
}

bool ClauseSelection_ReadsWork(const GridRow& row) {
    return kept().holders == 0 || !kept().coverageLists.contains(coverageElement(row));
}

ProductEndorsementsKept::ProductEndorsementsKept() { ++kept().holders; }

ProductEndorsementsKept::~ProductEndorsementsKept() {
    if (--kept().holders == 0) kept() = KeptAnswers{};
}

qint16 ClauseSelection_ExistingRows(const GridRow& row) {
    TraceRoutine("GRIDAPI:ClauseSelection_ExistingRows", 0);
    qint16 count = 1;
    try {
        if (row.Level == "P" || row.Level == "S" || row.Level == "R" || row.Level == "C") {
            const QString query = command("cl_chl_Twrkgrid_prs", {SqlText(gstrRefNo), SqlText(gstrWipIterNo),
                                                                  clausesNumber(row.LocNo), clausesNumber(row.SectNo),
                                                                  clausesNumber(row.RiskNo), clausesNumber(row.CovNo)});
            // A query that could not be run says nothing about the row: never "new".
            count = -1;
            if (ExecuteSQLCommand(query) == 1 && SqlRetStatus(giDBConn) == 0 &&
                SqlResults(giDBConn) == dbclient::SUCCEED) {
                qint16 rows = 0;
                int rc;
                while ((rc = SqlNextRow(giDBConn)) == dbclient::REG_ROW) ++rows;
                if (rc == dbclient::NO_MORE_ROWS) count = rows;
            }
        }
        SQL_FlushResults(giDBConn);
    } catch (const std::exception&) {
        count = -1;
    }
    TraceRoutine("GRIDAPI:ClauseSelection_ExistingRows", 1);
    return count;
}

bool ClauseSelection_InsertMandatoryEndorsements(const GridRow& row) {
    TraceRoutine("GRIDAPI:ClauseSelection_InsertMandatoryEndorsements", 0);
    bool done = false;
    try {
        done = insertMandatory(row);
        SQL_FlushResults(giDBConn);
    } catch (const RuntimeError& e) {
        forms::MsgBox(QString::number(e.number()) + "\r\n" + e.description(), forms::vbCritical);
    } catch (const std::exception& e) {
        forms::MsgBox(QStringLiteral("1000\r\n") + QString::fromUtf8(e.what()), forms::vbCritical);
    }
    TraceRoutine("GRIDAPI:ClauseSelection_InsertMandatoryEndorsements", 1);
    return done;
}

}  // namespace koru
