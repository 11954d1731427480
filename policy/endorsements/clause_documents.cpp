/*
 * Moves clause text between the server and local files, with the selection grid as the record of
 * what was fetched. LoadDocInMSWord finds a clause id for a row, has GetFileName claim a file,
 * downloads into it and stores path, size and stamp in the row before the document is shown.
 * WriteDocsToServer later walks the same rows and compares each file with that stored size and
 * stamp to decide what goes back. The stamp must therefore be taken after the download and before
 * the user can edit.
 */
#include "policy/endorsements/clause_documents.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/policylookup.h"
#include "common/text/messages.h"
#include "common/text/numtext.h"
#include "documents/engine_session.h"
#include "platform/forms/grid.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/pointer.h"
#include "policy/endorsements/StdEndorsement_cr.h"
#include "policy/endorsements/frmStdEndorsement.h"
#include "worksheet/gridrow.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace koru::clause_documents {

namespace cr = StdEndorsement_cr;

namespace {

constexpr qint32 kMsgNoClauseText = 563;
constexpr qint64 kPieceLimit = 2048;

using cr::command;

// The leading number of a text, as the grid and the screen's state keep ids and row numbers;
// 0 for a blank or anything that is not one.
qint64 numeric(const QString& value) {
    // Reads an optional sign and then digits, stopping at the first other character: "12/3" gives
    // 12, "-5" gives -5. A lone sign or a number too large for qint64 fails the conversion and
    // gives 0.
    const QString t = TrimBlanks(value);
    int end = 0;
    if (end < t.size() && (t[end] == u'-' || t[end] == u'+')) ++end;
    while (end < t.size() && t[end].isDigit()) ++end;
    bool ok = false;
    const qint64 n = t.left(end).toLongLong(&ok);
    return ok ? n : 0;
}

// Normalises a text before it goes into a command as a bare number, so a blank becomes "0" and not
// an empty argument.
QString number(const QString& value) { return QString::number(numeric(value)); }

// The clause text of the row as one row of the template text table: office blank, sequence 1.
QString clauseRow(qint64 clauseId) {
    return QStringLiteral(" from ttextdoc where text_doc_id = %1 and text_seq_no = 1 and policy_iss_off_cd = ''")
        .arg(clauseId);
}

// Column 1 of the last row the command answers; empty when it failed or answered none.
QString lastValue(const QString& call) {
    // Each row overwrites the one before, which is how the last row wins.
    QString out;
    QVector<QStringList> rows;
    if (ReadCommandRows(call, &rows))
        for (const QStringList& r : rows) out = r.value(0);
    return out;
}

}  // namespace

QString GetFileName() {
    const QString dir = GetTempDirectory();
    for (int tried = 0; tried < kClauseFileNames; ++tried) {
        // The counter moves before it is used, so the first name of a run is ~KORU001.DOC; after
        // 999 it reaches 1000 and goes back to 1.
        if (++gClauseFileCounter >= 1000) gClauseFileCounter = 1;
        const QString name = QStringLiteral("~KORU%1.DOC").arg(gClauseFileCounter, 3, 10, QLatin1Char('0'));
        const QString path = dir.isEmpty() ? name : QDir(dir).filePath(name);
        // A hidden file left by an earlier run exists all the same.
        if (QFileInfo::exists(path)) continue;
        QFile file(path);
        // Opening for writing creates the empty file, which claims the name: the next call sees
        // that it exists and moves on. A failed open ends the search at once and leads to the
        // message.
        if (!file.open(QIODevice::WriteOnly)) break;
        return path;
    }
    forms::MsgBox(QStringLiteral("No temporary file could be made for the clause document in %1.")
                      .arg(dir.isEmpty() ? QDir::currentPath() : dir),
                  forms::vbExclamation, gstrAppTitle);
    return {};
}

QVector<qint64> ClausePieceLengths(qint64 total) {
    QVector<qint64> out;
    // For 5000 bytes the step is 5000 % 2048 = 904, giving five pieces of 904 and a last one of
    // 480. For 4096 the remainder is 0, so the step is 2048 and there are two pieces. A total of 0
    // gives an empty list.
    const qint64 step = total % kPieceLimit == 0 ? kPieceLimit : total % kPieceLimit;
    for (qint64 offset = 0; offset < total; offset += step) out << qMin(step, total - offset);
    return out;
}

qint64 StoredClauseLength(qint64 clauseId) {
    QVector<QStringList> rows;
    // -1 keeps a failed read apart from a clause with no row, which counts as length 0;
    // LoadDocInMSWord refuses the first and opens an empty document for the second.
    if (!ReadCommandRows(QStringLiteral("Select DataLength(doc_text)") + clauseRow(clauseId), &rows)) return -1;
    return rows.isEmpty() ? 0 : numeric(rows[0].value(0));
}

