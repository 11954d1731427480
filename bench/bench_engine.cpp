// The cost of one command text through the in-process server: every screen pays it per call.
#include "database/engine/engine.h"
#include "database/engine/server.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

struct DemoServer {
    QTemporaryDir dir;
    std::unique_ptr<koru::engine::Session> session;
    DemoServer() {
        qputenv("KORU_FAST_HASH", "1");
        koru::engine::initServer(dir.path(), "KORU", true);
        session = koru::engine::connect("sqlite:" + dir.path(), "DEMO", QString(), "bench", "BENCH").session;
        session->use("KORU");
    }
};

DemoServer& server() {
    static DemoServer s;
    return s;
}

void BM_ProcedureCall(benchmark::State& state) {
    auto& s = *server().session;
    for (auto _ : state) {
        auto out = s.execute("exec cl_cr_tuserid_prs 'DEMO', 'CHN001'");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ProcedureCall);

void BM_PlainSelect(benchmark::State& state) {
    auto& s = *server().session;
    for (auto _ : state) {
        auto out = s.execute("select message_id, message_text from tmessage where language_id = 1");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_PlainSelect);

void BM_SyntaxError(benchmark::State& state) {
    auto& s = *server().session;
    for (auto _ : state) {
        auto out = s.execute("exec p 'a''; drop table tuserid --', b");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_SyntaxError);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
