// The worksheet row store: a 5,000-row worksheet loaded in tree order and compacted after a fifth
// of its coverages went, and its premiums totalled, each beside a plain loop doing the same on a
// vector.
#include "bench/ratios.h"
#include "worksheet/gridstore.h"
#include "worksheet/gridtotals.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace koru;

// 250 locations, each with one section of three risks of five coverages: 5,000 rows.
constexpr int kLocations = 250, kRisks = 3, kCoverages = 5;

GridRow makeRow(const char* level, qint16 parent, qint32 loc, qint32 sect, qint32 risk, qint32 cov) {
    GridRow row;
    row.Level = level;
    row.Parent = parent;
    row.Name = QStringLiteral("row");
    row.LocNo = loc;
    row.SectCd = row.SectNo = sect;
    row.RiskCd = row.RiskNo = risk;
    row.CovCd = row.CovNo = cov;
    return row;
}

void loadStore() {
    DropGridKeys();
    GridClear();
    for (qint32 loc = 1; loc <= kLocations; ++loc) {
        qint16 l = 0, s = 0, r = 0, c = 0;
        GridRow row = makeRow("L", 0, loc, 0, 0, 0);
        GridStoreNewRow(row, 0, l);
        row = makeRow("S", l, loc, 1, 0, 0);
        GridStoreNewRow(row, 1, s);
        for (qint32 risk = 1; risk <= kRisks; ++risk) {
            row = makeRow("R", s, loc, 1, risk, 0);
            GridStoreNewRow(row, qint16(risk), r);
            for (qint32 cov = 1; cov <= kCoverages; ++cov) {
                row = makeRow("C", r, loc, 1, risk, cov);
                GridStoreNewRow(row, qint16(cov), c);
                if (cov == kCoverages) {
                    gaGridRows[size_t(c)].DestroyPending = true;
                    gaGridLines[size_t(gaGridRows[size_t(c)].Phys)].DestroyPending = true;
                }
            }
        }
    }
}

void BM_LoadAndCompact_Store(benchmark::State& state) {
    for (auto _ : state) {
        loadStore();
        if (GridCompact() != 0) state.SkipWithError("the compaction failed");
        benchmark::DoNotOptimize(giGridRowsInUse);
    }
    if (giGridRowsInUse != 1 + kLocations * (2 + kRisks + kRisks * kCoverages) - kLocations * kRisks)
        state.SkipWithError("rows in use do not add up");
}

// The same rows appended to a vector, then the marked ones dropped and the parents renumbered.
void BM_LoadAndCompact_Vector(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<GridRow> rows(1, makeRow("P", 0, 0, 0, 0, 0));
        for (qint32 loc = 1; loc <= kLocations; ++loc) {
            const qint16 l = qint16(rows.size());
            rows.push_back(makeRow("L", 0, loc, 0, 0, 0));
            const qint16 s = qint16(rows.size());
            rows.push_back(makeRow("S", l, loc, 1, 0, 0));
            for (qint32 risk = 1; risk <= kRisks; ++risk) {
                const qint16 r = qint16(rows.size());
                rows.push_back(makeRow("R", s, loc, 1, risk, 0));
                for (qint32 cov = 1; cov <= kCoverages; ++cov) {
                    rows.push_back(makeRow("C", r, loc, 1, risk, cov));
                    rows.back().DestroyPending = cov == kCoverages;
                }
            }
        }
        std::vector<qint16> map(rows.size());
        std::vector<GridRow> kept;
        kept.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            map[i] = qint16(kept.size());
            if (!rows[i].DestroyPending) kept.push_back(rows[i]);
        }
        for (GridRow& row : kept) row.Parent = map[size_t(row.Parent)];
        benchmark::DoNotOptimize(kept.data());
    }
}

// Coverage premiums rolled up to risks, sections, locations and the policy.
void BM_Totals_Store(benchmark::State& state) {
    loadStore();
    for (qint16 i = 0; i < giGridRowsInUse; ++i)
        if (gaGridRows[size_t(i)].Level == "C") gaGridRows[size_t(i)].Premium = 10.25;
    for (auto _ : state) {
        if (GridUpdateTotals() != 0) state.SkipWithError("the totals failed");
        benchmark::DoNotOptimize(gaGridRows[0].Premium);
    }
    if (gaGridRows[0].Premium != 10.25 * kLocations * kRisks * kCoverages) state.SkipWithError("the total is wrong");
}

// The same two passes over a vector in display order: a parent takes the sum of the children
// below it.
void BM_Totals_Vector(benchmark::State& state) {
    std::vector<GridRow> rows(1, makeRow("P", 0, 0, 0, 0, 0));
    for (qint32 loc = 1; loc <= kLocations; ++loc) {
        rows.push_back(makeRow("L", 0, loc, 0, 0, 0));
        rows.push_back(makeRow("S", 0, loc, 1, 0, 0));
        for (qint32 risk = 1; risk <= kRisks; ++risk) {
            rows.push_back(makeRow("R", 0, loc, 1, risk, 0));
            for (qint32 cov = 1; cov <= kCoverages; ++cov) {
                rows.push_back(makeRow("C", 0, loc, 1, risk, cov));
                rows.back().Premium = 10.25;
            }
        }
    }
    std::vector<double> totals(rows.size());
    for (auto _ : state) {
        double sums[5] = {};  // by depth: policy, location, section, risk, coverage
        for (size_t i = rows.size(); i-- > 0;) {
            const QString& level = rows[i].Level;
            const int depth = level == "C" ? 4 : level == "R" ? 3 : level == "S" ? 2 : level == "L" ? 1 : 0;
            totals[i] = depth == 4 ? rows[i].Premium : sums[depth + 1];
            if (depth < 4) sums[depth + 1] = 0;
            sums[depth] += totals[i];
        }
        for (size_t i = 0; i < rows.size(); ++i) rows[i].Premium = totals[i];
        benchmark::DoNotOptimize(rows.data());
    }
}

BENCHMARK(BM_LoadAndCompact_Store)->Unit(benchmark::kMillisecond)->Name("Worksheet/store");
BENCHMARK(BM_LoadAndCompact_Vector)->Unit(benchmark::kMillisecond)->Name("Worksheet/vector");
BENCHMARK(BM_Totals_Store)->Unit(benchmark::kMicrosecond)->Name("WorksheetTotals/store");
BENCHMARK(BM_Totals_Vector)->Unit(benchmark::kMicrosecond)->Name("WorksheetTotals/vector");

void printRatios() {
    std::printf("\nRatios of real time per iteration\n");
    koru::bench::printRatio("Worksheet: 5,000 rows loaded and compacted", "Worksheet/store", "Worksheet/vector");
    koru::bench::printRatio("Worksheet: 5,000 rows totalled", "WorksheetTotals/store", "WorksheetTotals/vector");
}

}  // namespace

int main(int argc, char** argv) { return koru::bench::runWithRatios(argc, argv, printRatios); }
