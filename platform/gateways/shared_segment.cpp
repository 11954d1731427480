/*
 * Answers the shared-segment calls with stored procedures run over a connection that the program
 * supplies. The state is one table file name and one segment name, held in the object, so calls
 * must come in order: load the table, load the segment, fill an identifier with KVBSetId, set its
 * element, then access, read or write. The load and identifier steps only check and remember
 * names; the later ones turn the identifier back into the segment name and go through call() to
 * the server. Failures come back as -1, except for the element size, which gives 0.
 */
#include "platform/gateways/shared_segment.h"

#include "platform/dbclient/dbclient.h"

namespace koru::gateways {

namespace {

// The one table the library loads gets this id.
constexpr qint16 kTableId = 1;

// The name as the library reads it: up to its first NUL, without the blanks around it.
QString nameOf(const QString& field) {
    const qsizetype nul = field.indexOf(QChar(u'\0'));
    return (nul < 0 ? field : field.left(nul)).trimmed();
}

// Makes a quoted SQL string, doubling the quotes inside: O'Neil becomes 'O''Neil'. Without the
// doubling, the text would end at its own quote.
QString literal(QString v) { return "'" + v.replace(u'\'', QStringLiteral("''")) + "'"; }

std::shared_ptr<SharedSegmentLibrary>& installed() {
    static std::shared_ptr<SharedSegmentLibrary> library;
    return library;
}

}  // namespace

qint16 KVBSegmentId::element() const {
    // Low byte first. The quint8 casts matter where char is signed: element 200 is stored as C8
    // and 00, and a C8 widened as a negative char would set all the upper bits and give -56.
    return qint16((quint8(bytes[7]) << 8) | quint8(bytes[6]));
}
void KVBSegmentId::setElement(qint16 element) {
    bytes[6] = char(quint16(element) & 0xff);
    bytes[7] = char(quint16(element) >> 8);
}
qint16 KVBSegmentId::table() const { return qint16((quint8(bytes[1]) << 8) | quint8(bytes[0])); }
void KVBSegmentId::setTable(qint16 table) {
    bytes[0] = char(quint16(table) & 0xff);
    bytes[1] = char(quint16(table) >> 8);
}

SharedSegmentLibrary::~SharedSegmentLibrary() = default;

void SharedSegmentLibrary::UseConnection(std::function<std::shared_ptr<dbclient::Connection>()> connection) {
    connection_ = std::move(connection);
}

qint16 SharedSegmentLibrary::KVBLoadSegmentTable(const QString& tableFile) {
    const QString name = nameOf(tableFile);
    if (name.isEmpty()) return -1;
    tableFile_ = name;
    return 0;
}

qint16 SharedSegmentLibrary::KVBFindSegmentTableID(const QString& tableFile) {
    const QString name = nameOf(tableFile);
    return !name.isEmpty() && name.compare(tableFile_, Qt::CaseInsensitive) == 0 ? kTableId : -1;
}

qint16 SharedSegmentLibrary::KVBLoadSegment(qint16& tableId, const QString& tableName, qint16, qint16) {
    const QString name = nameOf(tableName);
    if (tableId != kTableId || tableFile_.isEmpty() || name.isEmpty()) return -1;
    // The server gets the name in upper case, whatever case the caller used; KVBSetId compares
    // without regard to case to match.
    segment_ = name.toUpper();
    return 0;
}

qint16 SharedSegmentLibrary::KVBSetId(const QString& tableFile, const QString& tableName, const QString& moduleName,
                                      KVBSegmentId& id) {
    if (KVBFindSegmentTableID(tableFile) != kTableId || segment_.isEmpty() ||
        nameOf(tableName).compare(segment_, Qt::CaseInsensitive) != 0 || nameOf(moduleName).isEmpty())
        return -1;
    // This clears bytes 6 and 7 too, so an element number set before KVBSetId is lost and must be
    // set after it.
    id.bytes.fill(0);
    id.setTable(kTableId);
    return 0;
}

QString SharedSegmentLibrary::segmentName(const KVBSegmentId& id) const {
    // The identifier carries only the table id, not the segment. Loading another segment therefore
    // redirects the identifiers already filled. A fresh identifier has table 0 and gets an empty
    // name.
    return id.table() == kTableId ? segment_ : QString();
}

bool SharedSegmentLibrary::call(const QString& text, QString* first, bool* hadRow) {
    // The connection is asked for anew on each call, and the shared pointer keeps it alive until
    // the call ends.
    const auto handed = connection_ ? connection_() : nullptr;
    if (!handed) return false;
    dbclient::Connection& c = *handed;
    c.SqlCancel();
    c.setSqlCmd(text);
    bool ok = c.SqlExec() == dbclient::SUCCEED;
    bool row = false;
    while (ok) {
        const int r = c.SqlResults();
        if (r == dbclient::NO_MORE_RESULTS) break;
        if (r != dbclient::SUCCEED) {
            ok = false;
            break;
        }
        // Rows after the first are still fetched, so that SqlResults can go on to the next result
        // set and report a late failure.
        while (c.SqlNextRow() == dbclient::REG_ROW) {
            if (!row && first) {
                // Untrimmed: a segment's text keeps its blanks.
                const QString v = c.SqlData(1);
                *first = v.trimmed() == u"NULL" ? QString() : v;
            }
            row = true;
        }
    }
    c.SqlCancel();
    if (hadRow) *hadRow = row;
    return ok;
}

qint16 SharedSegmentLibrary::KVBSegmentAccess(KVBSegmentId& id) {
    const QString segment = segmentName(id);
    if (segment.isEmpty()) return -1;
    QString answer;
    bool row = false;
    // A call that ran but gave no row counts as refused: access needs an explicit 0.
    if (!call("exec koru_vireo_segment_access " + literal(segment), &answer, &row) || !row) return -1;
    return answer.trimmed() == u"0" ? 0 : -1;
}

qint16 SharedSegmentLibrary::KVBSegmentDeaccess(KVBSegmentId& id) {
    const QString segment = segmentName(id);
    if (segment.isEmpty()) return -1;
    return call("exec koru_vireo_segment_deaccess " + literal(segment)) ? 0 : -1;
}

qint16 SharedSegmentLibrary::KVBGetElementSize(KVBSegmentId& id) {
    QString buffer;
    const QString segment = segmentName(id);
    if (segment.isEmpty() ||
        !call("exec koru_vireo_segment_get " + literal(segment) + ", " + QString::number(id.element()), &buffer))
        return 0;
    // The cap keeps the result from going negative: 40000 characters give 32767, where a plain
    // cast would give -25536.
    return qint16(std::min<qsizetype>(buffer.size(), 32767));
}

qint16 SharedSegmentLibrary::KVBGetData(KVBSegmentId& id, qint32, QString& buffer) {
    QString text;
    const QString segment = segmentName(id);
    if (segment.isEmpty() ||
        !call("exec koru_vireo_segment_get " + literal(segment) + ", " + QString::number(id.element()), &text))
        return -1;
    // The caller's buffer length sets the limit and never changes. With a buffer of 5 and the text
    // AB, positions 0 and 1 get the letters, 2 gets the NUL, and 3 and 4 keep what they had. A
    // text that fills the buffer gets no NUL.
    const qsizetype size = buffer.size();
    for (qsizetype i = 0; i < size && i < text.size(); ++i) buffer[i] = text[i];
    if (text.size() < size) buffer[text.size()] = QChar(u'\0');
    return 0;
}

qint16 SharedSegmentLibrary::KVBSetData(KVBSegmentId& id, qint32, const QString& text) {
    const QString segment = segmentName(id);
    if (segment.isEmpty()) return -1;
    return call("exec koru_vireo_segment_set " + literal(segment) + ", " + QString::number(id.element()) + ", " +
                literal(text))
               ? 0
               : -1;
}

SharedSegmentLibrary& SharedSegment() {
    // Created on first use, and again after setSharedSegmentLibrary({}); the new object starts
    // without connection, table or segment. Do not keep the returned reference across a
    // replacement, which may destroy the object behind it.
    if (!installed()) installed() = std::make_shared<SharedSegmentLibrary>();
    return *installed();
}

void setSharedSegmentLibrary(std::shared_ptr<SharedSegmentLibrary> library) { installed() = std::move(library); }

}  // namespace koru::gateways
