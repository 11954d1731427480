// koru-screenshot SCREEN[:STATE] OUT.png
// Builds one screen on a fresh demo server, shows it as its loading would (without waiting for
// input) and writes what it shows to a PNG. Exits 2 for an unknown screen name, 1 when the
// screen refuses to open or has not rendered within 30 seconds.

#include "app/screens.h"
#include "app/services.h"
#include "clients/ClientLookA_cr.h"
#include "clients/client_load.h"
#include "clients/frmClientLookA.h"
#include "clients/frmLinkDelete.h"
#include "clients/frmThClientInfo.h"
#include "common/db/spcall.h"
#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/ui/formutil.h"
#include "common/services/numbering.h"
#include "common/services/ospbroker.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "database/engine/server.h"
#include "database/engine/sqlite_store.h"
#include "documents/print_globals.h"
#include "documents/frmDocViewer.h"
#include "documents/frmPrintedJobs.h"
#include "links/durl_request_issue.h"
#include "links/frmAddCountries.h"
#include "links/frmDURLMasterPolicy.h"
#include "links/frmDURLRequestSelection.h"
#include "links/frmInsertRequest.h"
#include "links/frmDurlprod.h"
#include "links/frmDurl.h"
#include "newbusiness/QQInfo_cr.h"
#include "newbusiness/Submission_cr.h"
#include "shell/transaction.h"
#include "newbusiness/frmGInfoML.h"
#include "newbusiness/frmSubmission.h"
#include "reports/report_file.h"
#include "newbusiness/ginfo_globals.h"
#include "newbusiness/ginfo_screen.h"
#include "platform/forms/controls.h"
#include "platform/forms/columncombo.h"
#include "platform/forms/dateedit.h"
#include "platform/forms/grid.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "worksheet/NewRateConv_cr.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/griddelete.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridstore.h"
#include "worksheet/griddispatch.h"
#include "worksheet/gridrow.h"
#include "worksheet/ratingstate.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "premium/frmInstalmentDetail.h"
#include "producers/producer_context.h"
#include "producers/producer_load.h"
#include "producers/typed_address_list.h"
#include "shell/Lang_for_cr.h"
#include "shell/defaults.h"
#include "shell/submission_import.h"

#include <QCheckBox>
#include <QApplication>
#include <QThread>
#include <QComboBox>
#include <QDate>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace koru;

// A small rating worksheet, as the search screen finds one open behind it.
void prepareDemoWorksheet() {
    static forms::Grid sheet;
    sheet.setGridStyle(forms::Grid::Spreadsheet);
    sheet.setMaxCols(5);
    sheet.setMaxRows(4);
    const QStringList heads{"Level", "Section", "Description", "Sum insured", "Premium"};
    for (int c = 1; c <= heads.size(); ++c) sheet.SetText(c, 0, heads[c - 1]);
    const QStringList rows[] = {{"1", "Property", "Buildings", "5,000,000.00", "7,500.00"},
                                {"2", "Property", "Stock", "1,200,000.00", "2,160.00"},
                                {"1", "Liability", "Public liability", "10,000,000.00", "4,800.00"},
                                {"2", "Money", "Cash in transit", "200,000.00", "950.00"}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= heads.size(); ++c) sheet.SetText(c, r, rows[r - 1][c - 1]);
    gobjSearchGrid = &sheet;
}

// The client screens on a demo client: frmThClientInfo to view the organisation with its three
// addresses in the local address layout (":foreign" the individual moved to Hong Kong, ":add" a
// new individual), frmCHNCRMDetails of the organisation (":individual" of the individual).
// frmContact lists the organisation's contact persons, frmThClientAddress2 the individual's second
// address in Shanghai (":foreign" the organisation's in Hong Kong); both over the client screen
// of that client, in change.
void prepareClient(const QString& screenName, const QString& state) {
    // The Malaysia layout: frmMlClientInfo changing the demo individual, its address in Shanghai
    // (East); frmMlClientAddress2 the individual's second address over it.
    const bool mlInfo = screenName.compare("frmMlClientInfo", Qt::CaseInsensitive) == 0;
    const bool mlAddress2 = screenName.compare("frmMlClientAddress2", Qt::CaseInsensitive) == 0;
    if (mlInfo || mlAddress2) {
        gstrCountryCd = QStringLiteral("CN");
        gstrAppMode = QStringLiteral("CS");
        gbRightCreateClient = true;
        gstrSelProducerCd = QStringLiteral("8000001");
        LoadClientRecord();
        gClientRecord.RegionCd = QStringLiteral("E");
        giClientMode = 2;
        if (mlAddress2) {
            static QPointer<QWidget> info;
            info = forms::createScreen(QStringLiteral("frmMlClientInfo"));
        }
        return;
    }
    const bool contacts = screenName.compare("frmContact", Qt::CaseInsensitive) == 0;
    const bool address2 = screenName.compare("frmThClientAddress2", Qt::CaseInsensitive) == 0;
    if (contacts || address2) {
        gstrCountryCd = QStringLiteral("CN");
        gstrAppMode = QStringLiteral("CS");
        gbRightCreateClient = true;
        gstrSelProducerCd = contacts || state == u"foreign" ? QStringLiteral("8000002") : QStringLiteral("8000001");
        LoadClientRecord();
        giClientMode = 2;
        giClientAction = 2;
        // The client screen behind, which the sub-screen reads and is placed against.
        static QPointer<QWidget> info;
        info = forms::createScreen(QStringLiteral("frmThClientInfo"));
        return;
    }
    const bool info = screenName.compare("frmThClientInfo", Qt::CaseInsensitive) == 0;
    if (!info && screenName.compare("frmCHNCRMDetails", Qt::CaseInsensitive) != 0) return;
    gstrCountryCd = QStringLiteral("CN");
    gstrAppMode = QStringLiteral("CS");
    gbRightCreateClient = true;
    if (info && state == u"add") {
        ClearClientRecord();
        gClientRecord.LastName = QStringLiteral("Chen");
        gClientRecord.FirstName = QStringLiteral("Mei");
        gClientRecord.InsuredTypeCd = QStringLiteral("02");
        giClientMode = 1;
        return;
    }
    const bool individual = state == u"individual" || state == u"foreign";
    gstrSelProducerCd = individual ? QStringLiteral("8000001") : QStringLiteral("8000002");
    LoadClientRecord();
    giClientMode = info ? 0 : 2;
    giClientAction = info ? 3 : 2;
    if (info && state == u"foreign") {
        ClientRecord& r = gClientRecord;
        r.CountryName = QStringLiteral("Hong Kong");
        r.AddressLine1 = QStringLiteral("20 Queen's Road Central");
        r.AddressLine2 = QString();
        r.AddressLine3 = QString();
        r.City = QStringLiteral("Hong Kong");
        r.District = QStringLiteral("Central");
        r.Province = QStringLiteral("Hong Kong");
        r.PostalCode = QString();
        r.CityCd = QString();
        r.DistrictCd = QString();
        r.ProvinceCd = QString();
    }
    if (info) return;
    ClientRecord& r = gClientRecord;
    r.CustomerSinceDt = DateToText(QDate(2019, 3, 1));
    r.CustomerLevel = QStringLiteral("Gold");
    r.GPWActual = QStringLiteral("1250000");
    r.GPWBudget = QStringLiteral("1400000");
    r.MethodOfPayment = QStringLiteral("Bank transfer");
    r.CustomerSegment = QStringLiteral("Logistics");
    r.Occupation = QStringLiteral("Engineer");
}

// The location screen of the demo WIP of the office's property product with its locations, the
// first (in Shanghai) shown; ":first" for a new WIP of that product for the organisation, which
// proposes the client's address (in Beijing: the local layout); ":foreign" for a client whose main
// address is in Hong Kong (the foreign layout). The catastrophe details open over it.
void prepareLocation(const QString& screenName, const QString& state) {
    const bool catastrophe = screenName.compare("frmCatastropheDetail", Qt::CaseInsensitive) == 0;
    if (screenName.compare("frmLocationPVN", Qt::CaseInsensitive) != 0 && !catastrophe) return;
    gstrCountryCd = QStringLiteral("CN");
    gstrAppMode = QStringLiteral("NS");
    gstrRefNo = state.isEmpty() && !catastrophe ? QStringLiteral("W900000018") : QStringLiteral("W900000020");
    gstrWipIterNo = QStringLiteral("1");
    gstrPolicyNo.clear();
    gstrProductCd = QStringLiteral("0601");
    gstrMajorlineCd = QStringLiteral("01");
    gstrLocDetailFormCd = QStringLiteral("FRMLOCNGER");
    gstrSelProducerCd = QStringLiteral("8000002");
    LoadClientRecord();
    if (catastrophe) {
        // Opened from the location screen (loaded, hidden) for a location in Shanghai with its zone
        // and sub-zone held.
        if (QWidget* location = forms::createScreen(QStringLiteral("frmLocationPVN")))
            if (auto* line1 = location->findChild<QLineEdit*>(QStringLiteral("txtAddr1")))
                line1->setText(QStringLiteral("88 Century Avenue"));
        gstrCrestaCd = QStringLiteral("31");
        gstrCrestaSubZoneCd = QStringLiteral("7");
        return;
    }
    if (state != u"foreign") return;
    ClientRecord& r = gClientRecord;
    r.CountryName = QStringLiteral("Hong Kong");
    r.AddressLine1 = QStringLiteral("20 Queen's Road Central");
    r.AddressLine2 = QStringLiteral("Cheung Kong Center, 18/F");
    r.AddressLine3 = QString();
    r.City = QStringLiteral("Hong Kong");
    r.District = QStringLiteral("Central");
    r.Province = QStringLiteral("Hong Kong Island");
    r.PostalCode = QString();
}

// The commission screen over the general information of the demo's rated new-business WIP, as
// the worksheet's Commission button opens it; ":enquiry" the issued endorsement of the first
// policy as the enquiry's Commission item opens it.
// The general information of a demo WIP of office 001 resumed in new business, or in enquiry of
// the demo's policy P000000001 as the transaction issued by that WIP.
void chooseDemoKey(const QString& wip, bool enquiry, qint32 endorsement, const QString& record) {
    gstrAppMode = enquiry ? QStringLiteral("QS") : QStringLiteral("NS");
    gstrRefNo = wip;
    gstrWipIterNo = QStringLiteral("1");
    gstrPolicyIssOffCd = QStringLiteral("001");
    gstrPolicyNo = enquiry ? QStringLiteral("P000000001") : QString();
    glCertNo = 0;
    gstrRenewalCertNo = QStringLiteral("000000");
    glEndorNo = endorsement;
    gstrRecordTypeCd = record;
    gbResumeWip = !enquiry;
}
void openDemoKey(const QString& wip, bool enquiry, qint32 endorsement, const QString& record) {
    chooseDemoKey(wip, enquiry, endorsement, record);
    forms::createScreen(QStringLiteral("frmGInfoML"));
}
void openDemoWip(const QString& wip) { openDemoKey(wip, false, 0, QString()); }
void openDemoPolicy(const QString& wip, qint32 endorsement, const QString& record) {
    openDemoKey(wip, true, endorsement, record);
}

// The property and casualty location screen on a new WIP without a location: W900000091 of the
// property product, or with state "casualty" W900000092 of the liability product.
void prepareLocationSEA(const QString& screenName, const QString& state) {
    if (screenName.compare("frmLocationSEA", Qt::CaseInsensitive) != 0) return;
    const bool casualty = state == u"casualty";
    gstrCountryCd = QStringLiteral("CN");
    gstrAppMode = QStringLiteral("NS");
    gstrRefNo = casualty ? QStringLiteral("W900000092") : QStringLiteral("W900000091");
    gstrWipIterNo = QStringLiteral("1");
    gstrPolicyNo.clear();
    gstrProductCd = casualty ? QStringLiteral("LIA01") : QStringLiteral("PRP01");
    gstrLocDetailFormCd = casualty ? QStringLiteral("FRMCASULOCN") : QStringLiteral("FRMPROPLOCN");
    gstrSelProducerCd = QStringLiteral("8000002");
    LoadClientRecord();
}

