// The vehicles on the server: the schedule's write by vehicle number (a second write rewrites),
// its reads in work and as issued, its delete, the refusals that write nothing; a non-fleet
// section's vehicle on its motor row beside the worksheet's own save; the cover note's list of
// vehicles without a registration.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// A schedule write's 26 values by position (1-based), the rest as the screen sends a blank row.
QString vehicleWrite(std::initializer_list<std::pair<int, const char*>> filled) {
    // Tests change single positions of this valid row: 3 is the vehicle number, 4 the type, 5 the
    // make and model, 6 the year, 8 the VIN, 9 the licence tag, 22 the section, 26 the
    // transaction.
    QStringList v{"'W67'", "'1'", "1", "'01'", "'Foton Aumark'", "2024", "150.70", "'LVBV1234'", "' '", "' '",
                  "' '",   "'2027-02-01'", "0", "0", "' '", "' '", "1234.50", "800.00", "'DEMO'", "'001'", "'2'", "1",
                  "0",     "1", "'2024-06-01'", "'NS'"};
    // Each replacement is a ready SQL literal with its own quotes, so {3, "2"} puts a bare 2 in
    // v[2]. A position must lie within 1 to 26.
    for (const auto& [at, value] : filled) v[at - 1] = QString::fromUtf8(value);
    // vehicleDelete cuts the call at this exact separator, so the two must change together, and no
    // value may contain it.
    return "EXEC cl_cr_tvehschdw_pri " + v.join(" , ");
}

// The delete's 24 values: the write's first 23 and the transaction.
QString vehicleDelete(const char* number, const char* mode = "'NS'") {
    // Fields 0 to 22 are the first 23 values: the procedure name shares field 0 with the WIP
    // number and takes no place of its own. The mode then becomes value 24.
    return vehicleWrite({{3, number}}).replace("cl_cr_tvehschdw_pri", "cl_cr_tvehschdw_prd").section(" , ", 0, 22) +
           " , " + QString::fromUtf8(mode);
}

// The motor row's save: the worksheet's 16 values, then with vehicle the non-fleet screen's 14.
QString motorRow(bool vehicle, std::initializer_list<std::pair<int, const char*>> filled = {}) {
    QStringList v{"'W67'", "'1'", "2", "0", "' '", "0", "'000000'", "0", "'001'", "'2'", "'DEMO'", "'NS'", "'  '",
                  "1", "'CHN001'", "'S'"};
    if (vehicle)
        v << QStringList{"'2026-05-20'", "2025", "180.5", "' '", "'JA12345'", "'Haval H6'", "'SN778'", "'CH1'",
                         "'1'", "'Delivery'", "' '", "'2025'", "250000", "'PC'"};
    // Runs after the vehicle's values are appended, since positions 17 to 30 exist only then; a
    // caller that replaces one of them must pass vehicle as true.
    for (const auto& [at, value] : filled) v[at - 1] = QString::fromUtf8(value);
    return "exec cl_cr_tpautow_pri " + v.join(", ");
}

class VehicleProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A fatal failure or skip in the base set-up returns only from that function, so it has to
        // be checked here before the store is used.
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W67"));
    }
    // Passes when the batch reports no error. The check is not fatal, so the test goes on and its
    // later expectations still run.
    void ok(const QString& call) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString() << " "
                                    << (messages(o).isEmpty() ? "" : messages(o).first().text.toStdString());
    }
    QVector<QStringList> rows(const QString& call) { return firstResult(run(call)).rows; }
    QString count(const char* table) {
        return value(run(QStringLiteral("select count(*) from %1 where wip_no = 'W67'").arg(QLatin1String(table))));
    }
};

