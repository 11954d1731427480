#pragma once
// With KORU_BENCH_PROFILE set, a benchmark that counts its statements and batches also prints
// which ones they were: the store statements by their text up to the first value, the command
// texts by their procedures, the commonest first. That is the profile a speed fault is read from.
#include <QHash>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace koru::bench {

class Profile {
public:
    Profile() : on_(qEnvironmentVariableIsSet("KORU_BENCH_PROFILE")) {}
    bool on() const { return on_; }
    void statement(const QString& sql) {
        if (on_) ++statements_[sql.left(110).simplified()];
    }
    // A command text: one count per procedure it calls, and the batch itself by its calls.
    void batch(const QString& text) {
        if (!on_) return;
        static const QRegularExpression call(QStringLiteral("\\bexec(?:ute)?\\s+(\\w+)"),
                                             QRegularExpression::CaseInsensitiveOption);
        QString shape;
        for (auto it = call.globalMatch(text); it.hasNext();) {
            const QString name = it.next().captured(1).toLower();
            ++calls_[name];
            if (!shape.contains(name)) shape += (shape.isEmpty() ? "" : " ") + name;
        }
        ++batches_[shape.isEmpty() ? text.left(60).simplified() : shape.left(110)];
        ++texts_[text.simplified()];
    }
    void print(const char* title, int iterations) const {
        if (!on_) return;
        std::printf("--- %s, per iteration\n", title);
        show("store statements", statements_, iterations);
        show("calls", calls_, iterations);
        show("batches", batches_, iterations);
        // The same command text sent twice in an iteration: a read or write done again.
        QHash<QString, qint64> repeated;
        for (auto it = texts_.begin(); it != texts_.end(); ++it)
            if (it.value() > std::max(iterations, 1)) repeated.insert(it.key().left(160), it.value());
        show("batches sent again with the same text", repeated, iterations);
    }

private:
    static void show(const char* what, const QHash<QString, qint64>& counts, int iterations) {
        std::vector<std::pair<qint64, QString>> sorted;
        for (auto it = counts.begin(); it != counts.end(); ++it) sorted.emplace_back(it.value(), it.key());
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::printf("  %s:\n", what);
        for (size_t i = 0; i < sorted.size() && i < 40; ++i)
            std::printf("  %9.1f  %s\n", double(sorted[i].first) / std::max(iterations, 1),
                        sorted[i].second.toUtf8().constData());
    }
    bool on_;
    QHash<QString, qint64> statements_, calls_, batches_, texts_;
};

}  // namespace koru::bench