// The automobile location screens on the demo's new motor WIPs with two vehicles (W900000093, the
// individual screen) or two fleets (W900000094), the second vehicle removed from the policy.
void prepareAutoLocations(const QString& screenName) {
    const bool individual = screenName.compare("frmAddressLocationDetail", Qt::CaseInsensitive) == 0;
    if (!individual && screenName.compare("frmFleetDetail", Qt::CaseInsensitive) != 0) return;
    gstrCountryCd = QStringLiteral("CN");
    gstrAppMode = QStringLiteral("NS");
    gstrRefNo = individual ? QStringLiteral("W900000093") : QStringLiteral("W900000094");
    gstrWipIterNo = QStringLiteral("1");
    gstrPolicyNo.clear();
    gstrRenewalCertNo = QStringLiteral("000000");
    gstrProductCd = individual ? QStringLiteral("AUT01") : QStringLiteral("AUT02");
    gstrLocDetailFormCd = individual ? QStringLiteral("FRMAUTONFLT") : QStringLiteral("FRMAUTOFLET");
    gstrSelProducerCd = QStringLiteral("8000002");
    LoadClientRecord();
    const QString rows = individual
        ? QStringLiteral("('W900000093', '1', 1, 1, 'Toyota Hiace Jing-A 12345', 'Jianguomenwai Avenue', 'Beijing', "
                         "'Chaoyang', '100004', 'CN', 'N'), ('W900000093', '1', 2, 1, 'Buick GL8 Jing-B 67890', "
                         "'Jianguomenwai Avenue', 'Beijing', 'Chaoyang', '100004', 'CN', 'E')")
        : QStringLiteral("('W900000094', '1', 1, 1, 'Beijing delivery vans', '', '', '', '', 'CN', 'N'), "
                         "('W900000094', '1', 2, 1, 'Shanghai trucks', '', '', '', '', 'CN', 'N')");
    ExecuteSQLCommand("insert into tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, addr_line_1, city_nm, "
                      "province_nm, postal_cd, country_cd, loc_status_cd) values " + rows);
}

void prepareCommission(const QString& screenName, const QString& state) {
    if (screenName.compare("frmProducerCommDetail", Qt::CaseInsensitive) != 0) return;
    if (state == u"enquiry") openDemoPolicy(QStringLiteral("W900000011"), 1, QStringLiteral("E"));
    else openDemoWip(QStringLiteral("W900000017"));
}

// The coinsurance of the demo WIP left on the rating screen (W900000025) over its worksheet: three coinsurers
// beside the company's 40 %; ":display" in US dollars as the worksheet's display currency leaves it.
void prepareCoinsurance(const QString& screenName, const QString& state) {
    if (screenName.compare("frmCoInsureDetail", Qt::CaseInsensitive) != 0) return;
    openDemoWip(QStringLiteral("W900000025"));
    forms::createScreen(QStringLiteral("frmNewRate"));
    ExecuteSQLCommand(QStringLiteral(
        "insert into tcointermw (wip_no, wip_iteration_no, policy_iss_off_cd, ref_group_cd, coin_level_cd, "
        "coin_indicator_cd, applied_share_pct, entered_share_pct, lead_policy_no, issue_fee_amt) values ("
        "'W900000025', '1', '001', 'CHN001', '01', '01', 40, 40, '', 250)"));
    const char* const coinsurers[][3] = {{"CO0003", "30", "JR-2026-0187"}, {"CO0001", "20", "HM-CP-55210"},
                                         {"CO0005", "10", "PC-7731"}};
    int seq = 0;
    for (const auto& c : coinsurers)
        ExecuteSQLCommand(QStringLiteral("insert into tpolcoinw (wip_no, wip_iteration_no, coinsurer_no, coin_seq_no, "
                                         "policy_iss_off_cd, ref_group_cd, share_pct, coin_policy_no, mgt_fee_pct, "
                                         "comm_pct) values ('W900000025', '1', '%1', %2, '001', 'CHN001', %3, '%4', "
                                         "1.5, 7.5)")
                              .arg(QLatin1String(c[0]))
                              .arg(++seq)
                              .arg(QLatin1String(c[1]), QLatin1String(c[2])));
    if (state != u"display") return;
    gstrPolCurCd = gstrPrevDispCurCd = QStringLiteral("CNY");
    gstrDispCurCd = QStringLiteral("USD");
    gstrDispCurDesc = QStringLiteral("US Dollar");
    gbConvertDispCur = true;
}

// The excess liability demo WIP (W900000168) over its worksheet: three layers for the layer screen;
// for the rating details of its public liability section a stored line of rate type "C" beside the
// section's two risks, and its four quarterly adjustment premiums (":adjustments" shows their tab).
void prepareLiabilityTerms(const QString& screenName) {
    const bool layers = screenName.compare("frmLiabilityLimitLayers", Qt::CaseInsensitive) == 0;
    const bool rating = screenName.compare("frmLiabRatingDet", Qt::CaseInsensitive) == 0;
    if (!layers && !rating) return;
    openDemoWip(QStringLiteral("W900000168"));
    forms::createScreen(QStringLiteral("frmNewRate"));
    if (layers) {
        ExecuteSQLCommand(QStringLiteral(
            "insert into tliablayerw (wip_no, wip_iteration_no, loc_no, sect_no, layer_no, limit_amt, attach_point_amt, "
            "lead_insurer_nm, policy_ref_txt, involve_fg) values ('W900000168', '1', 0, 0, 0, 1000000, 0, 'Harbour "
            "Mutual', 'HM-PL-2027-01', 'Y'), ('W900000168', '1', 0, 0, 1, 2000000, 1000000, 'Eastern Star', "
            "'ES-XL-8812', 'N'), ('W900000168', '1', 0, 0, 2, 5000000, 3000000, 'Jade River', 'JR-XS-0043', 'Y')"));
        return;
    }
    gGridRow.LocNo = 1;
    gGridRow.SectCd = 1;
    gGridRow.SectNo = 1;
    gGridRow.Level = QStringLiteral("S");
    ExecuteSQLCommand(QStringLiteral(
        "insert into tliabdetw (wip_no, wip_iteration_no, loc_no, sect_cd, liab_det_no, sect_no, risk_cd, wksht_risk_fg, "
        "risk_code_txt, risk_desc, exposure_type_cd, est_exposure_amt, rate_type_cd, rate_amt, premium_type_cd, "
        "calc_premium_amt, deposit_premium_amt, min_premium_amt, future_ann_prem_amt, comment_txt) values "
        "('W900000168', '1', 1, 1, 1, 1, 1, 'Y', '00001', 'Premises', '01', 4000000, 'C', 0.15, 'ANN', 6000, 6000, "
        "5000, 9500, 'Annual turnover as declared')"));
    for (int n = 1; n <= 4; ++n)
        ExecuteSQLCommand(QStringLiteral("insert into tadjpremw (wip_no, wip_iteration_no, adj_prem_no, seq_no, due_dt) "
                                         "values ('W900000168', '1', %1, %1, '%2')")
                              .arg(n)
                              .arg(QDate(2027, 1, 31).addMonths(3 * (n - 1)).toString(Qt::ISODate) +
                                   QStringLiteral("T00:00:00.000")));
}

// A loaded stand-in of the general information for the term 12/01/2026 to 12/01/2027, with the
// product list's chosen item when one is given.
void generalInformationOfTerm(const QString& productItem) {
    auto* ginfo = new QWidget;
    ginfo->setObjectName(QStringLiteral("frmGInfoML"));
    if (!productItem.isEmpty()) {
        auto* products = new QComboBox(ginfo);
        products->setObjectName(QStringLiteral("cmbProdList"));
        products->addItem(productItem);
    }
    for (const auto& [name, date] : {std::pair{"txtInceptDt", QDate(2026, 12, 1)}, {"txtExpDt", QDate(2027, 12, 1)}}) {
        auto* box = new QLineEdit(ginfo);
        box->setObjectName(QLatin1String(name));
        box->setText(DateToText(date));
    }
    forms::markLoaded(ginfo);
    gfrmGInfo.set(QStringLiteral("frmGInfoML"));
}

// The liability details of the demo claims-made WIP's risk (W900000163) with a construction period
// and an exposure stored, and its claims-made dates over a general information of that term.
void prepareLiability(const QString& screenName) {
    const bool details = screenName.compare("frmLiabDetail", Qt::CaseInsensitive) == 0;
    if (!details && screenName.compare("frmCl_Made", Qt::CaseInsensitive) != 0) return;
    openDemoWip(QStringLiteral("W900000163"));
    gstrCurLocNo = QStringLiteral("1");
    gGridRow = GridRow{};
    gGridRow.Level = QStringLiteral("R");
    gGridRow.LocNo = 1;
    gGridRow.SectCd = gGridRow.SectNo = 1;
    gGridRow.RiskCd = gGridRow.RiskNo = 1;
    ExecuteSQLCommand(QStringLiteral(
        "update tpcasltyw set bus_desc = 'Logistics park construction', exposure_basis_cd = '01', "
        "exposure_amt = 25000000, constr_incept_dt = '2026-12-01', constr_exp_dt = '2027-06-30', "
        "retro_cov_dt = '2024-01-01', ext_rpt_dt = '2028-01-30' where wip_no = 'W900000163' and risk_no = 1"));
    generalInformationOfTerm(QString());
    if (!details) {
        // The claims-made dates of the risk: the liability details are open beneath.
        auto* beneath = new QWidget;
        beneath->setObjectName(QStringLiteral("frmLiabDetail"));
        forms::markLoaded(beneath);
    }
}

// The factor and inflation guard screens over the worksheet of the demo's package WIP W900000165:
// the factors of its first section with a discount of 5, and a stored inflation guard on that section.
void prepareRatingAdjustments(const QString& screenName) {
    const bool factors = screenName.compare("frmDiscSurchgWarranty", Qt::CaseInsensitive) == 0;
    if (!factors && screenName.compare("frmInflationGuard", Qt::CaseInsensitive) != 0) return;
    openDemoWip(QStringLiteral("W900000165"));
    forms::createScreen(QStringLiteral("frmNewRate"));
    gbIsCBUProduct = true;
    ExecuteSQLCommand(QStringLiteral("exec cl_cr_adjfact_priu 'W900000165', '1', 'BPK01', 'CHN001', '01/01/2024', 1, 1, "
                                     "0, 0, 'DPD', 'D', 5, 'P', 'NS', 'DEMO', 'CL'"));
    ExecuteSQLCommand(QStringLiteral("exec cl_cr_tpolinfgw_pri 'W900000165', '1', '001', '', 0, '000000', 0, 1, 'S', 1, "
                                     "1, 0, 0, 7, 12.5, 0.25, 'NS', 'CL', 'DEMO'"));
    for (qint16 n = 1; n < giGridRowsInUse; ++n) {
        GridRow row;
        qint16 i = n;
        if (GridGetRow(i, row) == 0 && row.Level == u"S" && row.SectNo == 1) {
            gGridRow = row;
            break;
        }
    }
}

// The limits and the deductible of the public liability section of the demo's excess liability WIP
// (W900000168) over its worksheet, as its pop-up menu opens them: limits on a claims-made basis
// with the policy's claims-made dates, and a deductible with an SIR, its day counts and two remarks.
void prepareTermsDetails(const QString& screenName) {
    const bool limits = screenName.compare("frmLiabilityLimitDet", Qt::CaseInsensitive) == 0;
    if (!limits && screenName.compare("frmDeductDet", Qt::CaseInsensitive) != 0) return;
    openDemoWip(QStringLiteral("W900000168"));
    forms::createScreen(QStringLiteral("frmNewRate"));
    for (qint16 n = 1; n < giGridRowsInUse; ++n) {
        GridRow row;
        qint16 i = n;
        if (GridGetRow(i, row) == 0 && row.Level == u"S" && row.SectNo == 1) {
            giDetailsMenuRow = qint16(row.Phys + 1);
            if (gobjGridSpread) gobjGridSpread->SetActiveCell(3, giDetailsMenuRow);
            break;
        }
    }
    if (!forms::loadedScreen(QStringLiteral("frmGInfoML"))) {
        auto* ginfo = new QWidget;
        ginfo->setObjectName(QStringLiteral("frmGInfoML"));
        for (const auto& [name, date] : {std::pair{"txtInceptDt", QDate(2027, 1, 1)}, {"txtExpDt", QDate(2027, 12, 31)}}) {
            auto* box = new QLineEdit(ginfo);
            box->setObjectName(QLatin1String(name));
            box->setText(DateToText(date));
        }
        forms::markLoaded(ginfo);
    }
    if (limits) {
        ExecuteSQLCommand(QStringLiteral(
            "exec CL_CHN_TLIABLIMITW_PRI 'W900000168', '1', 1, 1, 'M', '2', 1000000, 'CSL', 2000000, 'GA', 'DEMO', "
            "'Any one occurrence', 'Any one period', 0, 25000000"));
        ExecuteSQLCommand(QStringLiteral(
            "insert into tclmadefinw (wip_no, wip_iter_no, retro_cov_dt, ext_rpt_dt, prior_acts_dt, pend_lit_dt) values "
            "('W900000168', '1', '2024-01-01T00:00:00.000', '2028-03-01T00:00:00.000', '2025-01-01T00:00:00.000', "
            "'2025-06-30T00:00:00.000')"));
        if (gobjGridSpread) gobjGridSpread->SetText(6, giDetailsMenuRow, QString());
        return;
    }
    ExecuteSQLCommand(QStringLiteral(
        "exec cl_cr_tdeductdetw_pri 'W900000168', '1', 1, 1, 0, 0, 'DEMO', 'P', 5, 2500, 10000, '1', 'Each and every "
        "loss', 'CN', 'A', 0, 50000, 0, '2', 'Self-insured retention', 'CN', 'A', 0, 0, 0, '2', '', '', 1, 0, 0"));
    for (const char* remark : {"", "Flood losses carry double the deductible", "Waived for total losses"})
        ExecuteSQLCommand(QStringLiteral("exec CL_CHN_INSERT_TDEDUCTDETW_CHN 'W900000168', '1', 1, 1, 0, 0, 3, 2, '%1', "
                                         "'CL', 'DEMO', 1, 0, 0")
                              .arg(QLatin1String(remark)));
    if (gobjGridSpread) gobjGridSpread->SetText(8, giDetailsMenuRow, QString());
}

