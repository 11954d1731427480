#pragma once
// The China location screen on a logged-in session of the demo office (home country CN): a new
// WIP of the property product "0601" (type PRO, major line 01) for an organisation in Beijing,
// modal screens recorded instead of shown, and the command texts the screen sent read from the
// trace.

#include "common/dialogs/screens.h"
#include "common/globals.h"
#include "common/services/addresslists.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/forms/controls.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "sections/locations/LocationPVN_cr.h"
#include "sections/locations/frmLocationPVN.h"
#include "sections/locations/locations_screens.h"
#include "tests/support/fixtures.h"
#include "worksheet/gridrow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QListWidget>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace koru::test {

class LocationTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(LoadShortDateFormat());
        registerCommonScreens();
        registerLocationScreens();
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({1734, 1741, 12150, 12151, 12058, 1566, 2136}));
        gstrRefGroupCd = "CHN001";
        gstrPolicyIssOffCd = "001";
        gstrLanguageID = "1";
        gstrSrcSysID = "2";
        gstrCountryCd = "CN";
        gstrAppMode = "NS";
        gstrRefNo = "W900000020";
        gstrWipIterNo = "1";
        gstrPolicyNo = "P000000020";
        gstrRenewalCertNo = "000000";
        gstrProductCd = "0601";
        gstrMajorlineCd = "01";
        gstrLocDetailFormCd = "FRMLOCNGER";
        for (const char* row : {"'0601', '01', 'FRMLOCNGER', 'PRO'", "'CBP01', '09', 'FRMLOCNGER', 'CBU'"})
            server->sql(QStringLiteral("INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, "
                                       "loc_detail_form_cd, product_type_cd) VALUES ('CHN001', %1)")
                            .arg(QLatin1String(row)));
        gGridRow = GridRow{};
        gClientRecord = organisationInBeijing();
        forms::setModalHandler([this](QWidget* screen) {
            shown << screen->objectName();
            return 1;
        });
        trace = windir->file("TRACE.DAT");
        gstrSqlTraceFile = trace;
    }
    void TearDown() override {
        for (QWidget* w : forms::loadedScreens()) delete w;
        gstrCountryCd.clear();
        gGridRow = GridRow{};
        SessionTest::TearDown();
    }

    static ClientRecord organisationInBeijing() {
        ClientRecord r;
        r.ClientId = "8000002";
        r.LastName = "Great Wall Logistics Ltd";
        r.AddressLine1 = "1 Jianguomenwai Avenue";
        r.AddressLine2 = "Trade Centre";
        r.AddressLine3 = "";
        r.Province = "Beijing";
        r.City = "Beijing";
        r.District = "Chaoyang";
        r.PostalCode = "100004";
        r.CountryName = "China";
        return r;
    }

    static std::unique_ptr<frmLocationPVN> open() {
        return std::unique_ptr<frmLocationPVN>(
            qobject_cast<frmLocationPVN*>(forms::createScreen(QStringLiteral("frmLocationPVN"))));
    }
    // Modal screens recorded in shown, and the lines of a validation list in checks.
    void recordValidationLists() {
        forms::setModalHandler([this](QWidget* screen) {
            shown << screen->objectName();
            if (screen->objectName() == u"frmValid")
                for (int i = 0; i < screen->findChild<QListWidget*>("lstValid")->count(); ++i)
                    checks << screen->findChild<QListWidget*>("lstValid")->item(i)->text();
            return 1;
        });
    }
    // Screens unloaded by code are destroyed later; this lets that happen now.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A line of the location list (the list's own layout).
    static QString locationItem(int number, const QString& text, const QString& status = "N") {
        return LocationPVN_cr::LocationListItem(QString::number(number), text, status);
    }

    // WIP W900000018 of the organisation in Beijing, whose office is in the home country: a data
    // centre in Shanghai (location 1, the key location) and a shop in Hong Kong removed from the
    // policy (location 2, status E); the client's main address in Beijing marked for mail, and one
    // in Hong Kong. The WIP becomes the one in hand.
    void storeWipWithTwoLocations() {
        keepInWork(QStringLiteral("W900000018"), QStringLiteral("1"));
        for (const char* sql : {
                 "INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, client_no) "
                 "VALUES ('001', 'W900000018', '1', 'CHN001', '8000002')",
                 "INSERT INTO toffprof (pol_iss_off_cd) SELECT '001' WHERE NOT EXISTS "
                 "(SELECT 1 FROM toffprof WHERE pol_iss_off_cd = '001')",
                 "UPDATE toffprof SET country_cd = 'CN' WHERE pol_iss_off_cd = '001'",
                 "INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, loc_nm, addr_line_1, addr_line_2, "
                 "addr_line_3, city_nm, district_nm, province_nm, country_nm, postal_cd, country_cd, policy_iss_off_cd, "
                 "local_occ_cd, key_loc_fg, floor_no, room_no, industry_cd, industry_class_cd, province_cd, city_cd, "
                 "district_cd, eng_report_fg, cresta_zone_cd, sub_sic_cd, loc_status_cd, survey_dt, surveyed_by) VALUES "
                 "('W900000018', '1', 1, 1, '88 Century Avenue', '88 Century Avenue', 'Tower B', 'Lujiazui', "
                 "'Shanghai', 'Pudong', 'Shanghai', 'China', '200120', 'CN', '001', 'L401', 'Y', '12', '1203', '7374', "
                 "'SRV', '31', '3101', '15', 'Y', 'CHN_31', '74', 'N', '2026-09-15T00:00:00.000', 'Zhang Wei'), "
                 "('W900000018', '1', 2, 1, '20 Queen''s Road Central', '20 Queen''s Road Central', "
                 "'Cheung Kong Center', '', 'Hong Kong', 'Central', 'Hong Kong Island', 'Hong Kong', '', 'HK', '001', "
                 "'L301', 'N', 'G', '', '5311', 'RET', '', '', '', 'N', '', '31', 'E', NULL, '')",
                 // The client's addresses: its main one in Beijing marked for mail, and one in Hong Kong.
                 "INSERT INTO taddrs (address_id, policy_iss_off_cd, client_no, address_type_cd, address_line1, "
                 "address_line2, address_line3, city, city_cd, district, district_cd, province, province_cd, postal_cd, "
                 "country, address_list_id, sequence_no, mailing_fg) VALUES "
                 "(5, '001', '8000002', 'L', 'Jianguomenwai Avenue', 'Trade Centre', '', 'Beijing', '1101', 'Chaoyang', "
                 "'05', 'Beijing', '11', '100004', 'China', 1, 1, '1'), "
                 "(6, '001', '8000002', 'L', '20 Queen''s Road Central', '', '', 'Hong Kong', '', 'Central', '', "
                 "'Hong Kong', '', '', 'Hong Kong', 1, 2, '0')"})
            server->sql(QString::fromLatin1(sql));
        gstrRefNo = "W900000018";
        gstrWipIterNo = "1";
    }

    // The calls sent since the last call, without the trace's routine lines; a batch of several
    // (a worksheet row's writes) gives each of its calls.
    QStringList sent() {
        QFile f(trace);
        QStringList out;
        if (f.open(QIODevice::ReadOnly))
            for (const QString& line :
                 QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                for (const QString& text : line.mid(line.indexOf(QStringLiteral(": ")) + 2).split(u'\n'))
                    if (text.startsWith(QLatin1String("exec"), Qt::CaseInsensitive)) out << text;
        f.close();
        QFile::remove(trace);
        return out;
    }
    QStringList sentTo(const QString& procedure) {
        QStringList out;
        for (const QString& t : sent())
            if (t.contains(procedure, Qt::CaseInsensitive)) out << t;
        return out;
    }

    QStringList shown;
    QStringList checks;
    QString trace;
};

}  // namespace koru::test
