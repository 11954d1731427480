#pragma once
// Stand-in for the database-client control: a session object with its connection objects.
// Error and Message events are called synchronously inside the call that caused them.

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

namespace koru::dbclient {

constexpr int SUCCEED = 1;
constexpr int FAIL = 0;
constexpr int NO_MORE_RESULTS = 2;
constexpr int NO_MORE_ROWS = -2;
constexpr int REG_ROW = -1;

class Control;

class Connection {
public:
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Result code of the last call (1 succeeded, 0 failed; 2 and -2 as the calls say).
    int RetCode() const;

    void setSqlUse(const QString& database);  // RetCode
    QString SqlUse() const;
    void setSqlCmd(const QString& text);      // appends to the command buffer; RetCode
    QString SqlCmd() const;
    int SqlExec();                            // sends the buffer and empties it
    int SqlResults();
    int SqlNextRow();
    QString SqlData(int column) const;        // 1-based; a NULL value reads "NULL"
    int SqlNumCols() const;
    QString SqlColName(int column) const;
    int SqlRetStatus() const;
    // Of a batch of several statements: each procedure call's return status in order, and the
    // statement (counted from 0) of the batch's first error (-1: none).
    QVector<int> SqlRetStatuses() const;
    int SqlFirstErrorStatement() const;
    int SqlRows();                            // 1 when the current result set has rows
    int SqlOk();
    int SqlCancel();
    void SqlFreeBuf();
    void SqlClose();
    QByteArray SqlTxPtr(int column) const;
    QByteArray SqlTxTimeStamp(int column) const;
    int SqlWriteText(const QString& objectName, const QByteArray& textPointer, int pointerLength,
                     const QByteArray& timestamp, int logFlag, qint32 totalSize,
                     const QByteArray& text);
    int SqlMoreText(qint32 size, const QByteArray& text);
    // Rows touched by the last statement of the current result (-1 when not counted).
    qint64 SqlCount() const;
    // The session is gone (closed, dropped, or its server went away): every call fails.
    bool SqlDead() const;

private:
    friend class Control;
    struct Impl;
    explicit Connection(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

class Control {
public:
    Control();
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    using ErrorHandler = std::function<void(int code, const QString& text)>;
    using MessageHandler = std::function<void(qint32 number, const QString& text)>;
    void onError(ErrorHandler h);
    void onMessage(MessageHandler h);

    int OCXInit(int mode);
    QString SqlInit(int mode);  // the library's version text

    int SqlLoginTime = 0;  // login time-out, seconds
    int SqlTime = 0;       // query time-out, seconds (0: none); every connection's next call has it
    QString USERID;
    QString Password;

    // server: a name mapped by WIN.INI [SQLSERVER] or a place ("sqlite:DIR").
    // Null on failure; the Error and Message events say why.
    std::shared_ptr<Connection> SqlOpenConnection(const QString& server, const QString& workstation,
                                                  const QString& application);
    void SqlExit();  // closes every connection of the control
    int SqlWinExit();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    friend class Connection;
};

// Resolves a server name to its place: a place is returned unchanged; a name is looked up
// in WIN.INI [SQLSERVER] of the Windows directory. Empty when unknown.
QString resolveServer(const QString& server);
// Tests and benchmarks: each command batch a connection of the calling thread sends goes to the
// observer too (an empty one: nothing is done).
using BatchObserver = std::function<void(const QString& batch)>;
void setBatchObserver(BatchObserver observer);

// True when the text is a place ("sqlite:DIR", "postgresql://...", "pgservice:NAME", "koru://HOST:PORT") rather than
// a server name or a client alias of the old library.
bool isServerPlace(const QString& text);

}  // namespace koru::dbclient