qint64 DownloadClauseText(const QString& path, qint64 clauseId, qint64 total) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return 0;
    MainConnectionLink link;
    qint64 offset = 0, written = 0;
    for (const qint64 n : ClausePieceLengths(total)) {
        QVector<QStringList> rows;
        if (link.run(command("cl_cr_ttextdoc_prs", {SqlText(gstrPolicyIssOffCd), QString::number(clauseId),
                                                    QStringLiteral("1"), QString::number(offset), QString::number(n)}),
                     &rows)) {
            QByteArray piece;
            // Latin-1 turns each character into one byte, so the sum of bytes written can be
            // compared with the stored length.
            for (const QStringList& r : rows) piece += r.value(0).toLatin1();
            written += file.write(piece);
        }
        // The offset advances even when a piece failed, so later pieces keep their own positions.
        // The gap shows up as a returned count below the total, which the caller has to check.
        offset += n;
        forms::DoEvents();
    }
    return written;
}

QString FileStamp(const QString& path) {
    // Milliseconds are kept so that a save within the same second still differs. Stored stamps are
    // compared as text, so changing this format makes stamps already held in a grid look changed.
    return QFileInfo(path).lastModified().toString(Qt::ISODateWithMs);
}

bool IsFileChanged(const QString& strFileName, qint32 lngOldSize, const QString& strOldDateTime) {
    const QFileInfo info(strFileName);
    // A file gone has nothing to write back.
    if (!info.exists()) return false;
    if (!info.isReadable()) {
        forms::MsgBox(strFileName + u'\r' + QStringLiteral("The file cannot be read."), forms::vbExclamation,
                      gstrAppTitle);
        return false;
    }
    return info.size() != lngOldSize || FileStamp(strFileName) != strOldDateTime;
}

bool WriteDocsToServer(frmStdEndorsement& s, forms::Grid* ctlControl) {
    // On the session's own connection: a second login would need the main password.
    MainConnectionLink link;
    // Takes the database name up to its first NUL character, then adds the table and column that
    // the write addresses.
    const QString objectName = gstrMainDatabase.section(QChar(0), 0, 0) + QStringLiteral(".dbo.ttextdoc.doc_text");
    bool all = true;
    for (int row = 0; row < ctlControl->Rows(); ++row) {
        const QString path = TrimBlanks(ctlControl->TextMatrix(row, cr::kColPath));
        const qint32 oldSize = qint32(numeric(ctlControl->TextMatrix(row, cr::kColSize)));
        const QString oldStamp = TrimBlanks(ctlControl->TextMatrix(row, cr::kColStamp));
        // Set for each row, including those skipped below, so after the loop the screen's state
        // holds the last row's clause id.
        s.m_strStenClauseTxtId = TrimBlanks(ctlControl->TextMatrix(row, cr::kColClauseId));
        // A blank path means that no document was fetched for the row, so there is nothing to
        // compare.
        if (path.isEmpty() || !s.IsFileChanged(path, oldSize, oldStamp)) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            // One failed row does not stop the others. Its size and stamp stay as they were, so
            // the file still counts as changed on the next call.
            all = false;
            continue;
        }
        const QByteArray bytes = file.readAll();
        const QString select =
            command("koru_ml_select_clause_text_row", {QString::number(numeric(s.m_strStenClauseTxtId))});
        if (!link.writeText(select, objectName, bytes)) {
            all = false;
            continue;
        }
        // Written: the row now keeps what the server holds.
        ctlControl->setTextMatrix(row, cr::kColSize, QString::number(bytes.size()));
        ctlControl->setTextMatrix(row, cr::kColStamp, FileStamp(path));
    }
    return all;
}

