/*
 * Turns a chosen request into a new WIP: CreateWIPFromDurlRequest clears the previous run's
 * globals, reads the office profile, lets the user pick a request and hands it to CopyDurlRequest.
 * That copies the client, main record, instructions, worksheet and layers as stored-procedure
 * calls inside one transaction. A failed step throws, and the catch blocks at the end of the copy
 * report it and reset the WIP globals. The steps share a Run, whose row and totals carry over from
 * one step to the next, so the worksheet must be copied before the layers. After a successful copy
 * the producer lookup decides which screen opens next.
 */
#include "links/durl_new_business.h"

#include "clients/client_load.h"
#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/numbering.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "common/ui/open_screen.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/runtime_error.h"
#include "producers/producer_load.h"
#include "shell/rights.h"

#include <QStringList>

#include <exception>

namespace koru::links {

namespace {

// Numbers of the failure texts that GetMessageText looks up. Some serve several steps: kMsgWipMain
// also covers a missing WIP number, a missing remark id and a failed commit, and kMsgLocationRow
// also covers the two line-specific rows written in copyWorksheet.
constexpr qint32 kMsgOfficeProfile = 2643;
constexpr qint32 kMsgClientInsert = 2644;
constexpr qint32 kMsgWipMain = 2645;
constexpr qint32 kMsgLocationRow = 2646;
constexpr qint32 kMsgAttachmentRow = 2647;
constexpr qint32 kMsgLayerRow = 2648;
constexpr qint32 kMsgLiabilityRow = 2649;
constexpr qint32 kMsgGridRow = 2650;

// A step that failed: its message is shown once the transaction is undone.
struct StepFailed {
    QString text;
};

// One call's literals, kinds as the old SQL_FormatValue took them.
class Call {
public:
    // The arguments carry no parameter names, so they bind by position: the order of the chained
    // calls must match the procedure's parameter list. Adding, dropping or swapping one shifts the
    // values after it.
    explicit Call(const char* procedure) : text_(QStringLiteral("Execute ") + QLatin1String(procedure)) {}
    Call& text(const QString& v) { return add(SQL_FormatValue(v, 1)); }
    Call& number(qint64 v) { return add(QString::number(v)); }
    Call& number(Currency v) { return add(v.toWire()); }
    Call& date(const QString& v) { return add(SQL_FormatValue(v, 4)); }
    const QString& command() const { return text_; }

private:
    // The first literal follows a blank and later ones a comma, so number(1).number(2) on
    // procedure p gives "Execute p 1, 2".
    Call& add(const QString& literal) {
        text_ += (count_++ == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + literal;
        return *this;
    }
    QString text_;
    int count_ = 0;
};

// Runs one call of the copy and turns a false result into StepFailed, so the steps need no return
// codes of their own. Call it only where StepFailed is caught, as in CopyDurlRequest. Pass rows
// when the procedure hands something back.
void send(const Call& call, const QString& failure, QVector<QStringList>* rows = nullptr) {
    if (!RunSaveStep(call.command(), rows)) throw StepFailed{failure};
}

QString message(qint32 n) { return GetMessageText(n); }

// For amounts that go through text() and so are formatted as text literals, where number() would
// put the same digits in bare.
QString amountText(Currency v) { return v.toWire(); }

// The whole-number value of a new remark id; 0 when the numbering gave none.
qint32 newRemarkId() { return GenerateNumber(QStringLiteral("Remarks")).trimmed().toInt(); }

void InsertDurlGridRow(const DurlGridRow& r) {
    send(Call("cl_cr_durl_insert_twrkgrid")
             .text(r.LoginId).text(r.WipNo).text(r.WipIterNo).text(r.RequestText1).text(r.OfficeCode)
             .text(r.RefGroupCd).text(r.CountryCd).number(r.LanguageId).number(r.RequestCount)
             .date(r.EffectiveDate).date(r.ExpirationDate).number(r.SectionNo).number(r.RiskNo)
             .number(r.CoverageNo).text(r.SectionCd).text(r.RiskCd).text(r.CoverageCd).number(r.LocationNo)
             .text(r.RowText).text(amountText(r.RowAmount)).text(r.ClientDetail3).text(r.OfficeCode)
             .text(r.ClientDetail2).text(r.ClientDetail7).text(r.ClientDetail9).number(r.Amount1)
             .number(r.Amount2).number(r.Amount3).text(r.AmountText),
         message(kMsgGridRow));
}

// The section, risk and coverage codes are sent twice in a row because the call has two sets of
// positions for them; both sets must stay.
void InsertDurlAttachmentRow(const DurlGridRow& r) {
    send(Call("cl_cr_durl_insert_triattchw")
             .text(r.WipNo).text(r.WipIterNo).text(r.RequestText1).text(r.OfficeCode).text(r.RefGroupCd)
             .number(r.LocationNo).number(r.SectionNo).number(r.RiskNo).number(r.CoverageNo).text(r.SectionCd)
             .text(r.RiskCd).text(r.CoverageCd).text(r.SectionCd).text(r.RiskCd).text(r.CoverageCd)
             .text(r.AttachLevel).text(r.AttachCode).text(r.FirstRow).text(r.LoginId),
         message(kMsgAttachmentRow));
}

// Every worksheet row goes twice: as the work-grid row and as its attachment.
void writeRow(const DurlGridRow& r) {
    InsertDurlGridRow(r);
    InsertDurlAttachmentRow(r);
}

// The address lines come from the request whatever the location; only the number, the text and the
// remark differ between calls. The WIP keys come from the globals, which CopyDurlRequest must have
// set by then.
void writeLocation(const gateways::DURLRequest& q, qint16 number, const QString& text, const QString& remark) {
    send(Call("cl_cr_durl_insert_tpollocw")
             .text(gstrRefNo).text(gstrWipIterNo).text(gstrRefGroupCd).text(gstrPolicyIssOffCd).text(q.RequestText1)
             .number(number).text(q.AddressText1).text(q.AddressText2).text(q.AddressText3).text(text).text(remark)
             .text(gstrLoginID).text(gstrCountryCd).number(gstrLanguageID.toShort()),
         message(kMsgLocationRow));
}

// The run's state across the copy steps.
struct Run {
    // A reference, so the request must outlive the run.
    gateways::DURLRequest& q;
    // One row reused for the whole worksheet: a field that a step doesn't reset goes out again
    // with the next row.
    DurlGridRow row;
    // Its BaseTotal and PremiumTotal grow while coverages are copied and are read when the layers
    // are written.
    DurlLayerRow layer;
    // Runs on over all locations and isn't reset per country: two countries with 2 and 3 coverages
    // use 1 to 5.
    qint32 deductibleSeq = 1;
};

// Writes a risk row whenever the minor line code changes, then one row, one text and one
// deductible for each coverage. Codes A, A, B give risk 1, its coverages 1 and 2, then risk 2 with
// coverage 1. Only neighbours are grouped: A, B, A would give three risks. The caller sets the
// location and section fields of the row beforehand.
void copyCoverages(Run& run, const gateways::DURLCountry& country, qint16 locationNo, bool property) {
    DurlGridRow& r = run.row;
    for (const gateways::DURLCoverage& c : country.Coverages) {
        if (c.MinorLineCode != r.RiskCd) {
            r.RiskNo += 1;
            r.RiskCd = c.MinorLineCode;
            r.CoverageNo = 0;
            // A risk row carries no coverage of its own.
            r.CoverageCd.clear();
            r.RowAmount = r.Amount1 = r.Amount2 = r.Amount3 = Currency();
            r.AmountText.clear();
            writeRow(r);
        }
        r.CoverageNo += 1;
        r.CoverageCd = c.ClassPerilCode;
        r.RowAmount = r.Amount1 = r.Amount2 = c.CoverageAmount2;
        r.Amount3 = c.CoverageAmount1;
        r.AmountText = c.CoverageAmount1.toWire().trimmed();
        writeRow(r);
        // Summed over every coverage copied in the run, so the layers are worked out on the whole
        // request and not on one location.
        run.layer.BaseTotal += c.CoverageAmount1;
        run.layer.PremiumTotal += c.CoverageAmount2;
        // Each coverage gets its own id, which ties the deductible text to the deductible row
        // written after it. Without a positive id the two couldn't be joined, so the run stops.
        const qint32 remarkId = newRemarkId();
        const QString textFailed = QStringLiteral("Error encountered inserting deductible description into the database.");
        if (remarkId <= 0) throw StepFailed{textFailed};
        send(Call("cl_cr_durl_insert_ttext")
                 .number(remarkId).text(QStringLiteral("06")).number(1).date(run.q.EffectiveDate())
                 .date(run.q.ExpirationDate()).text(gstrLoginID).text(c.DeductibleText).text(gstrPolicyIssOffCd),
             textFailed);
        // The deductible code is sent only for the property lines; the others send two blanks in
        // its place.
        send(Call("cl_cr_durl_insert_tpoldedw")
                 .text(gstrRefNo).text(gstrWipIterNo).number(run.deductibleSeq).text(QString(10, u' '))
                 .number(run.deductibleSeq).text(property ? c.DeductibleCode : QStringLiteral("  ")).number(0)
                 .text(QStringLiteral("C")).number(1).number(r.RiskNo).number(r.CoverageNo).number(locationNo)
                 .number(remarkId).text(gstrLoginID).text(gstrPolicyIssOffCd).text(gstrRefGroupCd)
                 .text(gstrCountryCd).number(gstrLanguageID.toShort()),
             QStringLiteral("Error encountered inserting deductible information into the database."));
        run.deductibleSeq += 1;
    }
}

// Fills the fields common to all rows, writes the request-level row, then branches on the major
// line. "06" and "26" get a location, a section and coverages per country; the other lines get a
// single location built from the request's address and take the coverages of the first country
// only.
void copyWorksheet(Run& run) {
    const gateways::DURLRequest& q = run.q;
    DurlGridRow& r = run.row;
    r.LoginId = gstrLoginID;
    r.WipNo = gstrRefNo;
    r.WipIterNo = gstrWipIterNo;
    r.RequestText1 = q.RequestText1;
    r.RefGroupCd = gstrRefGroupCd;
    r.CountryCd = gstrCountryCd;
    r.LanguageId = gstrLanguageID.toShort();
    r.RequestCount = qint16(q.RequestCount);
    r.EffectiveDate = q.EffectiveDate();
    r.ExpirationDate = q.ExpirationDate();
    r.ClientDetail3 = q.ClientDetail3;
    r.OfficeCode = q.OfficeCode;
    r.ClientDetail2 = q.ClientDetail2;
    r.ClientDetail7 = q.ClientDetail7;
    r.ClientDetail9 = q.ClientDetail9;
    r.AttachCode = q.MajorLineCode + QStringLiteral("00  ");
    r.RowAmount = r.Amount1 = q.RequestAmount4;
    writeRow(r);
    // Set after the first row has gone out, so that row alone keeps the initial value of FirstRow.
    r.FirstRow = QStringLiteral("N");

    if (q.MajorLineCode == u"06" || q.MajorLineCode == u"26") {
        send(Call("cl_cr_durl_insert_tpprptyw")
                 .text(gstrRefNo).text(gstrWipIterNo).text(gstrPolicyIssOffCd).text(gstrRefGroupCd).number(1)
                 .number(0).text(QString()).text(q.RiskText1).text(q.RiskText2).text(q.ClientDetail2)
                 .text(QStringLiteral("01")).text(gstrLoginID).number(1),
             message(kMsgLocationRow));
        qint16 section = 1;
        for (const gateways::DURLCountry& country : q.Countries) {
            writeLocation(q, country.CountryNumber, country.CountryText1, QString());
            // Numbering restarts in each country. Clearing RiskCd matters as much as the numbers:
            // if one country ends with minor line A and the next begins with A, copyCoverages
            // would otherwise see no change and write no risk row for the second.
            r.SectionNo = r.RiskNo = r.CoverageNo = 0;
            r.SectionCd.clear();
            r.RiskCd.clear();
            r.CoverageCd.clear();
            r.LocationNo = country.CountryNumber;
            r.RowText = country.CountryText2;
            // The coverages of the previous country left their own amounts in the row, so the
            // request amount is put back for the location and section rows.
            r.RowAmount = r.Amount1 = q.RequestAmount4;
            r.Amount2 = r.Amount3 = Currency();
            r.AmountText.clear();
            writeRow(r);
            // The location row above went out with section 0; the same row now goes again as the
            // section. The counter rises per country, so the second country's section is 2.
            r.SectionNo = section++;
            r.SectionCd = q.MajorLineCode;
            writeRow(r);
            copyCoverages(run, country, country.CountryNumber, true);
        }
        return;
    }
    // "03" only adds this one row and then goes on through the common path below, unlike the
    // property lines, which return.
    if (q.MajorLineCode == u"03")
        send(Call("cl_cr_durl_insert_tpcasltyw")
                 .text(gstrRefNo).text(gstrWipIterNo).number(1).number(0).text(QStringLiteral("   "))
                 .text(q.ClientDetail7).text(q.ClientDetail9).text(q.RiskText1).text(gstrLoginID)
                 .text(gstrPolicyIssOffCd).text(gstrRefGroupCd),
             message(kMsgLocationRow));
    // Without countries there are no coverages to copy, and Country(1) below would have nothing to
    // return. The worksheet then ends with the request-level row.
    if (q.Countries.empty()) return;
    writeLocation(q, 1, q.AddressText4, q.AddressText1);
    // RowAmount and Amount1 still hold the request amount from the first row, so the location and
    // section rows repeat it.
    r.LocationNo = 1;
    r.RowText = q.AddressText4;
    writeRow(r);
    r.SectionNo = 1;
    r.SectionCd = q.MajorLineCode;
    r.RowText = q.AddressText1;
    writeRow(r);
    copyCoverages(run, q.Country(1), 1, false);
}

// Writes each layer and its liability items. Needs the totals that copyWorksheet gathered; run
// earlier, the premiums and bases would be worked out on incomplete sums.
void copyLayers(Run& run) {
    DurlLayerRow& l = run.layer;
    l.WipNo = gstrRefNo;
    l.WipIterNo = gstrWipIterNo;
    l.IssuingOffice = gstrPolicyIssOffCd;
    l.LoginId = gstrLoginID;
    for (int i = 1; i <= run.q.LayerCount(); ++i) {
        const gateways::DURLLayer& layer = run.q.Layer(i);
        l.LayerNo = qint16(i);
        l.LayerValue = layer.LayerValue;
        l.LayerPercent = layer.LayerPercent;
        // The layer's share of the summed premium: a total of 2000 at 25 percent gives 500.
        l.LayerPremium = l.PremiumTotal * layer.LayerPercent / 100;
        // Zero units is a case of its own: the layer is sent with 1 unit and its own limit as
        // base. Any other count is sent as it is, with the coverage total as base.
        l.LayerUnits = layer.LayerUnits == 0 ? qint16(1) : qint16(layer.LayerUnits);
        l.LayerBase = layer.LayerUnits == 0 ? layer.LayerLimit : l.BaseTotal;
        send(Call("cl_cr_durl_insert_trilayerw")
                 .text(l.WipNo).text(l.WipIterNo).text(l.IssuingOffice).text(l.FixedCode).number(l.LayerNo)
                 .number(l.LayerUnits).number(l.LayerFlag1).number(l.LayerFlag2).number(l.LayerBase)
                 .number(l.LayerValue).number(l.LayerPremium).number(l.LayerPercent).text(l.ActiveFlag)
                 .text(l.LoginId),
             message(kMsgLayerRow));
        qint16 itemNo = 0;
        for (const gateways::DURLLayerItem& e : layer.Items) {
            // Counted before the skip, so an item keeps its position in the request: percentages
            // 50, 0, 50 are written as items 1 and 3.
            ++itemNo;
            if (!(e.ItemPercent > Currency())) continue;
            const auto [code1, code2] = LiabilityCodes(e.TypeCode, e.Code);
            // The item's amounts are shares of this layer's base and premium, not of the request
            // totals: a base of 1000 at 40 percent gives 400.
            send(Call("cl_cr_durl_insert_triliabw")
                     .text(l.WipNo).text(l.WipIterNo).text(QStringLiteral("000000")).text(l.IssuingOffice)
                     .number(l.LayerNo).number(l.LayerUnits).number(itemNo).text(code1).text(code2).text(e.TypeCode)
                     .text(QStringLiteral(" ")).number(l.LayerBase * e.ItemPercent / 100).number(e.ItemPercent)
                     .number(l.LayerPremium * e.ItemPercent / 100).number(e.ItemPercent).number(e.ItemAmount2)
                     .text(l.LoginId).text(e.Text).number(e.ItemAmount1),
                 message(kMsgLiabilityRow));
        }
    }
}

// An empty result reads as no selection, so until it is replaced the run ends before anything is
// written.
std::optional<gateways::DURLRequest> selectionScreen() {
    return std::nullopt;  // replaced by the links folder's registration
}

}  // namespace

// Picks which of the two code positions an item fills. Type "01" with code "123" gives "123000"
// and six blanks, type "12" the reverse; a blank type or "90" gives zeros in both, and an unlisted
// type blanks in both. Apart from the blank test the type is compared untrimmed.
std::pair<QString, QString> LiabilityCodes(const QString& typeCode, const QString& code) {
    const QString blanks(6, u' ');
    const QString zeros = QStringLiteral("000000");
    if (typeCode.trimmed().isEmpty() || typeCode == u"90") return {zeros, zeros};
    const QString mapped = code + QStringLiteral("000");
    if (typeCode == u"01" || typeCode == u"02" || typeCode == u"14" || typeCode == u"15" || typeCode == u"16")
        return {mapped, blanks};
    if (typeCode == u"12" || typeCode == u"13" || typeCode == u"17") return {blanks, mapped};
    // The one type that checks for a blank code: it then leaves both positions blank instead of
    // sending bare zeros.
    if (typeCode == u"18") return {blanks, code.trimmed().isEmpty() ? blanks : mapped};
    return {blanks, blanks};
}

// The set is built on the first call and returned by reference, so a screen replaced here is used
// by later calls.
DurlRunScreens& DurlScreens() {
    static DurlRunScreens screens{selectionScreen, [] { ShowWithModalStyle(LoadScreen(QStringLiteral("frmDurlprod"))); },
                                  [] { ShowModalScreen(QStringLiteral("frmDurlProducer")); }};
    return screens;
}

// Looks for producer rows under the WIP in work, so gstrRefNo must already be set by
// CopyDurlRequest. A failed read and an empty result both give false and leave the producer
// globals alone.
bool DurlProducerKnown(const QString& producerCode) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(QStringLiteral("Execute cl_cr_select_koruprod ") + SQL_FormatValue(gstrRefNo, 1) + ", " +
                             SQL_FormatValue(gstrRefGroupCd, 1),
                         &rows) ||
        rows.isEmpty())
        return false;
    // LoadProducerRecord takes no arguments, so the mode, the code and the cleared record are
    // prepared in globals first. They stay changed even when the load returns false.
    gstrProducerMode = QStringLiteral("M");
    gstrSelProducerCd = producerCode;
    ClearProducerRecord(gProducerMain);
    return LoadProducerRecord();
}