// The rating screen of the WIP in work, its row the section line of location 1 that a section's
// detail screen opens on (the section's object number and code, the same unless given).
void rateSectionRow(qint32 sectNo, std::optional<qint32> sectCd = std::nullopt) {
    forms::createScreen(QStringLiteral("frmNewRate"));
    gGridRow = GridRow{};
    gGridRow.Level = QStringLiteral("S");
    gGridRow.LocNo = 1;
    gGridRow.SectNo = sectNo;
    gGridRow.SectCd = sectCd.value_or(sectNo);
}

// The rating screen over the WIP opened, its worksheet row of that name in hand on the active line.
void rateRowNamed(const QString& name) {
    forms::createScreen(QStringLiteral("frmNewRate"));
    for (size_t line = 0; gobjGridSpread && line < gaGridLines.size(); ++line) {
        const qint16 n = gaGridLines[line].Row;
        if (n >= 0 && n < giGridRowsInUse && gaGridRows[size_t(n)].Name == name) {
            gGridRow = gaGridRows[size_t(n)];
            gobjGridSpread->SetActiveCell(1, int(line) + 1);
            break;
        }
    }
}

// The special services (section 1) or the kidnap and ransom (section 2) of the demo WIP W900000175
// over its rating screen: employees in China and a locked Hong Kong line; staff residing in Chile.
void prepareSpecialty(const QString& screenName) {
    const bool services = screenName.compare("frmSpecialSvcsDetails", Qt::CaseInsensitive) == 0;
    if (!services && screenName.compare("frmKidNapRansomDetails", Qt::CaseInsensitive) != 0) return;
    openDemoWip(QStringLiteral("W900000175"));
    rateSectionRow(services ? 1 : 2);
}

// The sabotage and terrorism (section 1) or the product tampering (section 2) of the demo WIP
// W900000276 over its rating screen: the stored codes, the tampering's exposures and relation.
void prepareSpecialtyCodes(const QString& screenName) {
    const bool sabotage = screenName.compare("frmPropertySabotageTerrorismDetail", Qt::CaseInsensitive) == 0;
    if (!sabotage && screenName.compare("frmMaliciousProductTamperingDetail", Qt::CaseInsensitive) != 0) return;
    openDemoWip(QStringLiteral("W900000276"));
    rateSectionRow(sabotage ? 1 : 2, sabotage ? 3 : 4);
}

// The vehicle schedule (section 1) or the non-fleet vehicle (section 2) of the demo WIP W900000267
// over its rating screen: two vehicles on the schedule, one of them deleted in an endorsement; a
// private car on the non-fleet section.
void prepareVehicles(const QString& screenName) {
    const bool schedule = screenName.compare("frmAutoGrid", Qt::CaseInsensitive) == 0;
    if (!schedule && screenName.compare("frmNfAuto", Qt::CaseInsensitive) != 0) return;
    openDemoWip(QStringLiteral("W900000267"));
    rateSectionRow(schedule ? 1 : 2);
    ExecuteSQLCommand(QStringLiteral(
        "insert into tvehschdw (wip_no, wip_iter_no, sect_no, risk_no, vehicle_no, vehicle_type_cd, make_model_txt, "
        "model_year_no, vin_no, license_tag_no, cov_expiry_dt, cov_added_dt, premium_amt, status_cd) values "
        "('W900000267', '1', 1, 0, 1, '05', 'Foton Auman GTL', 2024, 'LVBV4JBB1PE0001', 'JIN-A 8812', "
        "'2028-02-01', '2027-02-01', 12800, NULL), ('W900000267', '1', 1, 0, 2, '07', 'JAC Sunray', 2021, "
        "'LJ166A2C7M0002', 'JIN-B 3307', '2028-02-01', '2027-02-01', 4200, 'E')"));
    ExecuteSQLCommand(QStringLiteral(
        "update tpautow set vehicle_type_cd = 'PC', purchase_dt = '2026-05-20', model_year_no = 2025, "
        "horse_power_no = 180.5, license_no = 'JIN-C 6621', make_model_txt = 'Haval H6', serial_no = 'LGWEF6A5', "
        "usage_txt = 'Sales visits', vehicle_amt = 168000 where wip_no = 'W900000267' and sect_no = 2"));
}

// The aviation schedule, the survey, the event and the prize indemnity of the demo WIP W900000277,
// each on its section's row of the rating screen (the worksheet's active line), over a general
// information of its product and term: two aircraft, a survey paid by the insured, a concert and a
// hole-in-one prize stored.
void prepareSpecialtyDetails(const QString& screenName) {
    const struct { const char* screen; const char* row; } rows[] = {
        {"frmAviationSchedule", "Aviation"}, {"frmEILSurv", "Environmental Impairment"},
        {"frmEvntDet", "Entertainment Event"}, {"frmPrzIndm", "Prize Indemnity"}};
    const auto* wanted = std::find_if(std::begin(rows), std::end(rows), [&](const auto& r) {
        return screenName.compare(QLatin1String(r.screen), Qt::CaseInsensitive) == 0;
    });
    if (wanted == std::end(rows)) return;
    openDemoWip(QStringLiteral("W900000277"));
    generalInformationOfTerm(QStringLiteral("Specialty Aviation and Events\t01/01/2024\tSPC03\tY\t12:00AM"));
    rateRowNamed(QLatin1String(wanted->row));
}

