#include "database/engine/procedure.h"

#include "database/engine/wire.h"
#include "database/procedures/procedures.h"

#include <mutex>

namespace koru::engine {

ProcContext::~ProcContext() = default;

Value ProcContext::arg(int i) const {
    if (i < 0 || i >= args().size()) return {};
    return args()[i];
}

QString ProcContext::text(int i, const QString& def) const {
    const Value v = arg(i);
    return v.isNull() ? def : v.text;
}

std::optional<double> ProcContext::number(int i) const {
    const Value v = arg(i);
    if (v.isNull()) return std::nullopt;
    const QString t = v.text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

QString ProcContext::date(int i) const {
    const Value v = arg(i);
    if (v.isNull()) return {};
    const auto dt = parseDateText(v.text, dateOrder());
    return dt ? isoText(*dt) : QString();
}

void Catalogue::add(const QString& name, ProcedureFn fn) {
    const QString key = name.trimmed().toLower();
    for (auto& p : procs_) {
        if (p.first == key) {
            p.second = std::move(fn);
            return;
        }
    }
    procs_.emplace_back(key, std::move(fn));
}

const ProcedureFn* Catalogue::find(const QString& name) const {
    const QString key = name.trimmed().toLower();
    for (const auto& p : procs_)
        if (p.first == key) return &p.second;
    return nullptr;
}

QStringList Catalogue::names() const {
    QStringList out;
    for (const auto& p : procs_) out << p.first;
    return out;
}

Catalogue& catalogue() {
    static Catalogue cat;
    static std::once_flag once;
    std::call_once(once, [] { koru::procedures::registerAllProcedures(cat); });
    return cat;
}

}  // namespace koru::engine
