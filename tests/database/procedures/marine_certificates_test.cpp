// The certificate business on the server: the WIP's certificate record (one per WIP, written over,
// kept by the certificate copy from the policy), read from the WIP and as issued; the master's rates
// in order; its package types on the section's own row; its summary of certificates.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

class MarineCertificateProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W81"));
    }
    // The record write of location 1, section `section` with the fields of positions 13 to 41.
    static QString record(const QStringList& fields, int section = 2) {
        return QStringLiteral("exec cl_chl_tcertificatew_priu'W81','1','001','MC1',3,'000000',0,'CHN001',1, %1, 0, "
                              "'NS',")
                   .arg(section) +
               fields.join(u',');
    }
    static QStringList blanks() { return QStringList(29, QStringLiteral("' '")); }
    // Every field filled: the codes, texts and dates, 300 characters of conditions cut by no one.
    static QStringList full() {
        QStringList f = blanks();
        const std::pair<int, const char*> at[] = {
            {13, "'SHA'"},        {14, "'VAP'"},        {16, "'SEA'"},        {17, "'B'"},
            {18, "'Bank of Ningbo'"}, {19, "'Great Ocean'"}, {20, "'76543210-K'"}, {21, "'BL-77'"},
            {22, "'02/10/2027'"}, {23, "'3'"},          {24, "'PAC'"},        {26, "'REF-1'"},
            {27, "'PRV-9'"},      {29, "'02/15/2027'"}, {30, "'03/20/2027'"}, {31, "'REG-4'"},
            {32, "'02/01/2027'"}, {38, "'KX'"},         {39, "'tester'"},     {40, "'Machine tools'"},
            {41, "'Deck cargo excluded'"}};
        for (const auto& [pos, v] : at) f[pos - 13] = QString::fromLatin1(v);
        return f;
    }
    QStringList read(int section = 2) {
        const auto rs = firstResult(run(QStringLiteral("exec cl_chl_selectrec_tcertificate '001','W81','1',1, %1, 0")
                                            .arg(section)));
        return rs.rows.isEmpty() ? QStringList() : rs.rows.last();
    }
    int count(const QString& sql) { return value(run(sql)).toInt(); }
};

// Columns 1 to 22 hold what positions 13 to 41 wrote (3, 13 and 16 not kept); the issued read
// gives the same with the transfer date once the WIP is bound.
TEST_P(MarineCertificateProcedures, RecordReadBackFromTheWipAndAsIssuedColumnByColumn) {
    ASSERT_EQ(firstError(run(record(full()))), 0);
    const QStringList r = read();
    ASSERT_GE(r.size(), 29);
    const struct { int column; const char* text; } expected[] = {
        {1, "SHA"},   {2, "VAP"},   {3, ""},           {4, "SEA"},   {5, "B"},           {6, "Bank of Ningbo"},
        {7, "Great Ocean"},         {8, "76543210-K"}, {9, "BL-77"}, {10, "Feb 10 2027"}, {11, "3"},
        {12, "PAC"},  {13, ""},     {14, "REF-1"},     {15, "PRV-9"}, {16, ""},          {17, "Feb 15 2027"},
        {18, "Mar 20 2027"},        {19, "REG-4"},     {20, "Feb  1 2027"},               {21, "Machine tools"},
        {22, "Deck cargo excluded"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.column);
        const QString got = r[e.column - 1].trimmed() == u"NULL" ? QString() : r[e.column - 1].trimmed();
        // Dates come with their time.
        EXPECT_TRUE(*e.text ? got.startsWith(QLatin1String(e.text)) : got.isEmpty()) << got.toStdString();
    }
    const QString issued = "exec cl_chl_enq_tcertificate_prs '001','MC1',3,'000000',0,2, 0";
    EXPECT_TRUE(firstResult(run(issued)).rows.isEmpty());  // not bound yet
    ASSERT_TRUE(run("insert into tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no) values ('001', "
                    "'W81', '1', 'MC1')\nupdate tcertificate_chl set transfer_dt = '2027-04-01T00:00:00.000' where "
                    "wip_no = 'W81'")
                    .ok);
    const auto rs = firstResult(run(issued));
    ASSERT_EQ(rs.rows.size(), 1);
    EXPECT_EQ(rs.rows[0].mid(0, 22), read().mid(0, 22));
    EXPECT_TRUE(rs.rows[0][28].startsWith("Apr  1 2027")) << rs.rows[0][28].toStdString();
}

// A second write changes the record in place; blanks clear its fields; the WIP keeps one record,
// so another section's is refused and the first stays as it was.
TEST_P(MarineCertificateProcedures, OneRecordPerWipWrittenOverAndAnotherSectionRefused) {
    ASSERT_EQ(firstError(run(record(full()))), 0);
    QStringList empty = blanks();
    empty[38 - 13] = "'KX'";
    ASSERT_EQ(firstError(run(record(empty))), 0);
    const QStringList r = read();
    ASSERT_FALSE(r.isEmpty());
    for (int c = 0; c < 22; ++c) EXPECT_TRUE(r[c] == u"NULL" || r[c].trimmed().isEmpty()) << c << r[c].toStdString();
    ASSERT_EQ(firstError(run(record(full()))), 0);
    EXPECT_EQ(firstError(run(record(full(), 3))), 23301);
    EXPECT_EQ(read().value(0).trimmed(), "SHA");
    EXPECT_TRUE(read(3).isEmpty());
    EXPECT_EQ(count("select count(*) from tcertificate_chl where wip_no = 'W81'"), 1);
    // Codes are those of their lists.
    QStringList unknown = full();
    unknown[0] = "'XXX'";
    EXPECT_EQ(firstError(run(record(unknown))), engine::kArgUnknownCode);
}