// Returns true only after the commit. The transaction object lives inside the try block, so it is
// destroyed before a catch block opens its message box.
bool CopyDurlRequest(gateways::DURLRequest& q, const QString& managerTypeCd, const QString& officeCountryCd) {
    try {
        SaveTransaction unit;
        q.DateFormat = GetShortDatePattern();
        // Padded or cut to exactly ten characters. An empty number becomes ten blanks, which is
        // why the check below trims first.
        gstrRefNo = GenerateNumber(QStringLiteral("WIP")).trimmed().leftJustified(10, u' ', true);
        if (gstrRefNo.trimmed().isEmpty()) throw StepFailed{message(kMsgWipMain)};
        QVector<QStringList> client;
        send(Call("cl_cr_durl_client_insert")
                 .text(QString::number(q.DnBNumber)).text(q.ClientName).text(q.AddressText1).text(q.AddressText2)
                 .text(gstrPolicyIssOffCd).text(gstrRefGroupCd).text(gstrLoginID).number(gstrLanguageID.toShort()),
             message(kMsgClientInsert), &client);
        // With no row returned the client id stays as it was, which is why the caller clears the
        // client record before the copy.
        if (!client.isEmpty() && !client.first().isEmpty()) gClientRecord.ClientId = client.first().first().trimmed();
        // These globals are set before the main insert because that call, and the worksheet steps
        // after it, read several of them.
        gstrWipIterNo = QStringLiteral("1");
        glCertNo = 0;
        gstrProductCd.clear();
        gvDurlRequestNo = q.RequestNumber;
        gstrDurlProducerCd = q.ProducerCode;
        gstrAppMode = QStringLiteral("NS");
        gstrDurlGridUpdated = QStringLiteral("N");
        gbWorksheetSaved = true;
        // One id for the main record and all its instruction lines, which are stored as texts
        // under it.
        const qint32 remarkId = newRemarkId();
        if (remarkId <= 0) throw StepFailed{message(kMsgWipMain)};
        // Pads with leading zeros: 1234 at width 9 gives "000001234". A longer number isn't cut.
        const auto digits = [](qint64 v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); };
        send(Call("cl_cr_durl_insert_wip_main")
                 .text(gstrRefGroupCd).text(gstrRefNo).text(gstrWipIterNo).text(gstrPolicyIssOffCd)
                 .text(q.RequestText1).number(glCertNo).text(digits(q.RequestNumber, 9)).number(q.RequestCount)
                 .number(q.RequestFlag).text(q.ClientDetail5).text(q.OfficeCode).text(q.PolicyNumber)
                 .text(q.RequestText2).text(q.PaymentMethodCode).text(digits(q.DnBNumber, 9))
                 .number(q.RequestAmount1).text(digits(q.RequestCode, 2)).text(q.ClientDetail8)
                 .date(q.EffectiveDate()).date(q.ExpirationDate()).text(gstrAppMode).text(q.ClientName)
                 .text(gstrProductCd).text(q.ClientDetail2).number(q.RequestAmount2).text(q.ClientDetail7)
                 .text(q.ClientDetail9).text(QStringLiteral("Y")).text(q.ClientDetail3)
                 .text(gClientRecord.ClientId.trimmed()).number(remarkId).text(q.ProducerCode)
                 .number(q.RequestAmount3).text(gstrLoginID).text(officeCountryCd)
                 .number(gstrLanguageID.toShort()).text(managerTypeCd),
             message(kMsgWipMain));
        for (int i = 1; i <= q.InstructionCount(); ++i) {
            const gateways::DURLInstruction& line = q.Instruction(i);
            send(Call("cl_cr_durl_insert_ttext")
                     .number(remarkId).text(QStringLiteral("2")).number(line.LineNumber).date(q.EffectiveDate())
                     .date(q.ExpirationDate()).text(gstrLoginID).text(line.Text).text(gstrPolicyIssOffCd),
                 QStringLiteral("Error encountered inserting instruction line %1 into the database.").arg(i));
        }
        Run run{q, {}, {}, 1};
        copyWorksheet(run);
        copyLayers(run);
        if (!unit.commit()) throw StepFailed{message(kMsgWipMain)};
        // Set only once the commit has succeeded, so a failed copy doesn't leave them describing
        // this request.
        gstrDurlMajorLineCd = q.MajorLineCode;
        // The shared row still holds the last risk written, so this is the minor line of the last
        // coverage copied, not the first.
        gstrDurlMinorLineCd = run.row.RiskCd;
        gstrDurlEffectiveDt = q.EffectiveDate();
        gstrDurlWipProducerCd = q.ProducerCode;
        return true;
    } catch (const StepFailed& f) {
        forms::MsgBox(f.text, forms::vbOKOnly);
    } catch (const RuntimeError& e) {
        forms::MsgBox(QString::number(e.number()) + "\r\n" + e.description(), forms::vbOKOnly | forms::vbCritical);
    } catch (const std::exception& e) {
        forms::MsgBox(QStringLiteral("6\r\n") + QString::fromUtf8(e.what()), forms::vbOKOnly | forms::vbCritical);
    }
    // Nothing was kept: the WIP in work is none.
    gstrRefNo.clear();
    gvDurlRequestNo = QString();
    gbWorksheetSaved = false;
    return false;
}

