#pragma once
// The shared-segment library both the client and the Vireo claims system reach: numbered text
// elements of a named segment, each read or written under the segment's access. Here the
// segments are rows of the office's database, kept per login, reached through the connection the
// program hands over; the routines keep the library's names, arguments and result codes.

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace koru::dbclient {
class Connection;
}

namespace koru::gateways {

// Names the segment for the library: bytes 0 and 1 the segment table the library gave out (the
// rest of 0 to 5 unused), bytes 6 and 7 the element number the caller sets before each access.
struct KVBSegmentId {
    std::array<char, 8> bytes{};
    qint16 element() const;
    void setElement(qint16 element);
    qint16 table() const;
    void setTable(qint16 table);
};

class SharedSegmentLibrary {
public:
    virtual ~SharedSegmentLibrary();

    // Names arrive as the library takes them: up to a NUL, blanks after it.
    // 0 loaded; -1 for a blank name.
    virtual qint16 KVBLoadSegmentTable(const QString& tableFile);
    // The id of a loaded table; -1 for one not loaded.
    virtual qint16 KVBFindSegmentTableID(const QString& tableFile);
    // 0 when the table id is loaded and the name not blank; -1 otherwise.
    virtual qint16 KVBLoadSegment(qint16& tableId, const QString& tableName, qint16 first, qint16 second);
    // Fills the identifier's bytes 0 to 5 for the segment; -1 when the segment was not loaded.
    virtual qint16 KVBSetId(const QString& tableFile, const QString& tableName, const QString& moduleName,
                            KVBSegmentId& id);
    // -1 while another session holds the segment (never waits); 0 when granted.
    virtual qint16 KVBSegmentAccess(KVBSegmentId& id);
    virtual qint16 KVBSegmentDeaccess(KVBSegmentId& id);
    // Characters of the element the identifier names; 0 for one nobody wrote or a failed read.
    virtual qint16 KVBGetElementSize(KVBSegmentId& id);
    // 0 when the element's text was copied into the buffer: its characters, then a NUL when the
    // text is shorter than the buffer. -1 on failure, the buffer as it was.
    virtual qint16 KVBGetData(KVBSegmentId& id, qint32 index, QString& buffer);
    // 0 when stored; -1 on failure.
    virtual qint16 KVBSetData(KVBSegmentId& id, qint32 index, const QString& text);

    void UseConnection(std::function<std::shared_ptr<dbclient::Connection>()> connection);

private:
    // The segment's name for the server; empty for an identifier no KVBSetId filled.
    QString segmentName(const KVBSegmentId& id) const;
    // Runs one call; false when it failed. *first gets column 1 of the first row (nullptr: none
    // read), *hadRow whether there was one.
    bool call(const QString& text, QString* first = nullptr, bool* hadRow = nullptr);

    std::function<std::shared_ptr<dbclient::Connection>()> connection_;
    QString tableFile_;
    QString segment_;
};

// The workstation's library; tests may put their own in its place ({} gives back the
// workstation's own).
SharedSegmentLibrary& SharedSegment();
void setSharedSegmentLibrary(std::shared_ptr<SharedSegmentLibrary> library);

}  // namespace koru::gateways