// The certificate copy from the policy writes the WIP's key again and keeps its record.
TEST_P(MarineCertificateProcedures, CopyFromThePolicyKeepsTheRecord) {
    ASSERT_TRUE(run("insert into tmastpol_chl (product_cd, policy_no) values ('MAR02', 'MC1')").ok);
    ASSERT_EQ(firstError(run(record(full()))), 0);
    ASSERT_EQ(firstError(run("exec cl_chl_insert_tcertificate_chl 'W81','1','001','MC1',4,'000000',0,'tester'")), 0);
    EXPECT_EQ(value(run("select certificate_no from tcertificate_chl where wip_no = 'W81'")).trimmed(), "4");
    EXPECT_EQ(read().value(5).trimmed(), "Bank of Ningbo");
    EXPECT_EQ(read().value(20).trimmed(), "Machine tools");
}

// Rates come back in the order written, under the record's section; a rate the WIP has, or one
// out of range, is refused; the delete clears them.
TEST_P(MarineCertificateProcedures, RatesInOrderOnceEach) {
    ASSERT_EQ(firstError(run(record(full()))), 0);
    const auto upd = [](const char* rate) {
        return QStringLiteral("Exec cl_ch_tpMarrateW_upd 'W81', '1', '001', 'MC1', 3, '000000', 0, %1, 'CL', 'tester'")
            .arg(QLatin1String(rate));
    };
    for (const char* rate : {"0.5", "0.125", "1"}) ASSERT_EQ(firstError(run(upd(rate))), 0) << rate;
    EXPECT_EQ(firstError(run(upd("0.50"))), 23302);
    EXPECT_EQ(firstError(run(upd("101"))), engine::kArgOutOfRange);
    const auto rates = [&] {
        QStringList out;
        for (const QString& r :
             column(firstResult(run("Exec cl_ch_tpMarrateW_prs 'NS' , 'W81' , '1' , '001' , 'MC1' , 3 , '000000' , 0")), 0))
            out << Currency::fromWire(r.trimmed())->toShortText();
        return out;
    };
    EXPECT_EQ(rates(), (QStringList{"0.5", "0.125", "1"}));
    EXPECT_EQ(count("select count(*) from tpmarratew where wip_no = 'W81' and loc_no = 1 and sect_no = 2"), 3);
    ASSERT_EQ(firstError(run("Exec cl_ch_tpMarrateW_del 'W81', '1', '001', 'MC1', 3, '000000', 0")), 0);
    EXPECT_TRUE(rates().isEmpty());
}

// A section's own row (risk 0) takes package types, not cargo commodities; the section's delete
// leaves its risks' commodities.
TEST_P(MarineCertificateProcedures, PackageTypesOnTheSectionsOwnRow) {
    const auto upd = [](int risk, int code) {
        return QStringLiteral("Exec cl_cr_tpMarCommW_upd 'NS', 'W81', '1', '001', 'MC1', 0, '000000', 0, 2, %1, %2, "
                              "'CL', 'tester'")
            .arg(risk)
            .arg(code);
    };
    for (const QString& call : {upd(0, 1), upd(0, 3), upd(1, 1020)}) ASSERT_EQ(firstError(run(call)), 0) << call.toStdString();
    EXPECT_NE(firstError(run(upd(0, 1020))), 0);
    const auto types = [&](int risk) {
        return column(firstResult(run(QStringLiteral("Exec cl_cr_tpMarCommW_sel 'NS' , 'W81' , '1' , '001' , 'MC1' , "
                                                     "0 , '000000' , 0 , 2 , %1")
                                          .arg(risk))),
                      7);
    };
    EXPECT_EQ(types(0), (QStringList{"1", "3"}));
    ASSERT_EQ(firstError(run("Exec cl_ch_tpMarCommW_del 'W81', '1', '001', 'MC1', 0, '000000', 0, 2, 0")), 0);
    EXPECT_TRUE(types(0).isEmpty());
    EXPECT_EQ(types(1), QStringList{"1020"});
}

// The master's summary: counters as kept (none exported reads empty), follow-up number, its
// policy's dates and its product's minimum premium.
TEST_P(MarineCertificateProcedures, MasterSummaryOfTheDemoMaster) {
    const auto rs = firstResult(run("Exec cl_chl_frmExportCert_prs 'MC00000273' ,0, '000000' , 0 , '001'"));
    ASSERT_EQ(rs.rows.size(), 1);
    const QStringList& r = rs.rows[0];
    EXPECT_EQ(r[0].trimmed(), "25");
    EXPECT_EQ(r[1].trimmed(), "15");
    EXPECT_EQ(r[2].trimmed(), "FU0273");
    EXPECT_TRUE(r[3].startsWith("Jan  1 2027")) << r[3].toStdString();
    EXPECT_TRUE(r[4].startsWith("Jan  1 2028")) << r[4].toStdString();
    EXPECT_EQ(Currency::fromWire(r[5].trimmed()), Currency::fromWire("250"));
}

KORU_INSTANTIATE_STORES(MarineCertificateProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