// Each early exit refreshes the menu rights; after a successful copy the next screen opens
// instead.
void CreateWIPFromDurlRequest() {
    ClearClientRecord();
    ClearProducerRecord(gProducerMain);
    gvDurlRequestNo = QString();
    gstrProductCd.clear();
    gstrDurlProducerCd.clear();
    gstrDurlMajorLineCd.clear();
    gstrDurlMinorLineCd.clear();
    gstrDurlEffectiveDt.clear();
    QVector<QStringList> office;
    // Only a failed read ends the run. An office without a profile row goes on with an empty
    // manager type and country.
    if (!ReadCommandRows(QStringLiteral("Execute cl_cr_toffprof_prs ") + SQL_FormatValue(gstrPolicyIssOffCd, 1),
                         &office)) {
        forms::MsgBox(message(kMsgOfficeProfile), forms::vbOKOnly);
        RefreshMainMenuRights();
        return;
    }
    // value() gives an empty string when the row is shorter, so missing columns aren't an error.
    // The index counts from 0.
    const QString managerType = office.isEmpty() ? QString() : office.first().value(6).trimmed();
    const QString officeCountry = office.isEmpty() ? QString() : office.first().value(7).trimmed();
    std::optional<gateways::DURLRequest> request = DurlScreens().selectRequest();
    if (!request) {
        RefreshMainMenuRights();
        return;
    }
    // The copy has already shown its own message, so none is added here.
    if (!CopyDurlRequest(*request, managerType, officeCountry)) {
        RefreshMainMenuRights();
        return;
    }
    // Must follow the copy, since the lookup uses the new WIP number. An unknown producer goes to
    // the mapping screen first.
    if (DurlProducerKnown(request->ProducerCode)) DurlScreens().showProduct();
    else DurlScreens().showProducerMapping();
}

}  // namespace koru::links
