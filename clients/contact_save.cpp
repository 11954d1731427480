/*
 * Reads the contact list of the client in gClientRecord and replaces it on the server. A save runs
 * inside one transaction: the old rows are deleted and the given ones written in order under the
 * record's ContactId, which is created with the first row when it is 0. The commands share one
 * list key built from the kind and two globals, so reading and writing reach the same list. The
 * record's ContactId is the state the functions share, and a failed save puts it back.
 */
#include "clients/contact_save.h"

#include "common/db/save_transaction.h"
#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/text/numtext.h"
#include "platform/forms/controls.h"

#include <QComboBox>

namespace koru {

namespace {

constexpr int kTitleWidth = 60;

// The one-character code of the title list's item that the cell's text begins like; empty when
// none does.
QString titleCode(QComboBox& titles, const QString& cell) {
    QString wanted = TrimBlanks(cell.left(40));
    const qint16 at = FindListIndexByPrefix(&titles, wanted);
    // The code is read right after the 60-character text column and one separator, at index 61, so
    // this offset has to follow the width given to FillRefTableList.
    return at < 0 ? QString() : forms::List(&titles, at).mid(kTitleWidth + 1, 1);
}

// The row's values after the list key: last, MI, first, comments, source system, user, three
// zeros, title code, gender (NULL when the cell is neither), department, decision type.
QString rowValues(QComboBox& titles, const ContactRow& row) {
    // These are the two texts LoadClientContacts produces; the match is exact, and NULL goes into
    // the command unquoted.
    const QString gender = row.Gender == u"Male" ? QStringLiteral("0")
                           : row.Gender == u"Female" ? QStringLiteral("1")
                                                     : QStringLiteral("NULL");
    return QStringList{SqlText(row.LastName),     SqlText(row.MInitial),           SqlText(row.FirstName),
                       SqlText(row.Comments),     SqlText(gstrSrcSysID),           SqlText(gstrEnsureUserID),
                       QStringLiteral("0"),    QStringLiteral("0"),          QStringLiteral("0"),
                       SqlText(titleCode(titles, row.Title)), gender,            SqlText(row.BusinessDept),
                       SqlText(row.DecisionType)}
        .join(u',');
}

QString listKey(const QString& kind) {
    return SqlText(kind) + u',' + SqlText(gstrPolicyIssOffCd) + u',' + SqlText(gstrRefGroupCd);
}

bool writeList(QComboBox& titles, const QVector<ContactRow>& rows, const QString& kind) {
    ClientRecord& r = gClientRecord;
    // The old rows go first, so a list that became shorter leaves none behind. With no rows given,
    // an existing list is emptied and keeps its key, while a client without a list gets none.
    if (r.ContactId != 0 &&
        !RunSaveStep("EXECUTE CL_CHN_DELETE_TCONTACT " + listKey(kind) + u',' + QString::number(r.ContactId)))
        return false;
    int rowNo = 0;
    for (const ContactRow& row : rows) {
        // The first blank last name ends the list: of A, B, blank, C, the rows A and B are
        // written.
        if (TrimBlanks(row.LastName).isEmpty()) break;
        ++rowNo;
        // This holds for the first row of a new list at most. If its insert returns key 57,
        // ContactId becomes 57 and the second row goes out as an update with key 57 and row number
        // 2.
        if (r.ContactId == 0) {
            QVector<QStringList> back;
            if (!RunSaveStep("EXECUTE CL_CHN_INSERT_TCONTACT " + listKey(kind) + u',' + rowValues(titles, row), &back) ||
                back.isEmpty())
                return false;
            r.ContactId = ValInt32(TrimBlanks(back[0].value(0)));
            // 0 means "no list" in the record, so a reply that reads as 0 counts as failure; going
            // on would make the next row start another list.
            if (r.ContactId == 0) return false;
        } else if (!RunSaveStep("EXECUTE CL_CHN_UPDATE_TCONTACT " + listKey(kind) + u',' + QString::number(r.ContactId) +
                                u',' + QString::number(rowNo) + u',' + rowValues(titles, row))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool LoadClientContacts(const QString& kind, QVector<ContactRow>* rows) {
    rows->clear();
    QVector<QStringList> read;
    if (!ReadCommandRows("EXECUTE CL_CHN_SELECT_TCONTACT " + listKey(kind) + u',' +
                             QString::number(gClientRecord.ContactId),
                         &read))
        return false;
    for (const QStringList& c : read) {
        const QString gender = TrimBlanks(c.value(8));
        // The values are matched by position, not by name, so this order has to follow ContactRow.
        // A column the reply lacks reads as an empty string.
        rows->append({TrimBlanks(c.value(3)), TrimBlanks(c.value(2)), TrimBlanks(c.value(1)), TrimBlanks(c.value(4)),
                      TrimBlanks(c.value(5)),
                      gender == u"0"   ? QStringLiteral("Male")
                      : gender == u"1" ? QStringLiteral("Female")
                                       : QString(),
                      TrimBlanks(c.value(9)), TrimBlanks(c.value(10))});
    }
    return true;
}

bool SaveClientContacts(const QVector<ContactRow>& rows, const QString& kind) {
    QComboBox titles;
    FillRefTableList(QStringLiteral("CONTACT-TITLE"), &titles, kTitleWidth, QStringLiteral("Y"));
    const qint32 keptKey = gClientRecord.ContactId;
    SaveTransaction unit;
    if (unit.begun() && writeList(titles, rows, kind) && unit.commit()) return true;
    // writeList stores a new key before the commit, so a failure at a later row or at the commit
    // would leave the record naming a list that was not kept.
    gClientRecord.ContactId = keptKey;
    return false;
}

}  // namespace koru
