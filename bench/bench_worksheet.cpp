// The worksheet row store: a 5,000-row worksheet loaded in tree order and compacted after a fifth
// of its coverages went, beside a plain loop doing the same on a vector.
#include "bench/ratios.h"
#include "worksheet/gridstore.h"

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

BENCHMARK(BM_LoadAndCompact_Store)->Unit(benchmark::kMillisecond)->Name("Worksheet/store");
BENCHMARK(BM_LoadAndCompact_Vector)->Unit(benchmark::kMillisecond)->Name("Worksheet/vector");

void printRatios() {
    std::printf("\nRatios of real time per iteration\n");
    koru::bench::printRatio("Worksheet: 5,000 rows loaded and compacted", "Worksheet/store", "Worksheet/vector");
}

}  // namespace

int main(int argc, char** argv) { return koru::bench::runWithRatios(argc, argv, printRatios); }
