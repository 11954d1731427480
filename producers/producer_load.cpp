/*
 * Reads one producer from the database into whichever of the three global record copies the
 * current mode selects. LoadProducerRecord builds its command from globals, buffers the result
 * rows as text, flushes the result and only then lets fillRecord convert the columns. Code, group,
 * mode and two of the outputs travel through globals, so gstrSelProducerCd and gstrProducerMode
 * must be set before the call. ProducerChangeSourceCd supplies an optional last argument, which
 * the producer searches append in the same way.
 */
#include "producers/producer_load.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/clienttaxid.h"
#include "common/text/dates.h"
#include "common/text/numtext.h"
#include "platform/dbclient/dbclient.h"
#include "platform/forms/loaded.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

#include <limits>

namespace koru {

namespace {

// A whole number of a result column; an empty or NULL column reads as 0.
qint32 wholeNumber(const QString& text) {
    QString t = NormalizeNumberText(text.trimmed());
    return t.isEmpty() ? 0 : ValInt32(StripCommasAndDollars(t));
}

// Clamps to the 16-bit range before the cast, so 40000 becomes 32767; a bare cast would wrap it to
// -25536.
qint16 smallNumber(const QString& text) {
    const qint32 n = wholeNumber(text);
    return qint16(qBound(qint32(std::numeric_limits<qint16>::min()), n, qint32(std::numeric_limits<qint16>::max())));
}

Currency realNumber(const QString& text) {
    QString t = NormalizeNumberText(text.trimmed());
    return ValCurrency(StripCommasAndDollars(t));
}

// One row of the producer read into the copy; row[i] is result column i + 1.
void fillRecord(ProducerRecord& r, const QStringList& row) {
    // Lets the lines below use the 1-based column numbers of the result. QStringList::value gives
    // an empty string past the end, so a short row leaves blank fields instead of failing. Columns
    // 13 and 51 have no field here; LoadProducerRecord takes 51 itself.
    const auto col = [&row](int n) { return row.value(n - 1); };
    r.ProducerCd = col(1);
    r.FirstName = col(2);
    r.LastName = col(3);
    r.AgreementDate = FormatServerDate(col(4));
    r.CancelDate = FormatServerDate(col(5));
    r.StatusCd = col(6);
    r.ProducerTypeCd = col(7);
    r.BranchCd = col(8);
    r.Col9Text = col(9);
    r.BondAmount = col(10);
    r.OverdueDays = wholeNumber(col(11));
    // Every copy keeps the credit term as stored, decimals included.
    r.CreditTerm = realNumber(col(12));
    r.Col14Text = col(14);
    r.NetGrossInd = col(15);
    r.Col16Number = wholeNumber(col(16));
    r.RemarkId = wholeNumber(col(17));
    r.HomeFax = col(18);
    r.WorkFax = col(19);
    r.HomePhone = col(20);
    r.WorkPhone = col(21);
    r.HomeBeeper = col(22);
    r.WorkBeeper = col(23);
    r.HomeMobile = col(24);
    r.WorkMobile = col(25);
    r.ProducerNo = wholeNumber(col(26));
    r.AddressLine1 = col(27);
    r.AddressLine2 = col(28);
    r.AddressLine4 = col(29);
    r.Col30Text = col(30);
    r.Col31Text = col(31);
    r.AddressLine5 = col(32);
    r.CategoryCd = col(33);
    r.Col34Text = col(34);
    r.CreditRejectReasonCd = col(35);
    r.CreditLimit = wholeNumber(col(36));
    r.BondTypeCd = col(37);
    r.BondValidity = smallNumber(col(38));
    r.TaxApplicable = col(39);
    r.Col40Flag = col(40);
    r.CreditFlag = col(41);
    r.RegisterDate = FormatServerDate(col(42));
    r.Col43Flag = col(43);
    r.Col44Flag = col(44);
    r.Col45Cd = col(45);
    r.AgrLicNo = col(46);
    r.IssueCompanyCd = col(47);
    r.AltLastName = col(48);
    r.AltFirstName = col(49);
    r.Col50Text = col(50);
    r.AddressLine3 = col(52);
    r.Col53Text = col(53);
    r.Col54Text = col(54);
    r.Col55Text = col(55);
    r.Col56Text = col(56);
    r.Col57Date = FormatServerDate(col(57));
    r.IndOrgInd = col(58);
    r.CorpNominee = col(59);
    r.BusRegNo = col(60);
    r.RUTNo = RightAlignRUT(col(61));
}

}  // namespace

ProducerRecord* ProducerRecordOfMode(const QString& mode) {
    if (mode == QLatin1String("M")) return &gProducerMain;
    if (mode == QLatin1String("S")) return &gProducerSub;
    if (mode == QLatin1String("A")) return &gProducerAddl;
    return nullptr;
}

QString ProducerChangeSourceCd() {
    if (gstrAppMode != QLatin1String("ES") || !gbProducerChangeEndt) return QString();
    // The general-information screen says whether its producer in hand is the main one; while it
    // is not loaded, none is.
    const QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML"));
    // A property that was never set gives an invalid QVariant, whose toBool is false, so that case
    // also ends with an empty source.
    if (!ginfo || !ginfo->property("m_bMainProd").toBool()) return QString();
    return gstrPolDetProdSourceCd;
}

bool LoadProducerRecord() {
    QStringList args{SQL_FormatValue(gstrSelProducerCd.trimmed(), 1), SQL_FormatValue(gstrRefGroupCd, 1)};
    const QString source = ProducerChangeSourceCd();
    // The command carries two arguments without a source and three with one; no empty placeholder
    // is sent.
    if (!source.isEmpty()) args << SQL_FormatValue(source, 1);
    const QString command = QStringLiteral("Execute cl_chn_select_producer ") + args.join(QStringLiteral(", "));
    if (SQL_Select(giDBConn, command) == 0) {
        SQL_FlushResults(giDBConn);
        return false;
    }
    // Every row is taken as text before the flush, so this result is finished with when
    // GetProducerEMails sends its own command.
    QVector<QStringList> rows;
    while (SqlNextRow(giDBConn) != dbclient::NO_MORE_ROWS) {
        QStringList row;
        for (qint16 c = 1; c <= 61; ++c) row << SqlData(giDBConn, c);
        rows << row;
    }
    SQL_FlushResults(giDBConn);
    if (rows.isEmpty()) return false;

    ProducerRecord* copy = ProducerRecordOfMode(gstrProducerMode);
    if (!copy) return true;  // a row was found; no copy is named
    // The main and second copies take the first producer; the additional copy the last.
    const bool firstOnly = copy != &gProducerAddl;
    for (const QStringList& row : rows) {
        fillRecord(*copy, row);
        // Index 50 is result column 51, since the list counts from 0.
        gstrProdCommTypeCd = FixedWidth(row.value(50), 2);
        gstrCurrentRUTNo = copy->RUTNo;
        if (firstOnly) {
            // With three rows, "M" and "S" stop after the first, while "A" overwrites its copy
            // twice and ends with the third. The e-mail read belongs to the first-row path.
            GetProducerEMails(*copy);
            break;
        }
    }
    return true;
}

bool GetProducerEMails(ProducerRecord& record) {
    QVector<QStringList> rows;
    if (ReadCommandRows(QStringLiteral("exec lad_tphonref_EMail_prs ") + SQL_FormatValue(gstrRefGroupCd, 1) +
                            QStringLiteral(", ") + SQL_FormatValue(record.ProducerCd, 1),
                        &rows)) {
        // Result columns 3 and 4 hold the two addresses. With several rows the last one wins; with
        // none the record keeps what it had.
        for (const QStringList& row : rows) {
            record.HomeEMail = row.value(2);
            record.WorkEMail = row.value(3);
        }
    }
    return true;
}

}  // namespace koru
