/*
 * Fills the engine's catalogue with small procedures for tests and can swap the body of an
 * existing one for a refusal. Each registered body works through its ProcContext: it reads
 * arguments there and hands back result sets, messages or a status. Both halves change the same
 * process-wide catalogue, where adding a name again replaces its entry.
 */
#include "tests/support/test_procedures.h"

#include "database/engine/procedure.h"

#include <mutex>
#include <stdexcept>

namespace koru::test {

namespace {

// Each value becomes a row of its own, and the column is Char, so counts travel as text.
engine::ResultSet oneColumn(const QString& name, const QStringList& values) {
    engine::ResultSet rs;
    rs.columns = {{name, engine::ColumnType::Char}};
    for (const QString& v : values) rs.rows.push_back({v});
    return rs;
}

}  // namespace

// Nothing here resets the count, so it carries over from test to test; the reference lets a caller
// set it.
int& testProcedureRuns() {
    static int runs = 0;
    return runs;
}

// Repeated calls do nothing, so a later one cannot overwrite a refusal in force.
void registerTestProcedures() {
    static std::once_flag once;
    std::call_once(once, [] {
        auto& cat = engine::catalogue();
        cat.add(
            "koru_test_count",
            [](engine::ProcContext& ctx) {
                // Counted before the result is built, so the first run returns "1".
                ++testProcedureRuns();
                ctx.emitResult(oneColumn("n", {QString::number(testProcedureRuns())}));
            },
            {});
        cat.add(
            "koru_test_two_sets",
            [](engine::ProcContext& ctx) {
                engine::ResultSet first;
                first.columns = {{"code", engine::ColumnType::Char}, {"name", engine::ColumnType::Char}};
                first.rows = {{"A", "Alpha"}, {"B", "NULL"}};
                ctx.emitResult(first);
                ctx.emitResult(oneColumn("total", {"2"}));
                ctx.setReturnStatus(3);
            },
            {});
        cat.add("koru_test_nothing", [](engine::ProcContext&) {}, {});
        cat.add(
            "koru_test_raise",
            [](engine::ProcContext& ctx) {
                ctx.message(qint32(ctx.integer(0).value_or(0)), 16, ctx.text(1));
                ctx.emitResult(oneColumn("after", {"1"}));
            },
            {{"@msg_no", engine::Arg::Integer}, "@msg_text"});
        // Shows the arguments exactly as written, so it takes any.
        cat.add("koru_test_echo", [](engine::ProcContext& ctx) {
            engine::ResultSet rs;
            QStringList row;
            for (int i = 0; i < ctx.args().size(); ++i) {
                const engine::Value& v = ctx.arg(i);
                rs.columns.push_back({"a" + QString::number(i + 1), engine::ColumnType::Char});
                // The # tells a number from a text: 5 shows as "#5", '5' as "5". A null and the
                // text 'NULL' look alike.
                row << (v.isNull() ? QStringLiteral("NULL")
                                   : (v.kind == engine::Value::Kind::Number ? "#" + v.text : v.text));
            }
            rs.rows.push_back(row);
            ctx.emitResult(rs);
        });
    });
}

struct RefusedProcedure::Kept {
    QString name;
    engine::ProcedureFn fn;
    engine::Signature signature;
    engine::Access access = engine::Access::ReadsAndWrites;
};

// The entry is copied before add replaces it. An unknown name throws with the catalogue still
// unchanged.
RefusedProcedure::RefusedProcedure(const QString& name, const QString& text) : kept_(std::make_unique<Kept>()) {
    kept_->name = name;
    const engine::ProcedureFn* fn = engine::catalogue().find(name, &kept_->access);
    const engine::Signature* signature = engine::catalogue().signature(name);
    if (!fn || !signature) throw std::logic_error("no procedure " + name.toStdString() + " to refuse");
    kept_->fn = *fn;
    kept_->signature = *signature;
    // Captured by value, since the body outlives the constructor's argument.
    engine::catalogue().add(
        name, [text](engine::ProcContext& ctx) { ctx.error(50000, text); }, kept_->signature, kept_->access);
}

// Two refusals of one name must end in reverse order: the second kept the first's refusal and
// would put it back last.
RefusedProcedure::~RefusedProcedure() {
    engine::catalogue().add(kept_->name, kept_->fn, kept_->signature, kept_->access);
}

}  // namespace koru::test
