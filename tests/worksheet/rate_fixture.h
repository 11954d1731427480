/*
 * Builds one worksheet as rows in the grid's memory and puts its key rows in the server's work
 * tables, both under the same policy number. SetUp fills the globals and rows first, then creates
 * the rating screen and installs a modal handler that copies validation lists into listed. A test
 * works through rate and reads the outcome from the grid rows, the message boxes or the commands
 * in the trace file. TearDown removes the handler and the screen and puts the standard grid hooks
 * back before the base fixture ends its session.
 */
#pragma once
// The demo property product's worksheet in work in a rating screen, ready to be rated: a location
// with its section, risk and two coverages (fire and flood), its WIP key rows, the trace file the
// commands are read back from, and the validation lists answered and collected.

#include "common/db/sqlcmd.h"
#include "common/dialogs/frmValid.h"
#include "common/services/ospbroker.h"
#include "common/text/messages.h"
#include "common/ui/progress.h"
#include "platform/forms/loaded.h"
#include "platform/forms/registry.h"
#include "platform/gateways/gateways.h"
#include "platform/winapi/profile.h"
#include "tests/support/qt_print.h"
#include "tests/worksheet/product_fixture.h"
#include "worksheet/frmNewRate.h"
#include "worksheet/griddisplay.h"
#include "worksheet/gridsave.h"
#include "worksheet/gridstore.h"
#include "worksheet/ratecommand.h"
#include "worksheet/worksheetload.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

namespace koru::test {

class RateCommandTest : public ProductSessionTest {
protected:
    void SetUp() override {
        ProductSessionTest::SetUp();
        // A fatal assertion inside a called function returns from that function alone, so SetUp
        // has to ask again before it builds on what the call should have left.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages(
            {1160, 1368, 1369, 1707,  1749,  1762,  1896,  2535,  12174, 12183, 12058, 12021, 1774,  1692,
             2523, 2525, 608,  12181, 12144, 12145, 12146, 12147, 12148, 1835,  10359, 10361, 20862, 2522}));
        propertyInWork();
        if (HasFatalFailure()) return;
        setWorkInProgress();
        gstrPolicyNo = QStringLiteral("P000000050");
        GridHooks() = GridDisplayHooks{};
        DropGridKeys();
        GridClear();
        gaGridRows[0].Changed = true;
        // Names are made of the level and the location number, so the section is "S1" and both
        // coverages are "C1". Tell the rows apart by their index, not by name.
        const auto add = [](const char* level, qint16 parent, qint32 l, qint32 s, qint32 r, qint32 c,
                            const char* limit) {
            return addRow(level, parent, l, s, r, c, [&](GridRow& row) {
                row.Name = QString::fromLatin1(level) + QString::number(l);
                row.PerOccLimit = Money(limit);
                row.Changed = true;
                row.RiskChanged = true;  // detail screens saved
            });
        };
        const qint16 loc = add("L", 0, 1, 0, 0, 0, "2000000");
        const qint16 md = add("S", loc, 1, 1, 0, 0, "2000000");
        const qint16 buildings = add("R", md, 1, 1, 1, 0, "2000000");
        fire = add("C", buildings, 1, 1, 1, 1, "1000000");
        flood = add("C", buildings, 1, 1, 1, 2, "500000");
        // Flood is rated at nothing, which is a rating like any other.
        server->sql("UPDATE tprodcvrg SET base_rate_pct = 0 WHERE product_cd = 'PRP01' AND risk_no = 1 AND "
                    "coverage_no = 2");
        server->sql("INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, trans_type_cd, "
                    "product_cd, product_eff_dt) VALUES ('001', '0000000042', '01', 'P000000050', 'NS', 'PRP01', "
                    "'2010-01-01T00:00:00.000')");
        // The WIP number, iteration and policy number repeat those of the tpolkeyw row above, and
        // the policy number is also gstrPolicyNo. Change them together.
        server->sql("INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, "
                    "product_cd) VALUES ('001', '0000000042', '01', 'CHN001', 'P000000050', 'PRP01')");
        winapi::WriteProfileString("SQLSERVER", "KORU", "dbnmp3,koru");
        gstrKoruServer = QStringLiteral("KORU");
        gstrDatabase = QStringLiteral("KORU");
        // sent() opens this same name in the windir directory, so the two must agree.
        gstrSqlTraceFile = QStringLiteral("TRACE.DAT");
        rate = std::make_unique<frmNewRate>();
        // Modal screens are answered with 1 at once, so a test does not wait for a user. Lines are
        // kept from frmValid alone.
        forms::setModalHandler([this](QWidget* screen) {
            if (auto* valid = qobject_cast<frmValid*>(screen))
                for (int i = 0; i < valid->lstValid->count(); ++i) listed << valid->lstValid->item(i)->text();
            return 1;
        });
    }
    void TearDown() override {
        // The handler captures this, so it goes before anything else is taken down.
        forms::setModalHandler({});
        rate.reset();
        CloseProgress();
        GridHooks() = GridStandardHooks();
        ProductSessionTest::TearDown();
    }

    // The issued policy's bound transaction, whose fire coverage was 1400.
    void bindEarlierTransaction() {
        // The numbers 1, 1, 1, 1 tie the 1400 to the fire row, and flood gets no earlier premium.
        // SetUp does not call this, so a test that needs the earlier transaction calls it itself.
        server->sql("INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, record_type_cd) "
                    "VALUES ('W0000000BD', '01', '001', 'P000000050', 'N')");
        server->sql("INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, premium_amt) "
                    "VALUES ('W0000000BD', '01', 1, 1, 1, 1, 'C', 1400)");
    }

    // The procedures of the Rate command sent since the start, in order.
    QStringList sent() const {
        static const QRegularExpression exec(QStringLiteral("^exec (?:dbo\\.)?(\\w+)"),
                                             QRegularExpression::CaseInsensitiveOption);
        QFile f(windir->file("TRACE.DAT"));
        QStringList out;
        // A trace file that cannot be opened reads as no commands sent.
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts)) {
            // The text up to the first ": " is cut off so that the pattern can be anchored at
            // exec.
            const auto m = exec.match(line.mid(line.indexOf(": ") + 2).trimmed());
            if (!m.hasMatch()) continue;
            const QString name = m.captured(1);
            // The CL_CHN_UPD prefix is matched in either case, the other fragments as written
            // here. A status check also carries its first quoted argument: cl_chn_check_status
            // 'A','B' comes out as "cl_chn_check_statusA".
            if (name.startsWith(QLatin1String("CL_CHN_UPD"), Qt::CaseInsensitive) ||
                name.contains(QLatin1String("flatprem")) || name.contains(QLatin1String("extend")) ||
                name.contains(QLatin1String("ValidKeyLoc")) || name.contains(QLatin1String("property_data")) ||
                name.contains(QLatin1String("FINANCIAL")) || name.contains(QLatin1String("check_status")))
                out << name + (name == u"cl_chn_check_status" ? line.section(u'\'', 1, 1) : QString());
        }
        return out;
    }
    bool nextOn() const { return rate->ratingButton("cmdOK")->isEnabled(); }
    QString premiumOf(qint16 row) const { return gaGridRows[size_t(row)].Premium.toText(2); }
    QStringList shown() const { return boxes->texts(); }

    std::unique_ptr<frmNewRate> rate;
    QStringList listed;  // lines of the validation lists shown
    // Indexes into gaGridRows, -1 until SetUp has added the rows.
    qint16 fire = -1, flood = -1;
};

}  // namespace koru::test