// The energy screens over the worksheet of the demo WIP W900000286 (product ENG01, a key location),
// each on its section's row as the rating screen's active line: ":EAR" the erection kind of the all
// risks screen, ":PD" or ":BI" a product named so. The chemical, utilities and electronic equipment
// screens stand on the sections of W900000293 (not a key location).
void prepareEnergy(const QString& screenName, const QString& state) {
    const struct {
        const char* screen;
        const char* wip;
        const char* kind;
        const char* row;
    } screens[] = {
        {"frmCHNEnergyARDtl", "W900000286", "CAR", "Contractors All Risks"},
        {"frmCHNEnergyMBDtl", "W900000286", "MB", "Machinery Breakdown"},
        {"frmCHNEnergyChemDtl", "W900000293", "CHM", "Energy Chemical"},
        {"frmCHNEnergyUtilDtl", "W900000293", "UTL", "Utilities"},
        {"frmCHNEnergyEEIDtl", "W900000293", "EEI", "Electronic Equipment"},
    };
    const auto wanted = std::find_if(std::begin(screens), std::end(screens), [&](const auto& e) {
        return screenName.compare(QLatin1String(e.screen), Qt::CaseInsensitive) == 0;
    });
    if (wanted == std::end(screens)) return;
    const bool erection = wanted == std::begin(screens) && state == u"EAR";
    openDemoWip(QLatin1String(wanted->wip));
    // The product entry of the general information in work, its name with the mode asked for.
    if (state == u"PD" || state == u"BI")
        if (QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML")))
            if (auto* products = ginfo->findChild<QComboBox*>(QStringLiteral("cmbProdList"));
                products && products->currentIndex() >= 0)
                products->setItemText(products->currentIndex(), QStringLiteral("Machinery Breakdown ") + state +
                                                                    products->currentText().mid(
                                                                        products->currentText().indexOf(u'\t')));
    gstrEnergyFormKind = erection ? QStringLiteral("EAR") : QLatin1String(wanted->kind);
    rateRowNamed(erection ? QStringLiteral("Erection All Risks") : QLatin1String(wanted->row));
}

// The CBU further details of the demo WIP W900000287 over its rating screen, by the state's
// section code: "1" (the default) material damage with its stored package, "3" rental income,
// "6" personal accident, the sections' objects 1, 2 and 3.
void prepareCbu(const QString& screenName, const QString& state) {
    if (screenName.compare("frmCHNCBUDetails", Qt::CaseInsensitive) != 0) return;
    openDemoWip(QStringLiteral("W900000287"));
    const qint32 code = state == u"3" ? 3 : state == u"6" ? 6 : 1;
    rateSectionRow(code == 1 ? 1 : code == 3 ? 2 : 3, code);
}

// The excess casualty section of the demo casualty WIP W900000290 over its rating screen: its
// stored section with two rows of the liability grid.
void prepareCasualty(const QString& screenName) {
    if (screenName.compare("frmCHNExcessCasLiab", Qt::CaseInsensitive) != 0) return;
    openDemoWip(QStringLiteral("W900000290"));
    rateSectionRow(1, 6);
}

// The commercial general, tenant and employer's liability sections of the demo liability WIP
// W900000298 over its rating screen, each stored with its rows.
void prepareCasualtyLiability(const QString& screenName) {
    const auto is = [&](const char* name) { return screenName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (!is("frmCHNGenLiab") && !is("frmCHNPublicLiab") && !is("frmCHNEmployeeLiab")) return;
    openDemoWip(QStringLiteral("W900000298"));
    if (is("frmCHNGenLiab")) rateSectionRow(1, 5);
    else if (is("frmCHNPublicLiab")) rateSectionRow(2, 7);
    else rateSectionRow(3, 2);
}

// The crime and engineering survey screens over the demo's crime WIP (W900000280): the crime
// section with its classification and figures, its premises as the crime screen hands them over,
// the survey of its location over the loaded location screen with both risks and their total, and
// the group-company pop-up with the producer chosen last.
void prepareCrimeAndSurvey(const QString& screenName) {
    const auto is = [&](const char* name) { return screenName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("frmVOQInfo")) {
        SetProducerContext(QStringLiteral("1"), QStringLiteral("Zhang"), QStringLiteral("Wei"), QStringLiteral("01"),
                           QStringLiteral("A"), QStringLiteral("Active"), QStringLiteral("001"));
        return;
    }
    if (!is("frmCrimeFidelityDetail") && !is("frmCrimePremisesDetail") && !is("frmEngineeringSurveyDetail")) return;
    openDemoWip(QStringLiteral("W900000280"));
    if (is("frmEngineeringSurveyDetail")) {
        gstrCountryCd = QStringLiteral("CN");
        gstrLocDetailFormCd = QStringLiteral("FRMLOCNGER");
        if (QWidget* location = forms::createScreen(QStringLiteral("frmLocationPVN")))
            if (auto* line1 = location->findChild<QLineEdit*>(QStringLiteral("txtAddr1")))
                line1->setText(QStringLiteral("18 Chunxi Road"));
        gstrCurLocNo = QStringLiteral("1");
        return;
    }
    rateSectionRow(1);
    gstrPremClassCd = QStringLiteral("205");
    gstrPremRate = QStringLiteral("0.35");
    gstrPremStockValue = QStringLiteral("1800.00");
    gstrPremRateFactor = QStringLiteral("0.90");
}

// The three underwriter analysis screens over the Directors and Officers section of the demo's
// management liability WIP (W900000288); ":display" shows them in US dollars.
void prepareAnalysis(const QString& screenName, const QString& state) {
    const auto is = [&](const char* name) { return screenName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (!is("frmUa1") && !is("frmAnalTwo") && !is("frmua3")) return;
    openDemoWip(QStringLiteral("W900000288"));
    rateSectionRow(1);
    gClientRecord.ClientId = QStringLiteral("8000002");
    gClientRecord.LastName = QStringLiteral("Great Wall Logistics Ltd");
    if (state != u"display") return;
    gstrPolCurCd = gstrPrevDispCurCd = QStringLiteral("CNY");
    gstrDispCurCd = QStringLiteral("USD");
    gstrDispCurDesc = QStringLiteral("US Dollar");
    gstrConvProposalDt = QStringLiteral("12/01/2026");
    gbConvertDispCur = true;
}

// The engineering survey request of the crime WIP's location (W900000280, location 1), and the stock
// declaration of the demo's stock-declaration WIP (W900000289) with its two risks' coverage lines.
void prepareSurveyRequestAndStockDeclaration(const QString& screenName) {
    if (screenName.compare("frmCHNEngrSurveyDetail", Qt::CaseInsensitive) == 0) {
        openDemoWip(QStringLiteral("W900000280"));
        gstrCurLocNo = QStringLiteral("1");
    } else if (screenName.compare("frmCHNstockdec", Qt::CaseInsensitive) == 0) {
        openDemoWip(QStringLiteral("W900000289"));
        gstrProductDesc = QStringLiteral("Stock Declaration");
        gstrPolDetAuditFrequencyCd = QStringLiteral("2");
    }
}

// The specialty products statistics of the demo WIP W900000294's section, preset by its product,
// and the units pop-up over the material damage line of the demo CBU WIP W900000287.
void prepareSpecialtyAndUnits(const QString& screenName) {
    if (screenName.compare("frmCHNSpecialtyProd", Qt::CaseInsensitive) == 0) {
        openDemoWip(QStringLiteral("W900000294"));
        rateRowNamed(QStringLiteral("Specialty Products"));
    } else if (screenName.compare("frmCHNCBUUnits", Qt::CaseInsensitive) == 0) {
        openDemoWip(QStringLiteral("W900000287"));
        rateRowNamed(QStringLiteral("Material Damage"));
    }
}

// The marine screens over the worksheet of the demo's marine WIP (W900000772), each on its row: the
// liability and cargo details of the sections (stored values shown), the cargo risk's commodities
// and the All Risks coverage's tax code.
void prepareMarine(const QString& screenName) {
    const struct { const char* screen; const char* row; } rows[] = {
        {"frmMar_Liab", "Marine Liability"}, {"frmMar_carg", "Marine Cargo"},
        {"frmMarComm", "Goods in Transit"},  {"frmmarcv", "All Risks"}};
    const auto* wanted = std::find_if(std::begin(rows), std::end(rows), [&](const auto& r) {
        return screenName.compare(QLatin1String(r.screen), Qt::CaseInsensitive) == 0;
    });
    if (wanted == std::end(rows)) return;
    openDemoWip(QStringLiteral("W900000772"));
    ExecuteSQLCommand(QStringLiteral(
        "insert into tpmarcgow (wip_no, wip_iter_no, policy_iss_off_cd, sect_no, risk_no, liability_cd, condition_cd) "
        "values ('W900000772', '1', '001', 1, 0, '02', 'ICCA')"));
    ExecuteSQLCommand(QStringLiteral(
        "insert into tpmarcgow (wip_no, wip_iter_no, policy_iss_off_cd, sect_no, risk_no, to_country_cd, "
        "from_country_cd, period_cd, valuation_cd, rate_type_cd, cancel_cd, vessel_nm, sail_dt) values ('W900000772', "
        "'1', '001', 2, 0, 'CL', 'CN', 'W', 'C', 'F', 'T', 'Pacific Dawn', '2027-03-15T00:00:00.000')"));
    ExecuteSQLCommand(QStringLiteral(
        "insert into tpmarcvyw (wip_no, wip_iter_no, sect_no, risk_no, conveyance_cd) values ('W900000772', '1', 2, 0, "
        "'SEA'), ('W900000772', '1', 2, 0, 'ROAD')"));
    forms::createScreen(QStringLiteral("frmNewRate"));
    for (qint16 n = 0; n < giGridRowsInUse; ++n)
        if (gaGridRows[size_t(n)].Name == QLatin1String(wanted->row)) gGridRow = gaGridRows[size_t(n)];
}

// The certificate screens over the demo's certificate product: the master policy MC00000273 in
// work (W900000273) with its package types and rates, and its certificate 1 (W900273001) with a
// shipment given.
void prepareMarineCertificates(const QString& screenName) {
    const bool master = screenName.compare("frmMar_carg_certif_chl", Qt::CaseInsensitive) == 0;
    if (!master && screenName.compare("frmMar_carg_certif", Qt::CaseInsensitive) != 0) return;
    openDemoWip(master ? QStringLiteral("W900000273") : QStringLiteral("W900273001"));
    if (!master)
        ExecuteSQLCommand(QStringLiteral(
            "update tcertificate_chl set loc_no = 1, sect_no = 2, from_cd = 'SHA', to_cd = 'VAP', route_cd = 'PAC', "
            "transport_cd = 'SEA', class_cd = 'A', packing_cd = '3', in_favor_nm = 'Bank of Ningbo', bl_no = "
            "'SHVAP-0415', sail_dt = '2027-03-05T00:00:00.000', arrival_dt = '2027-04-12T00:00:00.000', "
            "merc_desc_txt = '40 machine tools in two 20 ft containers' where wip_no = 'W900273001'"));
    forms::createScreen(QStringLiteral("frmNewRate"));
    for (qint16 n = 0; n < giGridRowsInUse; ++n)
        if (gaGridRows[size_t(n)].Level == u"S") gGridRow = gaGridRows[size_t(n)];
}

// The certificate export of the demo's master MC0282 as the enquiry hands it over (its key in
// the globals), three new certificates asked for; its folder picker as it opens.
void prepareMarineExport(const QString& screenName) {
    if (screenName.compare("frmExportCert", Qt::CaseInsensitive) != 0) return;
    gstrPolicyNo = QStringLiteral("MC0282");
    glCertNo = 0;
    glEndorNo = 0;
    gstrRenewalCertNo = QStringLiteral("000000");
    gstrPolicyIssOffCd = QStringLiteral("001");
}

// The merchandise texts of the demo's certificate 1 of master MC00000291 (W900291001) in work.
void prepareMarineVessels(const QString& screenName) {
    if (screenName.compare("frmMerchPartCond", Qt::CaseInsensitive) != 0) return;
    gstrAppMode = QStringLiteral("NS");
    gstrRefNo = QStringLiteral("W900291001");
    gstrWipIterNo = QStringLiteral("1");
    gstrPolicyIssOffCd = QStringLiteral("001");
    gstrPolicyNo = QStringLiteral("MC00000291");
    glCertNo = 1;
    glEndorNo = 0;
    gstrRenewalCertNo = QStringLiteral("000000");
    gstrRightsRefGroup = gstrRefGroupCd;
}

// The liability cover screens over the worksheet of the demo's cash-in-transit WIP (W900000269),
// each on its row with stored values; the loss information over its general information with the
// key of the fleet's issued policy P000000269, state "health" its claims as accident and health.
void prepareLiabilityCover(const QString& screenName, const QString& state) {
    const auto is = [&screenName](const char* name) { return screenName.compare(name, Qt::CaseInsensitive) == 0; };
    const char* row = is("frmliabcov") ? "Third Party Liability" : is("frmMoneyLiabGuardDetail") ? "Money and Guards"
                                                                                              : nullptr;
    if (!row && !is("FrmLossInfo")) return;
    openDemoWip(QStringLiteral("W900000269"));
    if (is("FrmLossInfo")) {
        if (state == u"health") {
            ExecuteSQLCommand(QStringLiteral("update tproduct set line_of_business_cd = 'ACCIDENT' where product_cd = "
                                             "'LIA03'"));
            ExecuteSQLCommand(QStringLiteral("update tclaim set benefit_cd = 'M' where policy_no = 'P000000269'"));
        }
        gstrPolicyNo = QStringLiteral("P000000269");
        if (QWidget* ginfo = forms::loadedScreen(QStringLiteral("frmGInfoML")))
            if (auto* policy = ginfo->findChild<QLineEdit*>(QStringLiteral("txtPolicy"))) policy->setText(gstrPolicyNo);
        return;
    }
    ExecuteSQLCommand(QStringLiteral("update tcovextnw set tariff_cd = '01', com_branch_cd = 'S', class_cd = '1300' "
                                     "where wip_no = 'W900000269'"));
    ExecuteSQLCommand(QStringLiteral("update tpcasltyw set contract_val_amt = 3500000 where wip_no = 'W900000269' and "
                                     "risk_no = 1"));
    rateRowNamed(QLatin1String(row));
}

// The claims experience in enquiry of the demo's policy P000000005 (claims in 2026 and 2027), or
// with state "new" over the general information of the demo's new business W900000297 with its
// previous losses; the TRIMO selection of the demo underwriter in the insured-name sequence.
void prepareClaimsExperience(const QString& screenName, const QString& state) {
    if (screenName.compare("frmTrimo", Qt::CaseInsensitive) == 0) {
        gstrDisplaySeq = QStringLiteral("SI");
        return;
    }
    if (screenName.compare("frmClmHistoryAndMovments", Qt::CaseInsensitive) != 0) return;
    if (state == u"new") {
        openDemoWip(QStringLiteral("W900000297"));
        gPrevLosses = {true, QStringLiteral("Old Mutual"), 2, QStringLiteral("CNY"), 250, QStringLiteral("Warehouse fire")};
        return;
    }
    chooseDemoKey(QStringLiteral("W900000007"), true, 0, QStringLiteral("N"));
    gstrPolicyNo = QStringLiteral("P000000005");
    forms::createScreen(QStringLiteral("frmGInfoML"));
}

// The risk schedule, description and inland float screens over the worksheet of the demo WIP
// W900000285, each on its risk's row: two scheduled items, a described risk and a transit line.
void prepareRiskDetails(const QString& screenName) {
    const struct { const char* screen; const char* row; } rows[] = {
        {"frmRiskSched1", "Scheduled Equipment"}, {"frmRiskSched3", "Fine Art"}, {"frmFloatRiskDetail", "Inland Float"}};
    const auto* wanted = std::find_if(std::begin(rows), std::end(rows), [&](const auto& r) {
        return screenName.compare(QLatin1String(r.screen), Qt::CaseInsensitive) == 0;
    });
    if (wanted == std::end(rows)) return;
    openDemoWip(QStringLiteral("W900000285"));
    rateRowNamed(QLatin1String(wanted->row));
}

// The referral approval of the demo WIP W900000281: its unsent commission exception in red and the
// reinsurance referral the manager approved.
void prepareReferrals(const QString& screenName) {
    if (screenName.compare("frmTrigReferral", Qt::CaseInsensitive) != 0) return;
    chooseDemoKey(QStringLiteral("W900000281"), false, 0, QString());
}

// The successful binds of the signed-on user; the payment history of the demo's referred WIP from
// its general information; the wizard's print step after an issue.
void prepareBindsAndStatus(const QString& screenName) {
    if (screenName.compare("frmSBind", Qt::CaseInsensitive) == 0) {
        for (int i = 1; i <= 3; ++i)
            ExecuteSQLCommand(QStringLiteral("insert into tclntsvr (request_id, wip_no, wip_iteration_no, service_cd, "
                                             "bind_cd, userid_cd, trans_type, policy_no, remarks, posted_dt, start_dt, "
                                             "end_dt) values (%1, 'W90000090%2', '1', 'B', 'Y', '%3', 'NS', "
                                             "'P00000090%2', 'Bound and issued', '2026-12-1%2T09:00:00.000', "
                                             "'2026-12-1%2T09:00:05.000', '2026-12-1%2T09:00:40.000')")
                                  .arg(9000 + i)
                                  .arg(i)
                                  .arg(gstrEnsureUserID.trimmed()));
    } else if (screenName.compare("frmPaymentHistory", Qt::CaseInsensitive) == 0) {
        gfrmGInfo.set(QStringLiteral("frmGInfoML"));
        openDemoWip(QStringLiteral("W900000284"));
    } else if (screenName.compare("frmAction2", Qt::CaseInsensitive) == 0) {
        gstrBindActionCd = QStringLiteral("I");
    }
}

// The printed jobs of the demo's first policy in enquiry: its declaration page and a copy printed.
void preparePrintedJobs(const QString& screenName) {
    if (screenName.compare("frmPrintedJobs", Qt::CaseInsensitive) != 0) return;
    for (const char* row :
         {"insert into tpoldoc (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
          "renewal_cert_no, endorsement_no, document_cd, userid_cd) values (9001, 'W900000001', '1', '001', "
          "'P000000001', 0, '000000', 0, 'PEDC', 'DEMO')",
          "insert into tpoldoc (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, "
          "renewal_cert_no, endorsement_no, document_cd, userid_cd, reprint_reason_txt, reprint_userid_cd, "
          "reprint_timestamp) values (9002, 'W900000001', '1', '001', 'P000000001', 0, '000000', 0, 'PCDC', "
          "'DEMO', 'Lost in the post', 'DEMO', '2026-03-09T10:15:00.000')",
          "insert into tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, document_cd, status_cd, "
          "completed_time) values (9001, 'W900000001', '1', '001', 'PEDC', 'P', '2026-03-02T09:30:00.000')",
          "insert into tpolprtq (job_no, wip_no, wip_iteration_no, policy_iss_off_cd, document_cd, status_cd, "
          "completed_time) values (9002, 'W900000001', '1', '001', 'PCDC', 'P', '2026-03-02T09:31:00.000')"})
        ExecuteSQLCommand(QString::fromLatin1(row));
    openDemoPolicy(QStringLiteral("W900000001"), 0, QStringLiteral("N"));
}

// The policy in work's side screens over the demo's rated WIP, as its general information opens
// them; the policy view of the demo client with policies.
void prepareSideScreens(const QString& screenName) {
    const auto is = [&screenName](const char* name) { return screenName.compare(name, Qt::CaseInsensitive) == 0; };
    if (is("frmPolicyView")) {
        gstrPolicyViewCode = QStringLiteral("8000002");
        gstrPolicyViewName = QStringLiteral("Great Wall Logistics Ltd");
        giPolicyViewType = 1;
        return;
    }
    if (!is("frmPolicyRemark") && !is("frmRenewalDateInfo")) return;
    prepareCommission(QStringLiteral("frmProducerCommDetail"), QString());
}

// The copy menu over the demo WIP with three locations (W900000077), preset from its Fire and
// Lightning cover of the warehouse; ":location" from the warehouse's location row.
void prepareCopyMenu(const QString& screenName, const QString& state) {
    if (screenName.compare("frmCopyLocation", Qt::CaseInsensitive) != 0) return;
    openDemoWip(QStringLiteral("W900000077"));
    GridClear();
    const int depth = state == u"location" ? 1 : 4;
    qint16 parent = 0, n = 0;
    for (int d = 0; d < depth; ++d) {
        GridRow row;
        GridEmptyRow(row);
        row.Level = QString(QChar::fromLatin1("LSRC"[d]));
        row.LocNo = 1;
        row.SectCd = d >= 1 ? 1 : 0;
        row.RiskCd = d >= 2 ? 1 : 0;
        row.CovCd = d >= 3 ? 1 : 0;
        row.Parent = parent;
        if (GridStoreNewRow(row, 0, n) != 0) return;
        parent = n;
    }
    // The worksheet's current row is the active line of its spread.
    static forms::Grid spread;
    spread.setGridStyle(forms::Grid::Spreadsheet);
    spread.setMaxCols(14);
    spread.setMaxRows(3);
    if (GridAttach(&spread) != 0) return;
    spread.SetActiveCell(1, 1);
    gaGridLines[0].Row = n;
}

// Screens that only show in a given state get that state first.
// The rating screen on the demo WIP left on it (W900000025), on the demo worksheet's new business
// (W900000070: ":road" as Next >> opens it, ":rated" after Rate), or in enquiry of the demo office's
// first issued policy.
void prepareRating(const QString& screenName, const QString& state) {
    if (screenName.compare("frmNewRate", Qt::CaseInsensitive) != 0) return;
    if (state == u"enquiry") openDemoPolicy(QStringLiteral("W900000001"), 0, QStringLiteral("N"));
    else if (state == u"rated" || state == u"display" || state == u"road") {
        // Rated on the demo server itself, as the program's settings name it (":road" before Rate).
        openDemoWip(QStringLiteral("W900000070"));
        gstrKoruServer = gstrMainServer;
        gstrDatabase = gstrMainDatabase;
    }
    else openDemoWip(QStringLiteral("W900000025"));
    gstrProductCd = QStringLiteral("PRP01");
    gvProdEffDt = QStringLiteral("01/01/2020");
}

// Save/Quote/Bind as the premium summary opens it: the demo's rated new business, or with the
// state "review" a renewal opened from the renewal review list (its number ends in a letter).
// Its Issue's number screen proposes the number for the same new business.
void prepareSaveQuoteBind(const QString& screenName, const QString& state) {
    if (screenName.compare("frmMLSaveQuoteBind", Qt::CaseInsensitive) != 0 &&
        screenName.compare("frmGetPolNo", Qt::CaseInsensitive) != 0)
        return;
    const bool review = state == u"review";
    gstrAppMode = review ? QStringLiteral("RS") : QStringLiteral("NS");
    gstrRefNo = review ? QStringLiteral("W90000012R") : QStringLiteral("W900000036");
    gstrWipIterNo = QStringLiteral("1");
    gstrPolicyIssOffCd = QStringLiteral("001");
    gstrProductCd = QStringLiteral("PRP01");
    // A policy that is not an administration type, as its general information leaves it.
    if (!review) gstrAdminType = QStringLiteral(" ");
}

// The policy details of the demo's rated WIP, as its general information's Policy Details opens
// them.
void preparePolicyDetail(const QString& screenName) {
    if (screenName.compare("frmPolicyDetail", Qt::CaseInsensitive) != 0) return;
    openDemoWip(QStringLiteral("W900000017"));
}

// The policy-add dialog on the location row of the demo WIP of the package product (W900000043),
// over its rating screen, as the worksheet's Add opens it.
void preparePolicyAdd(const QString& screenName) {
    if (screenName.compare("frmPolicyAdd", Qt::CaseInsensitive) != 0) return;
    openDemoWip(QStringLiteral("W900000043"));
    gstrProductCd = QStringLiteral("PAM01");
    gvProdEffDt = QStringLiteral("01/01/2020");
    if (QWidget* rating = forms::createScreen(QStringLiteral("frmNewRate"))) rating->show();
    qint16 location = 0;
    if (GridFindLocation(1, location) == 0) GridGetRow(location, gGridRow);
}

// The premium summary of the demo's rated new business over its general information, as the
// worksheet's Next opens it; ":enquiry" the demo policy P000000055 with its issued transactions.
void preparePremiumSummary(const QString& screenName, const QString& state) {
    if (screenName.compare("frmPremiumSummary", Qt::CaseInsensitive) != 0) return;
    gstrProductCd = QStringLiteral("PRP01");
    if (state != u"enquiry") {
        openDemoWip(QStringLiteral("W900000036"));
        return;
    }
    gstrAppMode = QStringLiteral("QS");
    gstrRefNo = QStringLiteral("W900000055");
    gstrWipIterNo = QStringLiteral("5");
    gstrPolicyIssOffCd = QStringLiteral("001");
    gstrPolicyNo = QStringLiteral("P000000055");
    glCertNo = 0;
    gstrRenewalCertNo = QStringLiteral("000000");
    glEndorNo = 4;
    gstrRecordTypeCd = QStringLiteral("C");
}

// The tax, instalment and fee screens on the demo's charges WIP (W900000085), as the premium
// summary's buttons open them.
void prepareCharges(const QString& screenName) {
    const auto is = [&screenName](const char* name) { return screenName.compare(name, Qt::CaseInsensitive) == 0; };
    if (!is("frmCHNTax") && !is("frmCHNInstallmentDist") && !is("frmFeePVN")) return;
    openDemoWip(QStringLiteral("W900000085"));
    gstrProductCd = QStringLiteral("PRP01");
    gstrPolDetBranchCd = QStringLiteral("0CA");
    gstrPolCurDesc = QStringLiteral("Chinese Yuan Renminbi");
    if (gstrCurrencySymbol.isEmpty()) gstrCurrencySymbol = QStringLiteral("¥");
}

// The instalment detail of the demo new business whose plan was saved in quarters (W900000095),
// with the inputs its caller sets: 8,000.00 of premium and 440.00 of taxes and charges from
// 1 January 2027.
bool isInstalmentDetail(const QString& screenName) {
    return screenName.compare("frmInstalmentDetail", Qt::CaseInsensitive) == 0;
}
void prepareInstalmentDetail(const QString& screenName) {
    if (!isInstalmentDetail(screenName)) return;
    openDemoWip(QStringLiteral("W900000095"));
    gstrPolCurDesc = QStringLiteral("Chinese Yuan Renminbi");
}
void setInstalmentInputs(const QString& screenName, QWidget* screen) {
    auto* detail = qobject_cast<frmInstalmentDetail*>(screen);
    if (!isInstalmentDetail(screenName) || !detail) return;
    detail->cGrossPrem = Currency::fromWhole(8000);
    detail->cNetPrem = Currency::fromWhole(6800);
    detail->strPremTax = QStringLiteral("440.00");
    detail->dInceptDt = QDate(2027, 1, 1);
}

// The demo cancellation in work (W900000116) over its general information: the reason and type
// screen as the worksheet's load opens it; the standard endorsement view over its rating screen,
// as the standard endorsement screen's Summary View opens it.
void prepareCancellation(const QString& screenName) {
    const bool view = screenName.compare("frmStdEndorsementView", Qt::CaseInsensitive) == 0;
    if (!view && screenName.compare("frmCancelReasonCd", Qt::CaseInsensitive) != 0) return;
    chooseDemoKey(QStringLiteral("W900000116"), false, 1, QString());
    gstrAppMode = QStringLiteral("XS");
    gstrPolicyNo = QStringLiteral("P000000116");
    gfrmGInfo.set(QStringLiteral("frmGInfoML"));
    forms::createScreen(QStringLiteral("frmGInfoML"));
    gstrProductCd = QStringLiteral("PRP01");
    gvProdEffDt = QStringLiteral("01/01/2020");
    if (!view) return;
    if (QWidget* rating = forms::createScreen(QStringLiteral("frmNewRate"))) rating->show();
}

// The standard endorsements of the fire cover of the demo's new business (W900000025), as the
// rating screen's Endorsements button opens them.
void prepareStdEndorsement(const QString& screenName) {
    if (screenName.compare("frmStdEndorsement", Qt::CaseInsensitive) != 0) return;
    chooseDemoKey(QStringLiteral("W900000025"), false, 0, QString());
    gstrAppMode = QStringLiteral("NS");
    gstrProductCd = QStringLiteral("PRP01");
    gvProdEffDt = QStringLiteral("01/01/2020");
    gGridRow = GridRow{};
    gGridRow.Level = QStringLiteral("C");
    gGridRow.LocNo = 1;
    gGridRow.SectCd = gGridRow.RiskCd = gGridRow.CovCd = 1;
    gGridRow.SectNo = gGridRow.RiskNo = gGridRow.CovNo = 1;
}

// The demo endorsement in work (W900001241) with its two stored change codes, as Resume opens it.
void preparePolicyEndorsement(const QString& screenName) {
    if (screenName.compare("frmPolicyEndorsement", Qt::CaseInsensitive) != 0) return;
    chooseDemoKey(QStringLiteral("W900001241"), false, 1, QString());
    gstrAppMode = QStringLiteral("ES");
    gstrPolicyNo = QStringLiteral("P000001241");
}

// The manuscript endorsements of the demo's new business (W900000025), as its "M000" clause opens them.
void prepareManuscripts(const QString& screenName) {
    if (screenName.compare("FrmMansendt", Qt::CaseInsensitive) != 0) return;
    chooseDemoKey(QStringLiteral("W900000025"), false, 0, QString());
    gbMansEndtWorkMode = -1;
    gbMansEndtPolicyMode = 0;
}

// The report screens as the report selection opens them for the demo office's reports.
void prepareReport(const QString& screenName) {
    const struct {
        const char* screen;
        const char* file;
        const char* title;
        const char* id;
    } reports[] = {
        {"frmCriteria", "prodreg.xml", "Production Register", "CR0001"},
        {"frmPFolio", "pfolio.xml", "Producer Portfolio Report", "CR0002"},
        {"frmConfirm", "confirm.xml", "Reprint Confirmation Sheets", ""},
        {"frmReport", "retro_ri.xml", "Retroactive Reinsurance", ""},
    };
    for (const auto& r : reports) {
        if (screenName.compare(QLatin1String(r.screen), Qt::CaseInsensitive) != 0) continue;
        // The shipped settings beside the program name the folder of the definitions.
        gstrIniFilename = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("XQ5.INI"));
        SetReportFileName(QString::fromLatin1(r.file), QString::fromLatin1(r.title));
        gstrReportID = QString::fromLatin1(r.id);
    }
}

// The demo's cancelled P000000602 listed on the reinstatement selection, its cancellation row
// chosen, as Enter in the policy number and a click leave it.
bool isReinstatement(const QString& screenName) {
    return screenName.compare("frmReinstatement", Qt::CaseInsensitive) == 0;
}
void listDemoCancellation(QWidget* selection) {
    auto* policy = selection->findChild<QLineEdit*>(QStringLiteral("txtPolicyNo"));
    auto* grid = selection->findChild<forms::Grid*>(QStringLiteral("grdPolicySelect"));
    if (!policy || !grid) return;
    policy->setText(QStringLiteral("P000000602"));
    forms::SendKeyAscii(policy, 13);
    if (grid->Rows() < 3) return;
    grid->setRow(2);
    grid->setCol(0);
    Q_EMIT grid->Click(0, 2);
}
// The option screen over that selection, as its OK opens it.
void prepareReinstatement(const QString& screenName) {
    const bool option = screenName.compare("frmReinstateOption", Qt::CaseInsensitive) == 0;
    if (!option && !isReinstatement(screenName)) return;
    gbSelectPolicyMode = true;
    gstrAppMode = QStringLiteral("IS");
    if (!option) return;
    if (QWidget* selection = forms::createScreen(QStringLiteral("frmReinstatement"))) {
        selection->show();
        listDemoCancellation(selection);
    }
}

// The demo policy whose producers a maintenance changed (P000013600), and its maintenance record;
// the chooser as the demo group's rights enable it.
void preparePolicyMaint(const QString& screenName) {
    if (screenName.compare("frmPolMaint", Qt::CaseInsensitive) == 0) gstrGroupID = QStringLiteral("DEMO");
    if (screenName.compare("frmPolicyMaint", Qt::CaseInsensitive) != 0 &&
        screenName.compare("frmDispPolMaint", Qt::CaseInsensitive) != 0)
        return;
    gstrPolicyIssOffCd = QStringLiteral("001");
    gstrPolicyNo = QStringLiteral("P000013600");
    glCertNo = 0;
    gstrRenewalCertNo = QStringLiteral("000000");
    glEndorNo = 1;
}

// The demo agent's partial book CN200 (three notes recorded), as the book list's Details opens it;
// a new book of the agent, as Issue New Book opens it.
void prepareCoverNoteBooks(const QString& screenName) {
    const bool notes = screenName.compare("frmCovNoteBkDet", Qt::CaseInsensitive) == 0;
    if (!notes && screenName.compare("frmNewCovBkDet", Qt::CaseInsensitive) != 0) return;
    gstrIssCompCd = QStringLiteral("KC0001");
    gstrCurrentProducerCd = QStringLiteral("1");
    gstrCurrentProducerName = QStringLiteral("Zhang Wei");
    gstrCovNoteBookNo = QStringLiteral("CN200");
    gstrCovNoteStartNo = QStringLiteral("2001");
    gstrCovNoteEndNo = QStringLiteral("2025");
}

void prepareFor(const QString& screenName, const QString& state) {
    prepareReport(screenName);
    prepareCoverNoteBooks(screenName);
    prepareCancellation(screenName);
    preparePolicyEndorsement(screenName);
    prepareStdEndorsement(screenName);
    prepareInstalmentDetail(screenName);
    prepareSaveQuoteBind(screenName, state);
    prepareCharges(screenName);
    preparePremiumSummary(screenName, state);
    prepareManuscripts(screenName);
    prepareReinstatement(screenName);
    preparePolicyMaint(screenName);
    if (screenName.compare("frmSearch", Qt::CaseInsensitive) == 0) prepareDemoWorksheet();
    // The selection as Endorsement opens it, ":wip" as Resume opens it.
    if (screenName.compare("frmPolicySelect", Qt::CaseInsensitive) == 0) {
        gbSelectPolicyMode = state != u"wip";
        gbResumeWip = !gbSelectPolicyMode;
        gstrAppMode = gbSelectPolicyMode ? QStringLiteral("ES") : QString();
        gstrWipSelectCd = QStringLiteral("  ");
    }
    // The enquiry as the main menu's Enquiry command opens it.
    if (screenName.compare("frmEnquiryPolicySelect", Qt::CaseInsensitive) == 0) {
        gbSelectPolicyMode = true;
        gstrAppMode = QStringLiteral("QS");
    }
    // The out-of-sequence prompt as the selection's OK shows it for a policy's older term.
    if (screenName.compare("frmOSPStyleSelect", Qt::CaseInsensitive) == 0) gstrEndtStyleCd = QStringLiteral("S");
    if (screenName.compare("frmProducerBioDetail", Qt::CaseInsensitive) == 0) {
        // The demo broker open for change, as its detail screen hands it over.
        gstrAppMode = QStringLiteral("PS");
        giProducerDetailMode = 2;
        SetProducerContext(QStringLiteral("BRK001"), QStringLiteral("Eastern Harbour Brokers Ltd"), QString(),
                           QString(), QString(), QString(), QString());
    }
    if (screenName.compare("frmGInfoML", Qt::CaseInsensitive) == 0 && state == u"road") {
        // The demo worksheet's new business (W900000070) resumed, as the process status hands it over.
        chooseDemoKey(QStringLiteral("W900000070"), false, 0, QString());
    } else if (screenName.compare("frmGInfoML", Qt::CaseInsensitive) == 0 && !state.isEmpty()) {
        // An endorsement of the demo office's first policy, as the policy selection hands it over.
        gstrAppMode = QStringLiteral("ES");
        gstrRefNo = QStringLiteral("W900000011");
        gstrWipIterNo = QStringLiteral("1");
        gstrPolicyIssOffCd = QStringLiteral("001");
        gstrPolicyNo = QStringLiteral("P000000001");
        glCertNo = 0;
        gstrRenewalCertNo = QStringLiteral("000000");
        gstrTransEffDt = DateToText(QDate::currentDate());
        // The endorsement changes the policy's producer.
        gbProducerChangeEndt = true;
    }
    if (screenName.compare("frmQQInfo", Qt::CaseInsensitive) == 0) {
        // A new indication, as the main menu's Quick Quote starts it.
        gstrAppMode = QStringLiteral("NS");
        gstrWipIterNo = QStringLiteral("1");
        gbIsQuickQuote = true;
        giQuoteOption = 1;
        gfrmGInfo.set(QStringLiteral("frmQQInfo"));
        gfrmNext.set(QStringLiteral("frmQQInfo"));
        StartNewWip();
        gfrmNext.clear();
        if (state == u"quoted") gstrQQStatus = QStringLiteral("QS");
    }
    if (screenName.compare("frmQuote", Qt::CaseInsensitive) == 0) {
        // The demo new-business WIP in work, whose quote history holds an undone quote.
        gstrAppMode = QStringLiteral("NS");
        gstrRefNo = QStringLiteral("W900000010");
        gstrWipIterNo = QStringLiteral("1");
    }
    if (screenName.compare("frmDisplayLink", Qt::CaseInsensitive) == 0) {
        // The demo broker found by its code on the producer search, whose chosen row the list reads.
        gfrmProducerSearch.set(QStringLiteral("frmProducerSearchA"));
        gstrSearchKey = QStringLiteral("-1");
        if (QWidget* search = forms::createScreen(QStringLiteral("frmProducerSearchA"))) {
            auto* code = search->findChild<QLineEdit*>(QStringLiteral("txtProdCd"));
            code->setText(QStringLiteral("BRK001"));
            forms::SendKeyAscii(code, 13);
        }
    }
    // A policy in yuan.
    if (screenName.compare("frmDispCur", Qt::CaseInsensitive) == 0) gstrPolCurCd = QStringLiteral("CNY");
    gstrRightsRefGroup = gstrRefGroupCd;
    gstrPassword = gstrMainPassword;
    if (screenName.compare("frmLogin", Qt::CaseInsensitive) == 0) {
        // The login screen shows itself for a password that has expired.
        ExecuteSQLCommand("update tuserid set password_exp_date = '01/01/2020' where userid_cd = " +
                          SQL_FormatValue(gstrLoginID, 1));
        SQL_FlushResults(giDBConn);
    }
    if (screenName.compare("frmPrintDocSelect", Qt::CaseInsensitive) == 0 ||
        screenName.compare("frmPrintDocs", Qt::CaseInsensitive) == 0) {
        // The demo's rated new business as its issue leaves it, numbered.
        gstrAppMode = QStringLiteral("NS");
        gstrRefNo = QStringLiteral("W900000036");
        gstrWipIterNo = QStringLiteral("1");
        gstrPolicyIssOffCd = QStringLiteral("001");
        gstrPolicyNo = QStringLiteral("PA00001001");
        gstrRenewalCertNo = QStringLiteral("000000");
        gstrProductCd = QStringLiteral("PRP01");
    }
}

// The request selection as the DURL command shows it over the demo requests (":criteria": the
// requests of the demo office searched), and the producer mapping of the demo request's unknown
// producer with the office's producer 1 entered.
void fillInDurl(const QString& screenName, const QString& state, QWidget* screen) {
    if (auto* selection = qobject_cast<frmDURLRequestSelection*>(screen)) {
        static gateways::LossHistoryGateway gateway;
        gateway.Connect(gateways::CreateObjectFactory(), QString());
        gateway.UseConnection([] { return gcolSqlConnections.value(QString::number(giDBConn)); });
        static KeyCollection offices;
        if (!offices.Contains(QStringLiteral("001"))) offices.Add(QStringLiteral("Demo Office"), QStringLiteral("001"));
        selection->SetUp(gobjMessage, gobjLabel, &gateway, offices);
        if (state == u"criteria") {
            selection->optSelectionCriteria->click();
            selection->txtOfficeCode->setText(QStringLiteral("001"));
            selection->cmdSelect->click();
            if (selection->lvRequestList->topLevelItemCount())
                selection->lvRequestList->setCurrentItem(selection->lvRequestList->topLevelItem(1));
        } else {
            selection->txtRequestNumber->setText(QStringLiteral("260601"));
        }
        return;
    }
    // The older request selection in the insured-name order once its list is loaded; ":producer" the
    // demo property request taken to its producer stage, ":details" its locations and coverages.
    if (auto* durl = qobject_cast<frmDurl*>(screen)) {
        for (int i = 0; i < 200 && !durl->cmdCancel->isEnabled(); ++i) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        for (int r = 1; r < durl->grddurlsel->Rows(); ++r)
            if (state == u"producer" || state == u"details")
                if (durl->grddurlsel->TextMatrix(r, 5) == u"260601") {
                    durl->grddurlsel->setRow(r);
                    durl->grdDurlsel_Click();
                    if (state == u"producer") durl->cmdOK_Click();
                    else durl->cmdDetails_Click();
                    break;
                }
        return;
    }
    if (screenName.compare("frmDurlProducer", Qt::CaseInsensitive) == 0) {
        if (auto* code = screen->findChild<QLineEdit*>(QStringLiteral("txtKORUProducerCode"))) {
            code->setText(QStringLiteral("1"));
            forms::SendKeyAscii(code, 13);
        }
    }
    // ":locations": the product taken on and location 1 given its first section and risk.
    auto* product = qobject_cast<frmDurlprod*>(screen);
    if (product && state == u"locations") {
        product->cmdOK->click();
        if (product->productView() || product->lstLocation->count() == 0) return;
        product->lstLocation->setCurrentRow(0);
        product->lstLocation_MouseDown();
        if (product->lstSection->count() == 0) return;
        product->lstSection->setCurrentRow(0);
        product->lstSection_MouseDown();
        if (product->lstRisk->count() == 0) return;
        product->lstRisk->setCurrentRow(0);
        product->lstRisk_DblClick();
    }
}

// Screens shown with something chosen on them, as a user would have left them.
void fillIn(const QString& screenName, const QString& state, QWidget* screen) {
    fillInDurl(screenName, state, screen);
    if (screenName.compare("frmExportCert", Qt::CaseInsensitive) == 0) {
        if (auto* count = screen->findChild<QLineEdit*>(QStringLiteral("txtCertCount"))) count->setText(QStringLiteral("3"));
        if (auto* ok = screen->findChild<QPushButton*>(QStringLiteral("cmdExport"))) ok->setEnabled(true);
        return;
    }
    if (screenName.compare("frmVesselMaint", Qt::CaseInsensitive) == 0 ||
        screenName.compare("frmTotalLiab", Qt::CaseInsensitive) == 0) {
        // The demo's Ocean Pearl chosen; on the total liability its sailing of 15 February 2027.
        if (auto* vessel = screen->findChild<QComboBox*>(QStringLiteral("cboVesselName")))
            vessel->setCurrentIndex(vessel->findText(QStringLiteral("Ocean Pearl")));
        if (auto* sail = screen->findChild<QComboBox*>(QStringLiteral("cboSailDate")); sail && sail->count())
            sail->setCurrentIndex(0);
        return;
    }
    if (screenName.compare("frmAddVessel", Qt::CaseInsensitive) == 0) {
        const std::pair<const char*, const char*> typed[] = {
            {"txtVesselName", "Mariner's Hope"}, {"txtRegistryNo", "CN-QD-0777"}, {"txtYearBuilt", "2018"},
            {"txtVesselKind", "Reefer"}};
        for (const auto& [name, value] : typed)
            if (auto* box = screen->findChild<QLineEdit*>(QLatin1String(name))) box->setText(QString::fromUtf8(value));
        return;
    }
    if (screenName.compare("FrmLossInfo", Qt::CaseInsensitive) == 0) {
        // The first claim picked, and its payments asked for.
        if (auto* claims = screen->findChild<QComboBox*>(QStringLiteral("CboClaims")); claims && claims->count()) {
            claims->setCurrentIndex(0);
            Q_EMIT claims->activated(0);
        }
        if (auto* payments = screen->findChild<QPushButton*>(QStringLiteral("CmdPayment")); payments && payments->isVisible())
            payments->click();
        return;
    }
    if (screenName.compare("frmCHNEngrSurveyDetail", Qt::CaseInsensitive) == 0) {
        // ":values" and ":underwriting" show the survey's second and third tabs.
        if (auto* tabs = screen->findChild<QTabWidget*>(QStringLiteral("sstSurvey")))
            tabs->setCurrentIndex(state == u"values" ? 1 : state == u"underwriting" ? 2 : 0);
        return;
    }
    if (screenName.compare("frmLiabRatingDet", Qt::CaseInsensitive) == 0 && state == u"adjustments") {
        if (auto* tabs = screen->findChild<QTabWidget*>(QStringLiteral("SSTabLiabDet"))) tabs->setCurrentIndex(1);
        return;
    }
    if (screenName.compare("frmCovNoteBkMaint", Qt::CaseInsensitive) == 0) {
        // The demo agent's books in the history view, as Enter in the producer number and History list them.
        gstrIssCompCd = QStringLiteral("KC0001");
        if (auto* number = screen->findChild<QLineEdit*>(QStringLiteral("txtProdNo"))) {
            number->setText(QStringLiteral("1"));
            forms::SendKeyAscii(number, 13);
        }
        if (auto* history = screen->findChild<QPushButton*>(QStringLiteral("cmdHistory"))) history->click();
        return;
    }
    if (screenName.compare("frmImpBankCertif", Qt::CaseInsensitive) == 0) {
        // The demo's layout A file (docs/ of the source tree, beside build/bin) read, every
        // certificate that may go selected.
        const QString file = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                             QStringLiteral("/../../docs/bank_certificate_files/cartera_origen_a.txt"));
        if (auto* name = screen->findChild<QLineEdit*>(QStringLiteral("txtFileName"))) name->setText(file);
        for (const char* button : {"cmdRead", "cmdSelectAll"})
            if (auto* b = screen->findChild<QPushButton*>(QLatin1String(button))) b->click();
        return;
    }
    if (screenName.compare("frmMLRenewalReviewList", Qt::CaseInsensitive) == 0) {
        // Every renewal due of the demo office, of every underwriter, as Search with All lists them.
        if (auto* users = screen->findChild<QComboBox*>(QStringLiteral("cmbUserID"))) users->setCurrentIndex(0);
        if (auto* search = screen->findChild<QPushButton*>(QStringLiteral("cmdSearch"))) search->click();
        return;
    }
    if (screenName.compare("frmRenewalReviewList", Qt::CaseInsensitive) == 0) {
        // The demo office's renewals due, as Search with All lists them.
        if (auto* search = screen->findChild<QPushButton*>(QStringLiteral("cmdSearch"))) search->click();
        return;
    }
    if (screenName.compare("frmAdditionalInterestDetail", Qt::CaseInsensitive) == 0 && state == u"picked") {
        if (auto* list = screen->findChild<QListWidget*>(QStringLiteral("lstInterest"))) list->setCurrentRow(0);
        return;
    }
    if (auto* search = qobject_cast<frmClientLookA*>(screen)) {
        // The office's clients listed, as after Enter in an English name of "%".
        gstrPolicyIssOffCd = QStringLiteral("001");
        search->txtLName->setText(QStringLiteral("%"));
        qint16 enter = 13;
        ClientLookA_cr::search_type(*search, enter, QStringLiteral("lname"));
        return;
    }
    if (auto* del = qobject_cast<frmLinkDelete*>(screen)) {
        // As Delete Links leaves it for the shipping company beneath the logistics group.
        del->txtCurrSel->setText(QStringLiteral("O \tGWL       \t0532-88\t\t          \t \t8000004"));
        del->txtCurrParent->setText(QStringLiteral("O\tGreat Wall Logistics Ltd\t\t010-650\t\t\t8000002"));
        del->chkDeleteWnLink->setEnabled(false);
        return;
    }
    if (auto* rating = qobject_cast<frmNewRate*>(screen); rating && (state == u"rated" || state == u"display")) {
        // Rated with Rate; ":display" then shown in US dollars as Select Currency leaves it.
        rating->cmdRate->click();
        if (state != u"display") return;
        gstrPolCurCd = gstrPrevDispCurCd = QStringLiteral("CNY");
        gstrPrevDispCurDesc = QStringLiteral("Chinese Yuan Renminbi");
        gstrDispCurCd = QStringLiteral("USD");
        gstrDispCurDesc = QStringLiteral("US Dollar");
        gbConvertDispCur = true;
        NewRate_cr::SubNewRateXQ5Conv(*rating);
        SetRatingCaption(rating);
        ShowDisplayCurrencyCaption(rating);
        NewRate_cr::DisableCtlsForConv(*rating);
        return;
    }
    if (screenName.compare("frmNewRate", Qt::CaseInsensitive) == 0 && state == u"deleted") {
        // The flood coverage deleted and the deleted rows shown, as Delete and "Show deleted" leave them.
        for (qint16 n = 0; n < giGridRowsInUse; ++n)
            if (gaGridRows[size_t(n)].Name == u"Flood") {
                GridMarkRowDeleted(n);
                break;
            }
        if (auto* shown = screen->findChild<QCheckBox*>(QStringLiteral("chkShowDeleted"))) shown->setChecked(true);
        GridShowDeleted(true);
        return;
    }
    if (screenName.compare("frmQQInfo", Qt::CaseInsensitive) == 0 && !state.isEmpty()) {
        // The indication's tab; ":quoted" as a quoted quick quote shows it, locked.
        if (auto* g = dynamic_cast<GInfoScreen*>(screen)) g->SSTab->setCurrentIndex(1);
        if (state == u"quoted") QQInfo_cr::subDisableForm(screen, false);
        return;
    }
    if (isReinstatement(screenName)) {
        listDemoCancellation(screen);
        return;
    }
    if (screenName.compare("frmGInfoML", Qt::CaseInsensitive) != 0 || state.isEmpty()) return;
    auto* g = dynamic_cast<GInfoScreen*>(screen);
    if (!g) return;
    // The producer tab of the endorsement: the end of the load has derived the supervisors, the
    // related producer and the shares. ":product" shows the dates, instalment option and links, as
    // ":road" does for the new business.
    g->SSTab->setCurrentIndex(state == u"product" || state == u"road" ? 1 : 2);
}

// The general information without a state: a new business from the demo office's submission, as
// the main menu's submission import opens it (":endorsement" or ":product" for an endorsement).
bool isSubmissionImport(const QString& screenName, const QString& state) {
    return screenName.compare("frmGInfoML", Qt::CaseInsensitive) == 0 && state.isEmpty();
}

QWidget* importDemoSubmission() {
    installProgramServices();
    gstrLanguageID = QStringLiteral("1");
    gobjOrvaneConnection = std::make_shared<gateways::SubmissionGateway>();
    gobjOrvaneConnection->CreateGateway(gateways::CreateObjectFactory(), QStringLiteral("orvane"));
    HandSessionConnection(*gobjOrvaneConnection);
    SubmissionImportHooks().pickSubmission = [] {
        auto picked = std::make_shared<clsOrvaneSubmission>();
        QString refusal;
        return gobjOrvaneConnection->GetSubmissionDetails(QStringLiteral("S26000000401"), *picked, &refusal)
                   ? picked
                   : nullptr;
    };
    ImportSubmission();
    return forms::loadedScreen(QStringLiteral("frmGInfoML"));
}

// The typed address list of the demo agent (a home and a foreign address), opened from the
// producer detail screen as producer maintenance does.
bool isAddressList(const QString& screenName) { return screenName.compare("frmAddressA", Qt::CaseInsensitive) == 0; }

QWidget* openDemoAddressList() {
    gstrCountryCd = QStringLiteral("CN");
    gstrAppMode = QStringLiteral("PS");
    gstrProducerMode = QStringLiteral("M");
    gstrSelProducerCd = QStringLiteral("1");
    LoadProducerRecord();
    giProducerDetailMode = 2;
    forms::setModalHandler([](QWidget*) { return 0; });
    ADDRESS::ShowAddressList(gstrRefGroupCd, QStringLiteral("P"), gProducerMain.ProducerNo,
                             gProducerMain.FirstName.trimmed() + u' ' + gProducerMain.LastName.trimmed());
    forms::setModalHandler(forms::answerWithOkButton());
    return forms::loadedScreen(QStringLiteral("frmAddressA"));
}

}  // namespace

