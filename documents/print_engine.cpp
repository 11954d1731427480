#include "documents/print_engine.h"

namespace koru {

namespace {

PrintEngineFn& engine() {
    static PrintEngineFn fn;
    return fn;
}

}  // namespace

QVector<PrintEngineCall>& printEngineCalls() {
    static QVector<PrintEngineCall> calls;
    return calls;
}

void setPrintEngine(PrintEngineFn fn) { engine() = std::move(fn); }

bool PrintEngineMain(const PrintEngineCall& call) {
    if (engine()) return engine()(call);
    printEngineCalls() << call;
    return true;
}

}  // namespace koru
