/*
 * Sets up one work item for the premium screen tests: the session globals name it, and rows
 * sharing its key go into the database, followed by tax lines through taxLine. A test then passes
 * an action to sentDuring, which runs it with the SQL trace on and returns the commands read from
 * the trace file. matching narrows that list to one procedure. A derived fixture runs this SetUp
 * before adding rows of its own.
 */
#pragma once
// A new business in work (W1, iteration 1, office 001: 1,000.50 for the 365 days of 2027) for the
// tax, instalment and fee screens, the office's tax lines under each exemption mask, and a record
// of the commands a block sends.

#include "common/db/sqlcmd.h"
#include "common/globals.h"
#include "common/text/messages.h"
#include "tests/common/services/services_fixture.h"

#include <QFile>

#include <functional>

namespace koru::test {

class ChargesTest : public SvcSession {
protected:
    void SetUp() override {
        SvcSession::SetUp();
        // A fatal failure inside a helper returns only from that helper; the wrapper makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(useNumberedMessages({602, 1649, 1650, 12054, 12055, 12056, 12057}));
        gstrAppMode = "NS";
        gstrRefNo = "W1";
        gstrWipIterNo = "1";
        gstrPolicyNo.clear();
        gstrRenewalCertNo = "000000";
        gstrPolIssOffCd = "001";
        gstrPolicyIssOffCd = "001";
        gstrPolIssOffSubCd = " ";
        gstrSrcSysID = "KR";
        ASSERT_TRUE(run("insert into tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, trans_type_cd) "
                        "values ('001', 'W1', '1', 'NS')"));
        ASSERT_TRUE(run("insert into tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, "
                        "installment_opt_cd, inception_dt, expiry_dt) values ('001', 'W1', '1', 'CHN001', 'T ', "
                        "'2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000')"));
        // Location, section, risk and coverage are all 0 on the policy-level row.
        ASSERT_TRUE(run("insert into twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, "
                        "premium_amt) values ('W1', '1', 0, 0, 0, 0, 'P', 'Policy', 1000.50)"));
        // Standard 5.5 in all; export 1; inward reinsurance dearer, 6.5; the free-trade zone 3.
        taxLine("000", "11", "Business Tax", "5");
        taxLine("000", "12", "City Tax", "0.35");
        taxLine("000", "13", "Education", "0.15");
        // The other masks have a single line each, so that rate is the whole tax, while mask 000
        // adds up 5 + 0.35 + 0.15.
        taxLine("100", "11", "Business Tax", "1");
        taxLine("010", "11", "Business Tax", "6.5");
        taxLine("001", "11", "Business Tax", "3");
    }
    // The texts go between quotes unescaped, so they can't hold an apostrophe; pct goes in bare
    // and must be a numeric literal.
    void taxLine(const char* mask, const char* type, const char* desc, const char* pct) {
        ASSERT_TRUE(run(QStringLiteral("insert into tcharge (ref_group_cd, policy_iss_off_cd, policy_iss_off_sub_cd, "
                                       "exempt_mask_txt, tax_type_cd, tax_desc, tax_pct) values ('CHN001', '001', '00', "
                                       "'%1', '%2', '%3', %4)")
                            .arg(QLatin1String(mask), QLatin1String(type), QLatin1String(desc), QLatin1String(pct))));
    }
    // The command texts the block sent, in order.
    QStringList sentDuring(const std::function<void()>& block) {
        const QString trace = windir->file(QStringLiteral("TRACE.DAT"));
        // Clears out an earlier call's trace, so the list holds this block's commands alone.
        QFile::remove(trace);
        gstrSqlTraceFile = trace;
        block();
        gstrSqlTraceFile.clear();
        QFile f(trace);
        QStringList out;
        // No trace file gives an empty list, not a failure.
        if (!f.open(QIODevice::ReadOnly)) return out;
        // Cuts each line after its first ": ", so "x: exec p" becomes "exec p".
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")))
            if (!line.isEmpty()) out << line.mid(line.indexOf(QStringLiteral(": ")) + 2);
        return out;
    }
    // Keeps order and repeats, so the size counts the calls.
    static QStringList matching(const QStringList& sent, const char* procedure) {
        QStringList out;
        for (const QString& c : sent)
            if (c.contains(QLatin1String(procedure), Qt::CaseInsensitive)) out << c;
        return out;
    }
};

}  // namespace koru::test
