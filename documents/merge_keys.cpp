/*
 * Turns the merge keys of a letter into text. A key enters through GetMergeKeyValue, valueOf
 * compares it with the known names, and the function it picks reads globals, worksheet rows or
 * server rows. Helpers throw KeyFailure or KeyCancelled, and GetMergeKeyValue turns these into the
 * Failed and Cancelled states. RunState outlives a single key: it keeps the user's answers and the
 * claims lists, so {POLICYYEAR} has to be asked before the other claims keys have anything to
 * return. Values with several entries are plain text with a carriage return after each entry,
 * which lets lists built from the same rows line up in a letter.
 */
#include "documents/merge_keys.h"

#include "common/db/svcquery.h"
#include "common/dialogs/frmDocumentDialog.h"
#include "common/globals.h"
#include "common/services/claimsmade.h"
#include "common/services/client_record.h"
#include "common/services/producer_record.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "documents/letter_text.h"
#include "money/currency.h"
#include "platform/forms/grid.h"
#include "platform/forms/pointer.h"
#include "platform/forms/registry.h"
#include "worksheet/gridrow.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratingscreen.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <map>
#include <vector>
#include "documents/documents_constants.h"

namespace koru {

namespace {

constexpr qint32 kMsgExposureQuestion = 25800;
constexpr qint32 kMsgExposureCaption = 25801;

// Joins address lines and ends each entry of the list values. claimsValue cuts a list at the first
// one, so writers and reader must keep the same mark.
const QString kCr = QStringLiteral("\r");
const QString kUndefined = QStringLiteral("Undefined");
const QString kNotInsured = QStringLiteral("Not Insured");

// A key's reads failed or a value would not convert: the key answers Failed.
struct KeyFailure {};
// The user cancelled a question.
struct KeyCancelled {};

// What the run remembers between letters.
struct RunState {
    // Offered as the default text when the question is asked again, even if reuse is off.
    QString businessDescription;
    QString exposureBase;  // the last exposure base answered
    std::map<QString, QString> claims;  // the claims experience of the last {POLICYYEAR}
};
// Built on first use and kept until the program ends. Callers get a reference to the one object,
// so what they write is there for the next key.
RunState& run() {
    static RunState state;
    return state;
}

// The keys that policyYears empties before a new run and that isClaimsKey recognises. A list
// filled there but missing here would keep its old entries and grow with each run.
// {EXPOSUREBASETOTAL} is absent because claimsValue derives it from the {EXPOSUREBASE} list. The
// size is written out, so an added key needs a larger number too.
const std::array<const char*, 20> kClaimsKeys = {
    "{POLICYYEAR}",        "{GPW}",          "{GPWTOTAL}",
    "{CLAIMSPAIDAMOUNT}",  "{CLAIMSPAIDNO}", "{CLAIMSOSAMOUNT}",
    "{CLAIMSOSNO}",        "{CLAIMSINCRDAMOUNT}", "{CLAIMSINCRDNO}",
    "{ZUBLOSSRATIO}",      "{BURNINGCOST}",  "{CLAIMSPAIDAMOUNTTOTAL}",
    "{CLAIMSOSAMOUNTTOTAL}", "{CLAIMSINCRDAMOUNTTOTAL}", "{ZUBLOSSRATIOTOTAL}",
    "{CLAIMSPAIDNOTOTAL}", "{CLAIMSOSNOTOTAL}", "{CLAIMSINCRDNOTOTAL}",
    "{EXPOSUREBASE}",      "{BURNINGCOSTTOTAL}"};

// Trims before quoting, while stored quotes the text with its blanks. policyForm uses stored for
// its references, so the two are not interchangeable.
QString lit(const QString& v) { return QuotedText(v.trimmed()); }
QString stored(const QString& v) { return QuotedText(v); }
QString num(qint64 n) { return QString::number(n); }

// The arguments are positional and go into the command as they are: texts must already have passed
// through lit or stored, numbers through num.
QString call(const char* name, const QStringList& args) {
    return QStringLiteral("exec ") + QLatin1String(name) + u' ' + args.join(QStringLiteral(", "));
}

// Because a failed read throws, an empty result here means that the read worked and found nothing.
// Callers rely on that to answer a default such as Undefined.
QVector<QStringList> rowsOf(const QString& command) {
    QVector<QStringList> rows;
    if (!ReadCommandRows(command, &rows)) throw KeyFailure{};
    return rows;
}

// Columns are numbered from 1, as in the callers' comments. A row that is too short gives an empty
// text instead of an error, and amount and count then take it as zero.
QString column(const QStringList& row, int col) { return row.value(col - 1); }

// An amount read with empty as zero; a text that is no number fails the key.
Currency amount(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    const std::optional<Currency> c = Currency::parse(t);
    if (!c) throw KeyFailure{};
    return *c;
}

// The whole-number partner of amount: blank is 0 and "12" is 12, but "12.5" fails the key because
// toLongLong accepts no fraction.
qint64 count(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok) throw KeyFailure{};
    return n;
}

// Puts commas between the groups, so a text made here needs them removed before it is read back as
// a number; schedule does so for its running total.
QString grouped(Currency c) { return c.toText(2, u'.', u',', true); }
QString plain(Currency c) { return c.toText(2); }

// Three tests of the same mode that differ at the edges: "qs" passes this one and enquiryByLetter
// but not enquiryExact, and "QX" passes enquiryByLetter alone. Each caller picks its server
// procedure with one of them, so exchanging them changes which procedure runs.
bool enquiry() { return gstrAppMode.toUpper() == u"QS"; }
bool enquiryByLetter() { return gstrAppMode.toUpper().startsWith(u'Q'); }
bool enquiryExact() { return gstrAppMode == u"QS"; }

// Works on its own copy, so the description remembered in RunState is not altered when
// insuredBusiness passes it in.
QString withoutLineFeeds(QString text) {
    ReplaceInText(text, QString(), QStringLiteral("\n"));
    return text;
}

// Null when there is no rating screen; callers test for it before touching the grid.
forms::Grid* worksheetGrid() {
    RatingScreen* screen = ratingScreen();
    return screen ? screen->sprRating() : nullptr;
}

// The worksheet rows of the policy in work, the policy row left out.
std::vector<GridRow> worksheetRows() {
    qint16 size = 0;
    GridSize(size);
    std::vector<GridRow> rows;
    // Starts at 1 because index 0 is the policy row: a size of 4 tries rows 1, 2 and 3. A row
    // whose read does not return 0 is left out without failing the key. GridGetRow gets a separate
    // variable, so the loop counter stays under the loop's control.
    for (qint16 n = 1; n < size; ++n) {
        GridRow row;
        qint16 at = n;
        if (GridGetRow(at, row) == 0) rows.push_back(row);
    }
    return rows;
}

// The cell the user stands on decides which sections a key covers. In column 2 the liability keys
// take all sections; in another column they take the section whose name equals the cell's text.
struct Selection {
    int col = 0;
    QString text;
};
Selection selection() {
    forms::Grid* grid = worksheetGrid();
    // Without a grid the column is 0 and the text empty, so callers go on to compare names and a
    // named section does not match.
    if (!grid) return {};
    return {grid->ActiveCol(), grid->Text()};
}

// Asks one question with the document dialog; Cancel (an empty answer) cancels the key.
QString ask(const QString& question, const QString& caption, const QString& defaultText, bool digitsOnly) {
    // The arrow is shown while the dialog waits for the user. Afterwards the hourglass is set
    // outright, whatever the pointer was before, because the letter is still being built.
    forms::setMousePointer(forms::vbDefault);
    frmDocumentDialog dialog;
    // Cancel stays possible: a user who cannot answer stops the letter rather than inventing a value.
    dialog.setAllowNull(true);
    dialog.setPromptForText(true);
    dialog.setAllowCharacters(!digitsOnly);
    dialog.setQuestionText(question);
    dialog.setDialogCaption(caption);
    dialog.setDefaultText(defaultText);
    forms::ShowModal(&dialog);
    forms::setMousePointer(forms::vbHourglass);
    const QString answer = dialog.SearchKeyValue().toString().trimmed();
    // The answer is trimmed first, so one made of blanks cancels too. The exception leaves before
    // a caller can store anything, and the answer remembered earlier stays.
    if (answer.isEmpty()) throw KeyCancelled{};
    return answer;
}

// An empty date gives an empty text, while one that cannot be read fails the key. The month name
// is English whatever the system's locale, and the day has two digits: the fifth of March starts
// with "March 05".
QString formatDate(const QString& dateText, int addDays) {
    if (dateText.trimmed().isEmpty()) return {};
    const std::optional<QDateTime> d = ParseDateText(dateText);
    if (!d) throw KeyFailure{};
    return QLocale(QLocale::English).toString(d->date().addDays(addDays), QStringLiteral("MMMM dd yyyy"));
}

// --- Family 1: parties, dates and policy references -------------------------------------------

QString brokerAddress() {
    const ProducerRecord& p = gProducerMain;
    QString value = p.AddressLine1.trimmed();
    for (const QString& line : {p.AddressLine2.trimmed(), p.AddressLine3.trimmed(), p.AddressLine4.trimmed()})
        if (!line.isEmpty()) value += kCr + line;
    if (QString last = p.AddressLine5.trimmed(); !last.isEmpty()) {
        LetterProperCaseText(last);
        value += kCr + last;
    }
    return value;
}

QString brokerCommission() {
    // Trimmed first: zeros for the padding blanks would make 7 of "7         " seven thousand million.
    return plain(amount(gClientRecord.Producers[0].Commission.trimmed())) + u'%';
}

QString brokerContact() {
    // With no remark number there is nothing to look up, so the server is not asked. Otherwise the
    // first row with "6" in column 6 supplies the text of column 5.
    if (gProducerMain.RemarkId == 0) return kUndefined;
    for (const QStringList& row : rowsOf(call("cl_cr_select_ttext", {lit(QStringLiteral("P")), lit(gstrPolicyIssOffCd),
                                                                     lit(gstrRefGroupCd), num(gProducerMain.RemarkId)})))
        if (column(row, 6).trimmed() == u"6") return column(row, 5).trimmed();
    return kUndefined;
}

QString insuredName() {
    const QString client = gClientRecord.ClientId.trimmed();
    const QVector<QStringList> rows =
        rowsOf(call("cl_cr_select_client", {lit(gstrRefGroupCd), lit(gstrPolicyIssOffCd), lit(client)}));
    if (rows.isEmpty()) return {};
    // If several rows come back, the last one counts. The outer trim removes the joining blank
    // when one part is empty: column 4 blank and column 2 "Mills Ltd" gives "Mills Ltd".
    return (column(rows.last(), 4).trimmed() + u' ' + column(rows.last(), 2).trimmed()).trimmed();
}

QString insuredBusiness(bool reuse) {
    const QString line = gstrMajorlineCd.trimmed();
    QString value;
    // For these three lines the description comes from the server, section by section; for other
    // lines the user is asked.
    if (line == u"02" || line == u"03" || line == u"13") {
        for (const GridRow& row : worksheetRows()) {
            if (row.Level != u"S") continue;
            const QString command =
                enquiry() ? call("cl_cr_select_enq_tpcastly",
                                 {lit(gstrPolicyIssOffCd), lit(gstrPolicyNo), num(glCertNo), lit(gstrRenewalCertNo),
                                  num(glEndorNo), lit(QString::number(row.LocNo)), num(row.SectNo), lit("0"), "0"})
                          : call("cl_cr_select_tpcasltyw",
                                 {lit(gstrRefNo), lit(gstrWipIterNo), lit(gstrPolicyNo), lit(QString::number(glCertNo)),
                                  lit(gstrRenewalCertNo), lit(QString::number(glEndorNo)), num(row.SectNo), "0"});
            const QVector<QStringList> rows = rowsOf(command);
            // A section without rows passes the search on to the next. The first section with rows
            // ends it, even when its column 5 is blank, and the key then answers Undefined.
            if (rows.isEmpty()) continue;
            value = withoutLineFeeds(column(rows.first(), 5).trimmed());
            break;
        }
    } else {
        RunState& state = run();
        // Reuse spares the question only when an answer is remembered; an empty one is asked for
        // regardless. The new answer is assigned after ask returns, so cancelling keeps the old
        // description.
        if (!reuse || state.businessDescription.isEmpty())
            state.businessDescription = ask(GetMessageText(kMsgBusinessQuestion), GetMessageText(kMsgBusinessCaption),
                                            state.businessDescription, false);
        value = withoutLineFeeds(state.businessDescription);
    }
    return value.trimmed().isEmpty() ? kUndefined : value;
}

QString referralType() {
    // The blank after R is part of the result: policy 123 gives "N123" in mode NS and "R 123" in
    // another mode. Without a policy number, NS gives "N TBA".
    QString value = gstrAppMode == u"NS" ? QStringLiteral("N") : QStringLiteral("R ");
    value += gstrPolicyNo.trimmed().isEmpty() ? QStringLiteral(" TBA ") : gstrPolicyNo;
    return value.trimmed();
}

QString riskAddress() {
    const QString command =
        enquiryByLetter()
            ? call("cl_cr_tlocate_enq_prs", {lit(gstrPolicyIssOffCd), lit(gstrPolicyNo), num(glCertNo),
                                             lit(gstrRenewalCertNo), num(glEndorNo), "1"})
            : call("cl_cr_tlocatew_prs", {lit(gstrRefNo), lit(gstrWipIterNo), lit(gstrPolicyNo), num(glCertNo),
                                          num(glEndorNo), lit(gstrRenewalCertNo), "1"});
    const QVector<QStringList> rows = rowsOf(command);
    // No location answers Undefined. When there are several, the first row alone is used.
    if (rows.isEmpty()) return kUndefined;
    const QStringList& row = rows.first();
    // Trims the right end only, so blanks at the start of an address line are kept.
    const auto rtrim = [](const QString& s) {
        qsizetype n = s.size();
        while (n > 0 && s.at(n - 1).isSpace()) --n;
        return s.left(n);
    };
    // Columns 3 to 5 are the address lines, 6 the city.
    QString value = rtrim(column(row, 3));
    for (int c : {4, 5})
        if (const QString line = rtrim(column(row, c)); !line.isEmpty()) value += kCr + line;
    if (QString city = rtrim(column(row, 6)); !city.isEmpty()) {
        LetterProperCaseText(city);
        value += kCr + city;
    }
    return value;
}

QString governmentTax() {
    QStringList codes;
    if (!LoadLocationCountryCodes(codes)) throw KeyFailure{};
    QString country;
    // LoadLocationCountryCodes sorts by location number, so the country with a code at the lowest
    // location decides the tax. Locations with a blank code are passed over.
    for (const QString& c : codes)
        if (!c.trimmed().isEmpty()) {
            country = c.trimmed();
            break;
        }
    // Without a country the charges are not read and the rate is zero. The same text is returned
    // when no charge row has "20" in column 5, whereas a failed read fails the key.
    if (country.isEmpty()) return QStringLiteral("0.00%");
    for (const QStringList& row : rowsOf(call("cl_ir_load_charges", {lit(gstrRefGroupCd), lit(gstrProductCd),
                                                                     lit(gvProdEffDt), lit(country),
                                                                     lit(gstrConvInceptDt)})))
        if (column(row, 5).trimmed() == u"20") return plain(amount(column(row, 6))) + u'%';
    return QStringLiteral("0.00%");
}

// --- Family 2: amounts of the worksheet ---------------------------------------------------------

QString notInsured(const QString& value) {
    const QString t = value.trimmed();
    if (t.isEmpty()) return kNotInsured;
    const std::optional<Currency> c = Currency::parse(t);
    if (c && c->round(0, Rounding::Down).isZero()) return kNotInsured;
    return value;
}

QString totalPremium() {
    const GridRow* last = nullptr;
    // Kept in a named variable because last points into it; the rows must live until the premium
    // has been formatted.
    const std::vector<GridRow> rows = worksheetRows();
    for (const GridRow& row : rows)
        if (row.Level == u"L") last = &row;
    if (!last) return QStringLiteral("0.00");
    // The last row of level L wins. Mode ES takes its endorsement premium instead of the full one.
    return grouped(gstrAppMode.toUpper() == u"ES" ? last->EndorsePremium : last->Premium);
}

QString coverageValue(const QString& key) {
    const std::vector<GridRow> rows = worksheetRows();
    const GridRow* first = nullptr;
    const GridRow* last = nullptr;
    for (const GridRow& row : rows)
        if (row.Level == u"C") {
            if (!first) first = &row;
            last = &row;
        }
    // The one key that looks at the last coverage row; those below use the first. It also answers
    // an empty text when there is no coverage row, where the others answer Not Insured.
    if (key == u"{UW_OCCURANCELIMIT}") return last ? grouped(last->PerOccLimit) : QString();
    if (key == u"{OCCURANCELIMIT}") return notInsured(first ? grouped(first->PerOccLimit) : QString());
    if (key == u"{AGGREGATELIMIT}") return notInsured(first ? grouped(first->AggLimit) : QString());
    // {DEDUCTIBLE}, {RETENTION}: a deductible written as a code, an amount and a "/" remainder.
    QString value;
    // The cell is a variant, and only one holding text can have the code and the slash. Other
    // types leave the value empty, which becomes Not Insured.
    if (first && first->Deductible.typeId() == QMetaType::QString) {
        const QString text = first->Deductible.toString();
        const qsizetype slash = text.indexOf(u'/');
        // Skips the two characters of the code and stops before the slash: in "AB500/0" the slash
        // is at index 5, so three characters from index 2 give 500.
        if (!text.trimmed().isEmpty() && slash >= 0) value = grouped(amount(text.mid(2, slash - 2)));
    }
    return notInsured(value);
}

QString coverType() {
    forms::Grid* grid = worksheetGrid();
    if (!grid) return kUndefined;
    // Noted before the cells are read and set again at the end, so the key leaves the user's
    // position as it was. SetActiveCell takes the column first.
    const int row = grid->ActiveRow(), col = grid->ActiveCol();
    QString value;
    // In column 2 the whole sheet is meant: one filled cell in column 3 gives its own text, two or
    // more give Combined Liability. In column 3 the current cell is used, and other columns end as
    // Undefined.
    if (col == 2) {
        int counted = 0;
        for (int r = 1; r <= grid->MaxRows(); ++r)
            if (const QString t = grid->TextMatrix(r, 3); !t.isEmpty()) {
                value += t;
                ++counted;
            }
        if (counted > 1) value = QStringLiteral("Combined Liability");
    } else if (col == 3) {
        value = grid->Text();
    }
    grid->SetActiveCell(col, row);
    return value.trimmed().isEmpty() ? kUndefined : value;
}

// --- Family 3: the liability schedule of the selected sections ----------------------------------

QString schedule(const QString& key) {
    const Selection sel = selection();
    QString value;
    Currency scratch;
    bool scratchUsed = false;
    for (const GridRow& row : worksheetRows()) {
        if (row.Level != u"S") continue;
        // Outside column 2 the section is found by name, ignoring case and the blanks around the
        // row's name.
        if (sel.col != 2 && row.Name.trimmed().toUpper() != sel.text.toUpper()) continue;
        const QString command =
            enquiryExact() ? call("cl_cr_tliabdet_prs", {lit(gstrPolicyIssOffCd), lit(gstrPolicyNo), num(glCertNo),
                                                         lit(gstrRenewalCertNo), num(glEndorNo), num(row.LocNo),
                                                         num(row.SectCd), lit("N")})
                           : call("cl_cr_tliabdetw_prs",
                                  {lit(gstrRefNo), lit(gstrWipIterNo), num(row.LocNo), num(row.SectCd), lit("N")});
        for (const QStringList& r : rowsOf(command)) {
            const Currency exposure = amount(column(r, 4)), rate = amount(column(r, 6));
            // The rate is a percentage: an exposure of 200,000 at 0.25 gives a premium of 500. For
            // {PREMIUMTOTAL} the running total lives in value as text, so its commas are removed
            // and it is read again for each row; the empty start counts as zero.
            const Currency premium = rate * exposure / 100;
            if (key == u"{RISKDESCRIPTION}") value += column(r, 2) + kCr;
            else if (key == u"{ESTIMATEDEXPOSURE}") value += grouped(exposure) + kCr;
            else if (key == u"{RATE}") value += rate.toText(4) + kCr;
            else if (key == u"{EXPOSURETOTAL}") value += grouped(premium) + kCr;
            else if (key == u"{PREMIUMTOTAL}") value = grouped(amount(QString(value).remove(u',')) + premium);
            else if (key == u"{PREMIUMMIN}") {
                // With all sections chosen, the minimums of a section are added up and written as
                // one entry after its rows. With one section chosen, each row gets its own entry.
                if (sel.col == 2) {
                    if (!column(r, 9).trimmed().isEmpty()) {
                        scratch += amount(column(r, 9));
                        // Tells a section without any minimum, which gets a blank entry, from one
                        // whose minimums add up to zero.
                        scratchUsed = true;
                    }
                } else {
                    value += grouped(amount(column(r, 9))) + kCr;
                }
            } else if (key == u"{@}") value += QStringLiteral("@") + kCr;
            else if (key == u"{=}") value += QStringLiteral("=") + kCr;
        }
        // One section was asked for and has been found, so later rows of the same name are not
        // added.
        if (sel.col != 2) break;
        if (key == u"{PREMIUMMIN}") {
            value += (scratchUsed ? grouped(scratch) : QString()) + kCr;
            // The sum belongs to a single section; without this the next entry would include the
            // amounts before it.
            scratch = {};
            scratchUsed = false;
        }
    }
    // Trimming also removes carriage returns, so a list of blank entries counts as empty and
    // becomes 0.00. A missing description stays empty, since a number would make no sense there.
    if (key != u"{RISKDESCRIPTION}" && value.trimmed().isEmpty()) return QStringLiteral("0.00");
    return value;
}

QString excess(const QString& key) {
    const Selection sel = selection();
    // The sections are taken from the server here and not from the worksheet rows. This list is
    // chosen by enquiry, the reads per section further down by enquiryByLetter.
    const QString command =
        enquiry() ? call("cl_cr_tpolprm_enquiry_prs", {lit(gstrRefGroupCd), lit(gstrPolicyIssOffCd), lit(gstrPolicyNo),
                                                       num(glCertNo), lit(gstrRenewalCertNo), num(glEndorNo)})
                  : call("cl_cr_twrkgrid_resume_prs",
                         {lit(gstrRefGroupCd), lit(gstrRefNo), lit(gstrWipIterNo), lit(gstrEnsureUserID)});
    struct Section {
        qint64 loc, code;
        QString name;
    };
    // Every section of the worksheet takes part, however many there are.
    std::vector<Section> sections;
    for (const QStringList& r : rowsOf(command)) {
        // Columns 10 to 12 are the row's element codes: a section row names a section only.
        if (count(column(r, 10)) >= 1 && count(column(r, 11)) == 0 && count(column(r, 12)) == 0)
            sections.push_back({count(column(r, 9)), count(column(r, 10)), column(r, 2).trimmed()});
    }
    // The two keys share all the steps and differ only in the column they read from the deductible
    // rows.
    const int col = key == u"{EXCESSEE}" ? 3 : 4;
    QString value;
    for (const Section& s : sections) {
        if (sel.col != 2 && s.name.toUpper() != sel.text.trimmed().toUpper()) continue;
        const QString read =
            enquiryByLetter()
                ? call("cl_cr_tdeductdet_enq_prs", {lit(gstrPolicyIssOffCd), lit(gstrPolicyNo), num(glCertNo),
                                                    lit(gstrRenewalCertNo), num(glEndorNo), num(s.loc), num(s.code),
                                                    "0", "0"})
                : call("cl_cr_tdeductdetw_prs",
                       {lit(gstrRefNo), lit(gstrWipIterNo), num(s.loc), num(s.code), "0", "0", lit("N")});
        for (const QStringList& r : rowsOf(read)) {
            // The fraction is dropped for the test alone: 0.75 prints None Applies, while 250.75
            // keeps its decimals.
            const Currency a = amount(column(r, col));
            value += (a.round(0, Rounding::Down).isZero() ? QStringLiteral("None Applies") : grouped(a)) + kCr;
        }
        if (sel.col != 2) break;
    }
    if (const std::optional<Currency> c = Currency::parse(value.trimmed()); c && c->isZero())
        return QStringLiteral("None Applies");
    return value;
}

QString policyForm() {
    const Selection sel = selection();
    if (forms::Grid* grid = worksheetGrid()) grid->update();
    QString value;
    for (const GridRow& row : worksheetRows()) {
        if (row.Level != u"S") continue;
        // Names are compared exactly here, with case and blanks, unlike in schedule and excess.
        if (sel.col != 2 && row.Name != sel.text) continue;
        const QString command =
            enquiryExact() ? call("cl_ir_tliablimit_enq_prs", {lit(gstrPolicyIssOffCd), stored(gstrPolicyNo),
                                                               num(glCertNo), stored(gstrRenewalCertNo),
                                                               num(glEndorNo), num(row.LocNo), num(row.SectNo)})
                           : call("cl_ir_tliablimitw_prs",
                                  {stored(gstrRefNo), stored(gstrWipIterNo), num(row.LocNo), num(row.SectNo)});
        // Starts empty for each section, so that the test after the rows can tell whether this
        // section supplied a form.
        QString lastForm;
        for (const QStringList& r : rowsOf(command)) {
            lastForm = column(r, 1).trimmed();
            // "O" is the one code for Claims Occurring; other codes print Claims Made.
            value += (lastForm == u"O" ? QStringLiteral("Claims Occurring") : QStringLiteral("Claims Made")) + kCr;
        }
        // A section without rows still gets an entry, so the list does not lose its place for that
        // section.
        if (lastForm.isEmpty()) value += QStringLiteral("Claims Occurring") + kCr;
        if (sel.col != 2) break;
    }
    return value;
}

// --- Family 4: claims experience ----------------------------------------------------------------

QString policyYears(bool reuse) {
    RunState& state = run();
    forms::setMousePointer(forms::vbDefault);
    // Emptied before the question, so a cancelled or failed run leaves no figures of an earlier
    // policy behind. The lists below are extended with +=, which also depends on this.
    for (const char* k : kClaimsKeys) state.claims[QString::fromLatin1(k)].clear();
    QString answer = reuse && !state.exposureBase.isEmpty()
                         ? state.exposureBase
                         : ask(GetMessageText(kMsgExposureQuestion), GetMessageText(kMsgExposureCaption),
                               QStringLiteral("1"), true);
    // remove changes answer itself, so the text remembered below has no blanks: "1 000" is kept as
    // "1000".
    const std::optional<Currency> typed = Currency::parse(answer.remove(u' '));
    if (!typed) throw KeyFailure{};
    // Stored after the check, so a text that is no number is never offered for reuse.
    state.exposureBase = answer;
    // The base divides the incurred amount below, so zero is replaced and a negative answer loses
    // its sign: -5 counts as 5.
    const Currency base = typed->isZero() ? Currency::fromUnits(10000) : (*typed < Currency() ? -*typed : *typed);
    const QString baseText = base.toShortText();
    forms::setMousePointer(forms::vbHourglass);
    // Lets pending events, such as repainting after the dialog closes, run before the server is
    // read.
    QCoreApplication::processEvents();
    const QVector<QStringList> years = rowsOf(call("cl_cr_clm_experience", {lit(gstrPolicyIssOffCd), lit(gstrPolicyNo),
                                                                            num(glCertNo)}));
    auto& c = state.claims;
    Currency gpw, paid, os, incurred, burning;
    qint64 paidNo = 0, osNo = 0;
    for (const QStringList& r : years) {
        const QString year = column(r, 1).trimmed();
        // A year of 0 prints as blank but still adds its entry; otherwise the years would slip
        // against the amounts beside them.
        c["{POLICYYEAR}"] += (count(year) != 0 ? year : QString()) + kCr;
        const Currency yGpw = amount(column(r, 2)), yPaid = amount(column(r, 3)), yOs = amount(column(r, 4)),
                       yIncurred = amount(column(r, 5));
        const qint64 yPaidNo = count(column(r, 6)), yOsNo = count(column(r, 7));
        // A year without premium gets ratio 0 instead of a division by zero. Incurred 250 on a
        // premium of 1,000 gives 250 * 100 / 1,000 = 25.00.
        const Currency ratio =
            yGpw.isZero() ? Currency() : (yIncurred * 100 / yGpw).round(2, Rounding::HalfAwayFromZero);
        // Incurred 250 on a base of 100 gives 2.50. The burning total adds these rounded figures,
        // so it agrees with the printed column.
        const Currency yBurning = (yIncurred / base).round(2, Rounding::HalfAwayFromZero);
        gpw += yGpw;
        paid += yPaid;
        os += yOs;
        incurred += yIncurred;
        burning += yBurning;
        paidNo += yPaidNo;
        osNo += yOsNo;
        c["{GPW}"] += grouped(yGpw) + kCr;
        c["{CLAIMSPAIDAMOUNT}"] += grouped(yPaid) + kCr;
        c["{CLAIMSOSAMOUNT}"] += grouped(yOs) + kCr;
        c["{CLAIMSINCRDAMOUNT}"] += grouped(yIncurred) + kCr;
        c["{ZUBLOSSRATIO}"] += plain(ratio) + kCr;
        c["{BURNINGCOST}"] += plain(yBurning) + kCr;
        c["{EXPOSUREBASE}"] += baseText + kCr;
        c["{CLAIMSPAIDNO}"] += u'(' + QString::number(yPaidNo) + u')' + kCr;
        c["{CLAIMSOSNO}"] += u'(' + QString::number(yOsNo) + u')' + kCr;
        c["{CLAIMSINCRDNO}"] += u'(' + QString::number(yPaidNo + yOsNo) + u')' + kCr;
        // The totals are assigned, not appended: each year overwrites them and the last year
        // leaves the full sum. When no year comes back they stay empty.
        c["{GPWTOTAL}"] = grouped(gpw);
        c["{CLAIMSPAIDAMOUNTTOTAL}"] = grouped(paid);
        c["{CLAIMSOSAMOUNTTOTAL}"] = grouped(os);
        c["{CLAIMSINCRDAMOUNTTOTAL}"] = grouped(incurred);
        // The ratio of the totals: a sum of the years' percentages says nothing.
        c["{ZUBLOSSRATIOTOTAL}"] =
            plain(gpw.isZero() ? Currency() : (incurred * 100 / gpw).round(2, Rounding::HalfAwayFromZero));
        c["{BURNINGCOSTTOTAL}"] = plain(burning);
        c["{CLAIMSPAIDNOTOTAL}"] = QString::number(paidNo);
        c["{CLAIMSOSNOTOTAL}"] = QString::number(osNo);
        c["{CLAIMSINCRDNOTOTAL}"] = QString::number(paidNo + osNo);
    }
    return c["{POLICYYEAR}"];
}

QString claimsValue(const QString& key) {
    RunState& state = run();
    // Each entry of the list is the same base, so the first one stands for the total; adding them
    // up would multiply it by the number of years.
    if (key == u"{EXPOSUREBASETOTAL}") {
        const QString list = state.claims["{EXPOSUREBASE}"];
        return list.left(list.indexOf(kCr) < 0 ? list.size() : list.indexOf(kCr));
    }
    // find is used because indexing the map would add an entry for a key that was never filled.
    const auto it = state.claims.find(key);
    return it == state.claims.end() ? QString() : it->second;
}

bool isClaimsKey(const QString& key) {
    if (key == u"{EXPOSUREBASETOTAL}") return true;
    for (const char* k : kClaimsKeys)
        if (key == QLatin1String(k)) return true;
    return false;
}

// The comparison is exact, including case and braces, and an unknown key falls through to an empty
// text. {POLICYYEAR} is itself in kClaimsKeys, so its test must stay ahead of isClaimsKey; behind
// it, the question and the server read would never run.
QString valueOf(const QString& key, bool reuse) {
    if (key == u"{BROKER}") return gProducerMain.FirstName.trimmed() + u' ' + gProducerMain.LastName.trimmed();
    if (key == u"{BROKERADDRESS}") return brokerAddress();
    if (key == u"{INSUREDNAME}") return insuredName();
    if (key == u"{INSUREDBUSINESS}") return insuredBusiness(reuse);
    if (key == u"{EFFDATE}") return formatDate(PolicyDateText("txtInceptDt"), 0);
    if (key == u"{INEFFDATE}") return formatDate(PolicyDateText("txtExpDt"), gstrMajorlineCd.trimmed() == u"02" ? 364 : 0);
    if (key == u"{GOVERNTAX}") return governmentTax();
    if (key == u"{TOTALPREMIUM}" || key == u"{PREMIUMTAXAMOUNT}" || key == u"{PREMIUM}") return totalPremium();
    if (key == u"{OCCURANCELIMIT}" || key == u"{AGGREGATELIMIT}" || key == u"{DEDUCTIBLE}" || key == u"{RETENTION}" ||
        key == u"{UW_OCCURANCELIMIT}")
        return coverageValue(key == u"{RETENTION}" ? QStringLiteral("{DEDUCTIBLE}") : key);
    if (key == u"{COVERTYPE}") return coverType();
    if (key == u"{REFERRALTYPE}") return referralType();
    if (key == u"{RISKADDRESS}") return riskAddress();
    // A zero is put in front of the number, so endorsement 3 prints as 03.
    if (key == u"{ENDORSEMENTNO}") return u'0' + QString::number(glEndorNo);
    if (key == u"{RENEWALNO}") return gstrRenewalCertNo;
    if (key == u"{POLICYFORM}") return policyForm();
    if (key == u"{BROKERCOMMISSION}") return brokerCommission();
    if (key == u"{BROKERCONTACT}") return brokerContact();
    if (key == u"{POLICYYEAR}") return policyYears(reuse);
    if (isClaimsKey(key)) return claimsValue(key);
    if (key == u"{RISKDESCRIPTION}" || key == u"{ESTIMATEDEXPOSURE}" || key == u"{RATE}" ||
        key == u"{EXPOSURETOTAL}" || key == u"{PREMIUMTOTAL}" || key == u"{PREMIUMMIN}" || key == u"{@}" ||
        key == u"{=}")
        return schedule(key);
    if (key == u"{EXCESSEE}" || key == u"{EXCESSAGGREGATE}") return excess(key);
    return {};
}

}  // namespace