TEST_P(VehicleProcedures, AScheduleWriteMakesOrRewritesTheVehicleOfItsNumberAndTheReadsGiveItsValues) {
    ok(vehicleWrite({}));
    ok(vehicleWrite({{3, "2"}, {4, "'04'"}, {5, "'O''Neil Van'"}, {8, "'VIN2'"}, {17, "0.00"}, {18, "0.00"}}));
    ok(vehicleWrite({{6, "2025"}, {9, "'JA777'"}}));  // vehicle 1 again: rewritten, not added
    // Same vehicle number but section 2, so a row's identity includes the section: four writes
    // leave three rows, and the read of section 1 finds two.
    ok(vehicleWrite({{22, "2"}, {8, "'OTHER'"}}));    // another section's vehicle 1
    EXPECT_EQ(count("tvehschdw"), "3");
    const auto work = rows("Execute cl_cr_tvehschdw_prs 'W67','1',1 , 0");
    // Fatal, because the lines below index both rows.
    ASSERT_EQ(work.size(), 2);
    // The year and the tag come from the second write and the rest from the defaults; a value sent
    // as ' ' reads back empty.
    EXPECT_EQ(work[0].mid(0, 8), (QStringList{"1", "01", "Foton Aumark", "2025", "150.70", "LVBV1234", "JA777", ""}));
    EXPECT_EQ(work[0].value(9).left(11), "Feb  1 2027");
    // Taking everything from column 14 on also fixes the row's width at 17 columns. A database
    // null arrives as the text NULL, unlike a blank.
    EXPECT_EQ(work[0].mid(14), (QStringList{"1234.50", "800.00", "NULL"}));
    EXPECT_EQ(work[1].mid(0, 3), (QStringList{"2", "04", "O'Neil Van"}));

    // The issued table is filled directly, with a vehicle number that is not in work, so a read
    // that went to the work table would show.
    ASSERT_TRUE(run("insert into tvehschd (wip_no, wip_iter_no, sect_no, risk_no, vehicle_no, vehicle_type_cd, "
                    "make_model_txt, model_year_no, vin_no, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                    "policy_iss_off_cd, status_cd) values ('W67', '1', 1, 0, 5, '06', 'Yutong Coach', 2020, 'V5', "
                    "'P67', 0, '000000', 0, '001', 'E')")
                    .ok);
    const auto issued = rows("exec cl_cr_enq_tvehschd_prs'P67', 0, '000000', 0,1,0,  'DEMO', '001'");
    ASSERT_EQ(issued.size(), 1);
    EXPECT_EQ(issued[0].mid(0, 4), (QStringList{"5", "06", "Yutong Coach", "2020"}));
    EXPECT_EQ(issued[0].value(16), "E");
    // Section 2 has a vehicle in work but none issued, so the answer must be empty.
    EXPECT_TRUE(rows("exec cl_cr_enq_tvehschd_prs'P67', 0, '000000', 0,2,0,  'DEMO', '001'").isEmpty());
}