// The property details of the Material Damage section of location 1 of the demo WIP W900000029;
// ":P" for a PD product, ":X" for a BI one, ":PIT" the "Further Details" variant. The product
// name comes from a stand-in of the general information screen's product list.
void preparePropertyDetail(const QString& screenName, const QString& state) {
    if (screenName.compare("frmPropertyDetailPVN", Qt::CaseInsensitive) != 0) return;
    gstrAppMode = QStringLiteral("NS");
    gstrRefNo = QStringLiteral("W900000029");
    gstrWipIterNo = QStringLiteral("1");
    gstrProductCd = QStringLiteral("0601");
    gGridRow = GridRow{};
    gGridRow.Level = QStringLiteral("S");
    gGridRow.LocNo = 1;
    gGridRow.SectCd = 1;
    gGridRow.SectNo = 1;
    const QString product = state == u"P"   ? QStringLiteral("Property Damage PD")
                            : state == u"X" ? QStringLiteral("Business Interruption BI")
                                            : QStringLiteral("Property All Risks");
    auto* ginfo = new QWidget;
    ginfo->setObjectName(QStringLiteral("frmGInfoML"));
    auto* products = new QComboBox(ginfo);
    products->setObjectName(QStringLiteral("cmbProdList"));
    products->addItem(product + QStringLiteral("\t0601\t01\t\t"));
    forms::markLoaded(ginfo);
    gfrmGInfo.set(QStringLiteral("frmGInfoML"));
    if (state == u"PIT") gstrEnergyFormKind = QStringLiteral("PIT");
}

