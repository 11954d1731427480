// The one-row specialty kinds on the server: sabotage and terrorism ('2') and product tampering
// ('5') keep one row of the section whose read gives the screen's columns in its order; a save
// without a code its screen asks for, or with a code not in its list, writes nothing.
#include "tests/database/procedures/procedures_fixture.h"

namespace koru::test {
namespace KORU_FILE_NS {

// Expected when a code the kind's screen requires is left out; a code outside its list need only
// give some non-zero error.
constexpr qint32 kCodesRequired = 23400;

// The save of kind '2' or '5' for WIP W76's section 1, the given arguments (1-based) over blanks.
QString save(const char* kind, std::initializer_list<std::pair<int, const char*>> filled) {
    // The list holds SQL text, not values, so text arguments carry their own single quotes and
    // numbers go bare. Positions 5, 7, 8, 9 and 33 start as 0, 21 and 34 to 37 as 0.00, the rest
    // as a quoted blank.
    QStringList v;
    for (int i = 1; i <= 39; ++i) {
        const bool number = i == 5 || i == 7 || i == 8 || i == 9 || i == 33;
        v << (number ? "0" : (i == 21 || (i >= 34 && i <= 37)) ? "0.00" : "' '");
    }
    // v counts from 0 and the arguments from 1, so v[7] is argument 8, the section, and v[37] is
    // argument 38, the kind.
    v[0] = "'W76'";
    v[1] = "'1'";
    v[7] = "1";
    v[37] = QStringLiteral("'%1'").arg(QLatin1String(kind));
    v[38] = "'NS'";
    // Applied last, so a caller's entry wins over the defaults. Positions must lie from 1 to 39:
    // 11 lands in v[10].
    for (const auto& [at, value] : filled) v[at - 1] = QString::fromUtf8(value);
    return "Execute cl_cr_tpssrvcw_priu " + v.join(", ");
}

class SpecialtyCodesProcedures : public ProcedureTest {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        // A return inside the base SetUp does not stop this one, so its outcome is checked before
        // more is run.
        if (HasFatalFailure() || IsSkipped()) return;
        putInWork(QStringLiteral("W76"));
    }
    QString stored() { return value(run("select count(*) from tpssrvcw where wip_no = 'W76'")); }
    QVector<QStringList> read(const char* kind) {
        return firstResult(
                   run(QStringLiteral("exec cl_cr_tpssrvcw_prs 'W76', '1', 1, 0, '%1'").arg(QLatin1String(kind))))
            .rows;
    }
};

TEST_P(SpecialtyCodesProcedures, EachKindKeepsOneRowAndReadsItsColumnsInTheScreensOrder) {
    // Only argument 25 differs between the two tampering saves, so the second must replace the
    // first: the read gives "08" in its fifth column, and three saves in all leave two rows.
    const auto tampering = [](const char* geo3) {
        return save("5", {{11, "'01'"},
                          {16, "'03'"},
                          {17, "'02'"},
                          {19, "'01'"},
                          {22, "'04'"},
                          {23, "'01'"},
                          {24, "'05'"},
                          {25, geo3},
                          {28, "'02'"},
                          {29, "'04'"}});
    };
    for (const QString& call :
         {save("2", {{11, "'02'"}, {12, "'01'"}, {13, "'03'"}, {22, "'01'"}}), tampering("'07'"), tampering("'08'")}) {
        const auto o = run(call);
        EXPECT_EQ(firstError(o), 0) << call.toStdString();
    }
    EXPECT_EQ(stored(), "2");
    // The read's order is not the save's: argument 22 comes first, then 11, 12 and 13, so the row
    // reads 01, 02, 01, 03.
    EXPECT_EQ(read("2"), (QVector<QStringList>{{"01", "02", "01", "03"}}));
    EXPECT_EQ(read("5"), (QVector<QStringList>{{"04", "01", "01", "05", "08", "", "", "03", "02", "01", "02", "04"}}));
}

TEST_P(SpecialtyCodesProcedures, ASaveTheScreenWouldRefuseWritesNothing) {
    const struct {
        const char* why;
        QString call;
        qint32 error;  // 0: any refusal
    } cases[] = {
        {"sabotage without its claims", save("2", {{11, "'02'"}, {12, "'01'"}, {22, "'01'"}}), kCodesRequired},
        {"sabotage without its estimated revenue", save("2", {{11, "'02'"}, {12, "'01'"}, {13, "'03'"}}),
         kCodesRequired},
        {"tampering without its extremist factor", save("5", {{11, "'01'"}, {16, "'03'"}, {17, "'02'"}, {22, "'04'"}}),
         kCodesRequired},
        {"a tampering factor not in its list",
         save("5", {{11, "'01'"}, {16, "'99'"}, {17, "'02'"}, {19, "'01'"}, {22, "'04'"}}), 0},
        {"a geographic exposure not in its list",
         save("5", {{11, "'01'"}, {16, "'03'"}, {17, "'02'"}, {19, "'01'"}, {22, "'04'"}, {25, "'ZZ'"}}), 0},
        {"an employee relation not in its list",
         save("5", {{11, "'01'"}, {16, "'03'"}, {17, "'02'"}, {19, "'01'"}, {22, "'04'"}, {29, "'ZZ'"}}), 0},
    };
    // Nothing is removed between cases, so a row written by one would spoil the count for those
    // after it too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const qint32 error = firstError(run(c.call));
        if (c.error) EXPECT_EQ(error, c.error);
        else EXPECT_NE(error, 0);
        EXPECT_EQ(stored(), "0");
    }
}

KORU_INSTANTIATE_STORES(SpecialtyCodesProcedures);

}  // namespace KORU_FILE_NS
}  // namespace koru::test
