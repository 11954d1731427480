#pragma once
// The contact persons of the client in work, as the contact screen's grid shows them.

#include <QString>
#include <QVector>

namespace koru {

// One contact person: the eight cells of a contact grid row, in its column order.
struct ContactRow {
    QString FirstName;
    QString MInitial;
    QString LastName;  // mandatory; a row without it ends the list
    QString Title;     // the chosen title-list item's text, description first
    QString Comments;
    QString Gender;  // "Male", "Female" or empty
    QString BusinessDept;
    QString DecisionType;

    bool operator==(const ContactRow&) const = default;
};

// The contact rows of the client in work. For a client without a list yet (ContactId 0) they
// wait here until the client is saved.
class ContactList {
public:
    const QVector<ContactRow>& rows() const { return rows_; }
    void setRows(const QVector<ContactRow>& rows) { rows_ = rows; }
    void append(const ContactRow& row) { rows_.append(row); }
    void clear() { rows_.clear(); }
    bool isEmpty() const { return rows_.isEmpty(); }
    // The rows a save writes: from the first, up to the first whose last name is blank.
    QVector<ContactRow> savedRows() const;

private:
    QVector<ContactRow> rows_;
};

inline ContactList gClientContacts;

}  // namespace koru