// The PD/BI split of the Material Damage section of the demo WIP W900000049; ":display" shows its
// amounts in US dollars.
void preparePropBusiDetail(const QString& screenName, const QString& state) {
    if (screenName.compare("frmPropBusiDetail", Qt::CaseInsensitive) != 0) return;
    gstrAppMode = QStringLiteral("NS");
    gstrRefNo = QStringLiteral("W900000049");
    gstrWipIterNo = QStringLiteral("1");
    gstrCurLocNo = QStringLiteral("1");
    gGridRow = GridRow{};
    gGridRow.Level = QStringLiteral("S");
    gGridRow.LocNo = 1;
    gGridRow.SectCd = 1;
    gGridRow.SectNo = 1;
    if (state != u"display") return;
    gbConvertDispCur = true;
    gstrPolCurCd = QStringLiteral("CNY");
    gstrDispCurCd = QStringLiteral("USD");
    gstrDispCurDesc = QStringLiteral("US Dollar");
    gstrPrevDispCurDesc = QStringLiteral("Yuan");
    gstrConvProposalDt = QStringLiteral("12/01/2026");
    gstrConvInceptDt = QStringLiteral("12/01/2026");
}

// The additional interests of the warehouse in Shanghai (location 1) of the demo WIP W900000080,
// as its location screen opens them: a mortgagee at home and an additional insured in Hong Kong;
// ":picked" with the mortgagee picked for a change.
void prepareAdditionalInterests(const QString& screenName) {
    if (screenName.compare("frmAdditionalInterestDetail", Qt::CaseInsensitive) != 0) return;
    gstrCountryCd = QStringLiteral("CN");
    gstrAppMode = QStringLiteral("NS");
    gstrRefNo = QStringLiteral("W900000080");
    gstrWipIterNo = QStringLiteral("1");
    gstrPolicyNo.clear();
    gstrSelProducerCd = QStringLiteral("8000002");
    LoadClientRecord();
    gstrCurLocNo = QStringLiteral("1");
}

