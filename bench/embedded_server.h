#pragma once
// A new embedded server of the benchmark's own, in a temporary folder that goes with it.
#include "database/engine/server.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace koru::bench {

struct EmbeddedServer {
    QTemporaryDir dir;
    QString place;  // "sqlite:" and the folder
    QString file;   // the office's database file
    QString why;    // what failed; empty when the server is there

    EmbeddedServer() {
        const engine::AdminResult init = engine::initServer(dir.path(), "KORU", true);
        if (!init.ok) {
            why = "initServer: " + init.error;
            return;
        }
        place = "sqlite:" + dir.path();
        file = QDir(dir.path()).filePath("KORU.db");
    }
};

}  // namespace koru::bench