// The clause id is sought in three places, in order: the row itself, the policy's own record (only
// for a row with no file yet), then the template for the product and endorsement code. A row that
// already has a path skips the download, so reopening it shows the local file with the user's
// edits.
bool LoadDocInMSWord(frmStdEndorsement& s, int lngListIndex) {
    forms::Grid* g = s.grdSelEndorsement;
    const bool enquiry = gstrAppMode.left(1).toUpper() == u"Q";
    s.m_strRiskNo = QString::number(gGridRow.RiskNo);
    QString path = g->TextMatrix(lngListIndex, cr::kColPath);
    s.m_strStenClauseTxtId = g->TextMatrix(lngListIndex, cr::kColClauseId);
    // Offset 60 with length 4 is the item's code, characters 61-64 counted from 1.
    const QString code = TrimBlanks(g->TextMatrix(lngListIndex, cr::kColItem).mid(60, 4));
    const bool fresh = TrimBlanks(path).isEmpty();
    if (fresh && numeric(s.m_strStenClauseTxtId) == 0) {
        const QString lookup =
            enquiry ? command("cl_cr_enq_tpolsten_prs",
                              {SqlText(gstrPolicyIssOffCd), SqlText(gstrPolicyNo), QString::number(s.m_lCertNo),
                               SqlText(gstrRenewalCertNo), SqlText(gstrRefGroupCd), number(s.m_strRiskNo),
                               number(s.m_strSectNo), number(s.m_strCovNo), number(s.m_strLocNo),
                               QString::number(glEndorNo)})
                    : command("cl_ch_tpolstenw_doc_id_prs",
                              {SqlText(gstrRefNo), SqlText(gstrWipIterNo), number(s.m_strRiskNo), SqlText(code),
                               number(s.m_strSectNo), number(s.m_strCovNo), number(s.m_strLocNo)});
        QVector<QStringList> rows;
        if (ReadCommandRows(lookup, &rows) && !rows.isEmpty()) {
            s.m_strStenClauseTxtId = TrimBlanks(rows.last().value(0));
            // Kept in the row, so that later calls and the write-back find the id without another
            // lookup.
            g->setTextMatrix(lngListIndex, cr::kColClauseId, s.m_strStenClauseTxtId);
        }
    }
    if (numeric(s.m_strStenClauseTxtId) == 0) {
        s.m_strStenClauseTxtId =
            TrimBlanks(lastValue(command("cl_cr_template_cd_prs", {SqlText(gstrRefGroupCd), SqlText(gstrProductCd), SqlText(code)})));
        if (numeric(s.m_strStenClauseTxtId) == 0) {
            // The double-click handler has set the hourglass, so the pointer is restored before
            // the message waits for the user.
            forms::setMousePointer(forms::vbDefault);
            forms::MsgBox(GetMessageText(kMsgNoClauseText), forms::vbExclamation, gstrAppTitle);
            return false;
        }
    }
    const qint64 id = numeric(s.m_strStenClauseTxtId);
    if (fresh) {
        path = GetFileName();
        if (path.isEmpty()) return false;
        g->setTextMatrix(lngListIndex, cr::kColPath, TrimBlanks(path));
        // Moves the current column to the last one; grdSelEndorsement_DblClick_Core puts the
        // user's column back afterwards.
        g->setCol(g->Cols() - 1);
        const qint64 total = StoredClauseLength(id);
        const qint64 written = total < 0 ? 0 : DownloadClauseText(path, id, total);
        if (total < 0 || written != total) {
            // A part of the text would be written back over the whole of it: nothing is shown.
            QFile::remove(path);
            // Clearing the path makes the row fresh again, so the next attempt downloads anew
            // instead of opening a removed file.
            g->setTextMatrix(lngListIndex, cr::kColPath, QString());
            forms::setMousePointer(forms::vbDefault);
            forms::MsgBox(QStringLiteral("The clause text could not be read whole: %1 of %2 bytes arrived.")
                              .arg(written)
                              .arg(qMax<qint64>(total, 0)),
                          forms::vbCritical, gstrAppTitle);
            return false;
        }
        g->setTextMatrix(lngListIndex, cr::kColSize, QString::number(QFileInfo(path).size()));
        g->setTextMatrix(lngListIndex, cr::kColStamp, FileStamp(path));
    }
    QFile::Permissions perms = QFile::permissions(path) | QFileDevice::ReadOwner;
    // In enquiry mode the write bits are cleared so the document can be read but not saved over;
    // in other modes they stay as they are.
    if (enquiry) perms &= ~(QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup |
                            QFileDevice::WriteOther);
    QFile::setPermissions(path, perms);
    forms::DoEvents();
    forms::setMousePointer(forms::vbHourglass);
    s.DisplayDocumentInWord(0, path);
    forms::setMousePointer(forms::vbDefault);
    return false;
}

bool grdSelEndorsement_DblClick_Core(frmStdEndorsement& s) {
    forms::Grid* g = s.grdSelEndorsement;
    // The column is saved first because loading a document moves it. The load's result is ignored,
    // since it is false even after a document was shown.
    const int row = g->Row(), col = g->Col();
    if (TrimBlanks(g->TextMatrix(row, cr::kColKind)) == u"W") {
        forms::setMousePointer(forms::vbHourglass);
        s.LoadDocInMSWord(row);
        forms::setMousePointer(forms::vbDefault);
    } else {
        QApplication::beep();
    }
    g->setCol(col);
    return true;
}

}  // namespace koru::clause_documents