TEST_P(VehicleProcedures, AScheduleWriteWithoutItsRequiredValuesIsRefusedAndWritesNothing) {
    // Each case spoils one value of an otherwise valid write, so the refusal can only come from
    // that value. An error of 0 means that some error is required but its number is not fixed.
    const struct {
        const char* why;
        QString call;
        qint32 error;
    } cases[] = {
        {"no WIP", vehicleWrite({{1, "' '"}}), 23100},
        {"no section", vehicleWrite({{22, "0"}}), 23101},
        {"no vehicle number", vehicleWrite({{3, "0"}}), 23102},
        {"no type", vehicleWrite({{4, "' '"}}), 23103},
        {"no make and model", vehicleWrite({{5, "' '"}}), 23103},
        {"no VIN", vehicleWrite({{8, "' '"}}), 23103},
        {"no year", vehicleWrite({{6, "0"}}), 23104},
        {"a year past 2050", vehicleWrite({{6, "2051"}}), 23104},
        {"a type of no list", vehicleWrite({{4, "'ZZ'"}}), 0},
        {"a WIP not in work", vehicleWrite({{1, "'W99'"}}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto o = run(c.call);
        if (c.error) {
            EXPECT_EQ(firstError(o), c.error);
        } else {
            EXPECT_NE(firstError(o), 0);
        }
        // Counts the whole table, because two cases change the WIP number and a row written under
        // it would escape a count for W67.
        EXPECT_EQ(value(run("select count(*) from tvehschdw")), "0");
    }
}

TEST_P(VehicleProcedures, ADeleteRemovesTheVehicleOfItsNumberOrMarksItInAnEndorsement) {
    ok(vehicleWrite({}));
    ok(vehicleWrite({{3, "2"}}));
    ok(vehicleWrite({{3, "3"}}));
    ok(vehicleDelete("2"));
    EXPECT_EQ(value(run("select count(*) from tvehschdw where vehicle_no = 2")), "0");
    // In mode 'EN' the row stays with status E, where the default 'NS' above removed it.
    ok(vehicleDelete("3", "'EN'"));
    EXPECT_EQ(value(run("select status_cd from tvehschdw where vehicle_no = 3")), "E");
    // Written again, it is on the schedule again.
    ok(vehicleWrite({{3, "3"}}));
    EXPECT_EQ(value(run("select status_cd from tvehschdw where vehicle_no = 3")), "NULL");
    // Vehicle 2 is already gone, so deleting it again is an error; vehicles 1 and 3 remain for the
    // count below.
    EXPECT_EQ(firstError(run(vehicleDelete("2"))), 23105);
    EXPECT_EQ(count("tvehschdw"), "2");
}

TEST_P(VehicleProcedures, TheNonFleetVehicleIsKeptOnTheMotorRowThroughTheWorksheetsOwnSave) {
    // The first save makes the row without a vehicle, and the next one fills the vehicle in on
    // that same row.
    ok(motorRow(false));
    ok(motorRow(true));
    ok(motorRow(true, {{17, "'2026-05-21'"}}));  // saved again: the same row
    ok(motorRow(false));                          // the worksheet's save keeps the vehicle
    EXPECT_EQ(count("tpautow"), "1");
    const auto work = rows("exec cl_cr_nf_tpautow_prs 'W67','1',' ','0','000000','0',2,0");
    ASSERT_EQ(work.size(), 1);
    EXPECT_EQ(work[0].value(0).left(11), "May 21 2026");
    EXPECT_EQ(work[0].mid(1, 2), (QStringList{"2025", "180.50"}));
    // The read's order differs from the save's: the type, sent last at position 30, comes back
    // before the tariff year and the value sent at 28 and 29.
    EXPECT_EQ(work[0].mid(4), (QStringList{"JA12345", "Haval H6", "SN778", "CH1", "1", "Delivery", "", "PC", "2025",
                                           "250000.00"}));
    EXPECT_TRUE(rows("exec cl_cr_nf_tpautow_prs 'W67','1',' ','0','000000','0',1,0").isEmpty());

    ASSERT_TRUE(run("insert into tpauto (wip_no, wip_iter_no, policy_no, certificate_no, renewal_cert_no, endorsement_no, "
                    "policy_iss_off_cd, sect_no, risk_no, cov_no, vehicle_type_cd, make_model_txt) values ('W67', '1', "
                    "'P67', 0, '000000', 0, '001', 2, 0, 0, 'MC', 'Zongshen')")
                    .ok);
    const auto issued = rows("Execute cl_cr_nf_tpauto_enq_prs 'P67','0','000000','0','001',2,0");
    ASSERT_EQ(issued.size(), 1);
    // The issued read has the same layout as the read in work: column 5 is the make and model,
    // column 11 the type.
    EXPECT_EQ(issued[0].value(5), "Zongshen");
    EXPECT_EQ(issued[0].value(11), "MC");
}

TEST_P(VehicleProcedures, ANonFleetVehicleWithoutItsRequiredValuesIsRefusedAndWritesNothing) {
    const struct {
        const char* why;
        QString call;
        qint32 error;
    } cases[] = {
        {"no type", motorRow(true, {{30, "' '"}}), 23110},
        {"no model year", motorRow(true, {{18, "0"}}), 23110},
        {"no make and model", motorRow(true, {{22, "' '"}}), 23110},
        {"no serial", motorRow(true, {{23, "' '"}}), 23110},
        {"no licence", motorRow(true, {{21, "' '"}}), 23110},
        {"no purchase date", motorRow(true, {{17, "' '"}}), 23110},
        {"a model year before 1900", motorRow(true, {{18, "1899"}}), 23111},
        {"a tariff year past 2050", motorRow(true, {{28, "'2051'"}}), 23111},
        {"a type of no list", motorRow(true, {{30, "'XX'"}}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto o = run(c.call);
        if (c.error) {
            EXPECT_EQ(firstError(o), c.error);
        } else {
            EXPECT_NE(firstError(o), 0);
        }
        // Counting W67 is enough here, as the cases only change positions from 17 on and the WIP
        // number stays the same.
        EXPECT_EQ(count("tpautow"), "0");
    }
}

TEST_P(VehicleProcedures, TheCoverNoteListsTheScheduledVehiclesWithoutALicenceTag) {
    ok(vehicleWrite({}));
    ok(vehicleWrite({{3, "2"}, {9, "'JA777'"}}));
    ok(vehicleWrite({{3, "3"}, {5, "'Deleted Van'"}}));
    // Marked rather than removed, so vehicle 3 is still in the table without a tag and the list
    // has to leave it out by its status. Vehicle 2 is left out for its tag, which leaves vehicle
    // 1.
    ok(vehicleDelete("3", "'EN'"));
    EXPECT_EQ(rows("exec cl_cr_get_lic_plate 'W67', '1', '001'"), (QVector<QStringList>{{"1", "Foton Aumark"}}));
}

KORU_INSTANTIATE_STORES(VehicleProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