MergeKeyValue LetterMergeKeys::GetMergeKeyValue(const QString& strKey) { return GetMergeKeyValue(strKey, reuseAnswers); }

MergeKeyValue LetterMergeKeys::GetMergeKeyValue(const QString& strKey, bool bReuse) {
    // Nothing derived from std::exception leaves this method either: it ends as Failed with an
    // empty value, like a KeyFailure. Cancelled is kept apart so that the caller can tell a user's
    // decision from an error.
    try {
        return {MergeKeyValue::State::Answered, valueOf(strKey, bReuse)};
    } catch (const KeyCancelled&) {
        return {MergeKeyValue::State::Cancelled, {}};
    } catch (const KeyFailure&) {
    } catch (const std::exception&) {
    }
    return {MergeKeyValue::State::Failed, {}};
}

bool LoadLocationCountryCodes(QStringList& codes) {
    codes.clear();
    forms::HourglassPointer hourglass;
    // The worksheet tables are keyed by reference and iteration, the enquiry table by the full
    // policy key. All values go into one arg call, which fills the places in a single pass, so a
    // "%1" inside a value is not replaced again.
    const QString command =
        enquiryExact()
            ? QStringLiteral("SELECT country_cd, loc_no FROM tlocate WHERE policy_iss_off_cd = %1 AND policy_no = %2 "
                             "AND certificate_no = %3 AND renewal_cert_no = %4 AND endorsement_no = %5 ORDER BY loc_no")
                  .arg(lit(gstrPolicyIssOffCd), lit(gstrPolicyNo), num(glCertNo), lit(gstrRenewalCertNo),
                       num(glEndorNo))
            : QStringLiteral("SELECT country_cd, loc_no FROM tlocatew WHERE wip_no = %1 AND wip_iter_no = %2 "
                             "ORDER BY loc_no")
                  .arg(lit(gstrRefNo), lit(gstrWipIterNo));
    QVector<QStringList> rows;
    const bool ok = ReadCommandRows(command, &rows);
    // Runs even after a failed read, so the caller gets the rows that arrived. Blank and repeated
    // codes are kept, giving one entry per row.
    for (const QStringList& r : rows) codes << column(r, 1).trimmed();
    return ok;
}

// Assigns into the existing object, so references from run() stay valid and see the emptied state.
void ResetLetterMergeKeys() { run() = RunState{}; }

}  // namespace koru
