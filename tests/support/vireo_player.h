#pragma once
// Plays the Vireo claims system beside the client in tests: leaves a mode letter and keys in the
// shared segment of the signed-on user, registers the caption of its window, and reads what the
// client handed back, straight on the server as the other program would.

#include "database/engine/store.h"

#include <QDeadlineTimer>
#include <QThread>

#include <functional>
#include <optional>

namespace koru::test {

class VireoPlayer {
public:
    static constexpr int kWindowCaption = 90;
    static constexpr int kTakeOver = 91;

    using Sql = std::function<engine::StoreResult(const QString& text, const QVariantList& params)>;
    // sql: plain SQL on the office's business database; user: the signed-on user's id.
    VireoPlayer(Sql sql, QString user) : sql_(std::move(sql)), user_(user.trimmed().toUpper()) {}

    void write(int element, const QString& text) {
        sql_(QStringLiteral("DELETE FROM tvireoseg WHERE userid_cd = ? AND segment_nm = 'VRTXMENU' AND "
                                   "element_no = ?"),
                    {user_, element});
        sql_(QStringLiteral("INSERT INTO tvireoseg (userid_cd, segment_nm, element_no, element_txt) VALUES "
                                   "(?, 'VRTXMENU', ?, ?)"),
                    {user_, element, text});
    }
    // The mode letter and the keys that go with it, by element.
    void ask(const QString& mode, std::initializer_list<std::pair<int, QString>> keys = {}) {
        write(56, mode);
        for (const auto& [element, text] : keys) write(element, text);
    }
    void registerWindow(const QString& caption) { write(kWindowCaption, caption); }

    // The element's text; nullopt for one nobody wrote.
    std::optional<QString> element(int n) const {
        const engine::StoreResult r = sql_(
            QStringLiteral("SELECT element_txt FROM tvireoseg WHERE userid_cd = ? AND segment_nm = 'VRTXMENU' AND "
                           "element_no = ?"),
            {user_, n});
        if (r.rows.isEmpty()) return std::nullopt;
        return r.rows.first().first().toString();
    }
    // Elements the client wrote or Vireo left, the access row not counted.
    int elementCount() const {
        return sql_(QStringLiteral("SELECT COUNT(*) FROM tvireoseg WHERE userid_cd = ? AND element_no > 0"), {user_})
            .rows.first()
            .first()
            .toInt();
    }
    // Waits until the client has told Vireo to take over; the take-over is then taken away, as
    // Vireo would on F5.
    bool waitForTakeOver(int ms = 5000) {
        QDeadlineTimer deadline(ms);
        for (;;) {
            if (element(kTakeOver)) {
                sql_(QStringLiteral("DELETE FROM tvireoseg WHERE userid_cd = ? AND element_no = ?"),
                            {user_, kTakeOver});
                return true;
            }
            if (deadline.hasExpired()) return false;
            QThread::msleep(20);
        }
    }

private:
    Sql sql_;
    QString user_;
};

}  // namespace koru::test