// The five additional-information screens: the organisation's and the individual's over the
// demo clients 8000002 and 8000001 in change; the international business information of the demo
// WIP W900000080 for broker-led business; its additional insureds (two demo clients, listed
// first); the insured data of its client.
void prepareAdditionalInfo(const QString& screenName) {
    const auto is = [&](const char* name) { return screenName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (!is("frmOrgGroupDetail") && !is("frmClientAdditionallnfo") && !is("frmIntlBusinessDetail") &&
        !is("frmClientAdditionalInsuranceDetail") && !is("frmInsuredData"))
        return;
    gstrCountryCd = QStringLiteral("CN");
    gstrAppMode = QStringLiteral("NS");
    gbRightCreateClient = true;
    giClientMode = 2;
    gstrRefNo = QStringLiteral("W900000080");
    gstrWipIterNo = QStringLiteral("1");
    gstrPolDetManagerCd = QStringLiteral("B");
    gstrSelProducerCd = is("frmClientAdditionallnfo") ? QStringLiteral("8000001") : QStringLiteral("8000002");
    LoadClientRecord();
    if (is("frmClientAdditionalInsuranceDetail"))
        SendCommand(QStringLiteral("exec cl_chn_addl_insured_pru 'W900000080', '1', 0, 0, 0, '8000003,8000004'"));
}

// The viewer over a job View of "Policy Documents" made current: a demo letter printed by DEMO;
// the reprint screen over that viewer.
void prepareDocViewer(const QString& screenName) {
    const bool reprint = screenName.compare("frmReprintArchive", Qt::CaseInsensitive) == 0;
    if (!reprint && screenName.compare("frmDocViewer", Qt::CaseInsensitive) != 0) return;
    auto* jobs = new frmPrintedJobs;
    jobs->txtDocName->setText(QApplication::applicationDirPath() + QStringLiteral("/letters/CA_Undranal.docx"));
    jobs->txtJobNo->setText(QStringLiteral("9003"));
    jobs->txtCompletedTime->setText(QStringLiteral("Mar  2 2026  9:32AM"));  // as the jobs' query gives it
    jobs->txtUserID->setText(QStringLiteral("DEMO"));
    if (reprint) new frmDocViewer;
}

// The validation dialog as the out-of-sequence check lists the demo endorsement's conflicts with
// the endorsements issued after it: the list is taken where the dialog would wait for the user.
int shootConflictList(const QString& out) {
    gstrRefNo = QStringLiteral("W900000295");
    gstrWipIterNo = QStringLiteral("1");
    glEndorNo = 2;
    gstrAppMode = QStringLiteral("ES");
    gbOSPStyle = true;
    gateways::OSPTestAnswers answers;
    answers.conflicts = {{"Sum insured changed by a later endorsement", "08/01/2026", "1", "01", "00001", ""},
                         {"Location 2 removed by endorsement 3", "09/15/2026", "2", "", "", ""}};
    gateways::setOSPTestAnswers(answers);
    bool saved = false;
    forms::setModalHandler([&](QWidget* screen) {
        screen->show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        saved = screen->grab().save(out, "PNG");
        screen->hide();
        return 0;
    });
    bool answer = false;
    CheckOSPConflicts(answer, QStringLiteral("POLICYLEVEL"));
    EndCorbaSession();
    SqlExit();
    SqlWinExit();
    if (!saved) QTextStream(stderr) << "the conflict list was not shown or not written to " << out << "\n";
    return saved ? 0 : 1;
}

// A fresh demo server in dir. Seeding it is most of a shot's time: with KORU_SCREENSHOT_SEEDED
// naming a folder, the first run seeds its server there and every later one copies it (for one
// caller at a time, as the screenshot test runs the screens one after another).
static QString makeDemoServer(const QString& dir) {
    const QString kept = qEnvironmentVariable("KORU_SCREENSHOT_SEEDED");
    if (kept.isEmpty()) {
        const auto init = engine::initServer(dir, "KORU", true);
        return init.ok ? QString() : init.error;
    }
    const QString seeded = QDir(kept).filePath(QStringLiteral("server"));
    const QString ready = QDir(kept).filePath(QStringLiteral("ready"));
    if (!QFileInfo::exists(ready)) {
        QDir(seeded).removeRecursively();
        const auto init = engine::initServer(seeded, "KORU", true);
        if (!init.ok) return init.error;
        // The copies must find the file closed, its log in it.
        engine::closeKeptConnections();
        QFile marker(ready);
        if (!marker.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write ") + ready;
    }
    const auto copied = engine::copyServerFiles(seeded, dir);
    return copied.ok ? QString() : copied.error;
}

bool isDurlRequestScreen(const QString& screenName) {
    for (const char* name : {"frmDURLMasterPolicy", "frmAddCountries", "frmInsertRequest"})
        if (screenName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The request screens open only through their entry operations: the request information of a demo
// policy as the enquiry's DURL Request shows it (":renewal": the renewal P000000603, with its prior
// term's request; else the new business P000001201 and its China request), and from it the
// country selection by Add Country and the insert request for China by Add Request.
int shootDurlRequestScreen(const QString& screenName, const QString& state, const QString& out) {
    LoadStartupCodeLists();
    gobjDURLConnection = std::make_shared<gateways::LossHistoryGateway>();
    gobjDURLConnection->Connect(gateways::CreateObjectFactory(), QString());
    gobjDURLConnection->UseConnection([] { return gcolSqlConnections.value(QString::number(giDBConn)); });
    bool saved = false;
    forms::setModalHandler([&](QWidget* screen) {
        screen->show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        if (screen->objectName().compare(screenName, Qt::CaseInsensitive) == 0) {
            saved = screen->grab().save(out, "PNG");
        } else if (auto* master = qobject_cast<frmDURLMasterPolicy*>(screen)) {
            if (screenName.compare("frmAddCountries", Qt::CaseInsensitive) == 0) {
                master->cmdAddCountry->click();
            } else if (QTreeWidgetItem* china = master->tvRequestHistory->Node(QStringLiteral("CCN"))) {
                master->tvRequestHistory->setCurrentItem(china);
                master->cmdAddRequest->click();
            }
        }
        screen->hide();
        return 0;
    });
    if (state == u"renewal")
        links::IssueDurlRequest(QStringLiteral("P000000603"), 0, QStringLiteral("000001"), 0, QStringLiteral("R"),
                                QStringLiteral("03/01/2026"), false);
    else
        links::IssueDurlRequest(QStringLiteral("P000001201"), 0, QStringLiteral("000000"), 0, QStringLiteral("N"),
                                QStringLiteral("01/01/2025"), false);
    SqlExit();
    SqlWinExit();
    if (!saved) QTextStream(stderr) << "screen " << screenName << " was not shown or not written to " << out << "\n";
    return saved ? 0 : 1;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("koru");
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: koru-screenshot SCREEN[:STATE] OUT.png\n";
        return 2;
    }
    const QString screenArg = QString::fromLocal8Bit(argv[1]);
    const QString screenName = screenArg.section(u':', 0, 0);
    const QString screenState = screenArg.section(u':', 1);
    const QString out = QString::fromLocal8Bit(argv[2]);

    // A screen that waits for something that never comes fails the run instead of hanging it.
    std::thread([screenName = std::string(argv[1])] {
        std::this_thread::sleep_for(std::chrono::seconds(30));
        std::fprintf(stderr, "screen %s did not render within 30 s\n", screenName.c_str());
        std::_Exit(1);
    }).detach();

    registerAllScreens();
    if (!forms::isScreenRegistered(screenName) && !isDurlRequestScreen(screenName)) {
        err << "unknown screen: " << screenName << "\nknown: "
            << forms::registeredScreens().join(", ") << "\n";
        return 2;
    }

    QTemporaryDir tmp;
    const QString serverDir = tmp.filePath("server");
    const QString winDir = tmp.filePath("windir");
    QDir().mkpath(winDir);
    qputenv("KORU_WINDIR", winDir.toLocal8Bit());
    QDir::setCurrent(winDir);
    if (const QString why = makeDemoServer(serverDir); !why.isEmpty()) {
        err << "cannot create the demo server: " << why << "\n";
        return 1;
    }

    gstrAppTitle = "KORU";
    gstrDBAppName = "KORU";
    forms::setDefaultTitle(gstrAppTitle);
    gstrMainServer = gstrServerName = "sqlite:" + serverDir;
    gstrMainDatabase = gstrDatabase = "KORU";
    gstrMainUser = gstrLoginID = gstrEnsureUserID = "DEMO";
    gstrRefGroupCd = "CHN001";
    gstrPolicyIssOffCd = "001";
    InitDatabaseLibrary();
    if (ConnectMainSession() != 1) {
        err << "cannot open the demo session\n";
        return 1;
    }
    // English texts, downloaded the way the login's language selection does it.
    gstrLanguageName = "English";
    gstrLanguageID = "1";
    Lang_for_cr::DownloadLanguageTexts();

    // Boxes a screen shows while loading are answered with their default button, and a screen
    // that would end the program only closes.
    forms::ScriptedResponder boxes;
    setEndProgramSeam([] {});
    // Screens a load shows modally (the start-up's language choice) take their default answer,
    // as the boxes do, so that the one asked for gets to render.
    forms::setModalHandler(forms::answerWithOkButton());
    if (screenName.compare("frmValid", Qt::CaseInsensitive) == 0 && screenState == u"conflicts")
        return shootConflictList(out);
    if (isDurlRequestScreen(screenName)) return shootDurlRequestScreen(screenName, screenState, out);
    prepareFor(screenName, screenState);
    prepareClient(screenName, screenState);
    prepareLocation(screenName, screenState);
    prepareLocationSEA(screenName, screenState);
    prepareAutoLocations(screenName);
    preparePropertyDetail(screenName, screenState);
    preparePropBusiDetail(screenName, screenState);
    prepareCommission(screenName, screenState);
    prepareCoinsurance(screenName, screenState);
    prepareLiabilityTerms(screenName);
    prepareLiability(screenName);
    prepareRatingAdjustments(screenName);
    prepareSpecialty(screenName);
    prepareSpecialtyCodes(screenName);
    prepareMarine(screenName);
    prepareMarineCertificates(screenName);
    prepareMarineExport(screenName);
    prepareMarineVessels(screenName);
    prepareTermsDetails(screenName);
    prepareVehicles(screenName);
    prepareLiabilityCover(screenName, screenState);
    prepareClaimsExperience(screenName, screenState);
    prepareSpecialtyDetails(screenName);
    prepareCrimeAndSurvey(screenName);
    prepareAnalysis(screenName, screenState);
    prepareCbu(screenName, screenState);
    prepareCasualty(screenName);
    prepareCasualtyLiability(screenName);
    prepareRiskDetails(screenName);
    prepareEnergy(screenName, screenState);
    prepareSurveyRequestAndStockDeclaration(screenName);
    prepareSpecialtyAndUnits(screenName);
    prepareRating(screenName, screenState);
    preparePolicyAdd(screenName);
    prepareSideScreens(screenName);
    preparePrintedJobs(screenName);
    prepareCopyMenu(screenName, screenState);
    prepareAdditionalInterests(screenName);
    preparePolicyDetail(screenName);
    prepareAdditionalInfo(screenName);
    prepareDocViewer(screenName);
    prepareReferrals(screenName);
    prepareBindsAndStatus(screenName);
    if (screenName.compare("frmDurlProducer", Qt::CaseInsensitive) == 0) gstrDurlProducerCd = QStringLiteral("999001");
    if (screenName.compare("frmDurlprod", Qt::CaseInsensitive) == 0) {
        // The demo's request WIP whose product is still to be chosen, from broker BRK001.
        gstrRefNo = QStringLiteral("W900000300");
        gstrWipIterNo = QStringLiteral("1");
        gvDurlRequestNo = QStringLiteral("260601");
        gstrDurlMajorLineCd = QStringLiteral("06");
        gstrDurlMinorLineCd = QStringLiteral("A");
        gstrDurlEffectiveDt = DateToText(QDate(2027, 1, 1));
        gstrSelProducerCd = QStringLiteral("BRK001");
        gstrProducerMode = QStringLiteral("M");
        LoadProducerRecord();
    }
    if (screenName.compare("frmDurl", Qt::CaseInsensitive) == 0) gstrDisplaySeq = QStringLiteral("MI");
    QPointer<QWidget> screen =
        isSubmissionImport(screenName, screenState) ? importDemoSubmission()
        : isAddressList(screenName)                 ? openDemoAddressList()
                                                    : forms::createScreen(screenName);
    // The location screen's Catastrophe button tags the screen before showing it.
    if (screen && screenName.compare("frmCatastropheDetail", Qt::CaseInsensitive) == 0)
        forms::setTag(screen, QStringLiteral("Property"));
    // The submission selection as the import shows it: labelled, in number mode.
    if (auto* submission = qobject_cast<frmSubmission*>(screen.data()))
        Submission_cr::SetUp(*submission, gobjMessage, gobjLabel, gobjOrvaneConnection.get());
    if (screen) setInstalmentInputs(screenName, screen);
    if (screen) screen->show();
    if (screen) fillIn(screenName, screenState, screen);
    for (int i = 0; i < 5 && screen; ++i) QApplication::processEvents();
    if (!screen || !screen->isVisible()) {
        // The screen refused to open here; say what it said.
        err << "screen " << screenName << " closed itself while loading\n";
        for (const auto& box : boxes.boxes()) err << "box: " << box.text << "\n";
        return 1;
    }
    const bool saved = screen->grab().save(out, "PNG");
    delete screen;
    SqlExit();
    SqlWinExit();
    if (!saved) {
        err << "cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
