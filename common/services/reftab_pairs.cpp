/*
 * Loads code and description pairs of a named reference table and links them to a drop-down purely
 * by position. Both readers go through readPairs, differing in which empty column drops a row, and
 * collect into a local list that is appended only on success. The lookups then rely on the
 * drop-down and the pairs having been filled in the same order.
 */
#include "common/services/reftab_pairs.h"

#include "common/db/sqlcmd.h"
#include "common/db/sqlconn.h"
#include "common/db/spcall.h"
#include "common/globals.h"
#include "common/text/numtext.h"
#include "platform/forms/controls.h"

#include <QComboBox>

namespace koru {

namespace {

// Names the column whose emptiness drops a row: a row with code "A" and no description is dropped
// under NoDescription and kept under NoCode.
enum class Skip { NoDescription, NoCode };

// Reads the list's rows into pairs; false when the command was not sent.
bool readPairs(const QString& listName, Skip skip, RefTabPairs& read) {
    // Clears whatever an earlier command left unread on the shared connection before the new one
    // is sent.
    SQL_FlushResults(giDBConn);
    const QString text = QStringLiteral("execute cl_cr_select_treftab ") + SQL_FormatValue(listName, 1) +
                         QStringLiteral(", ") + SQL_FormatValue(gstrRefGroupCd, 1) + QStringLiteral(", '', ") +
                         TrimBlanks(gstrLanguageID);
    if (ExecuteSQLCommand(text) != 1) return false;
    if (SqlResults(giDBConn) == dbclient::SUCCEED) {
        for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
             rc = SqlNextRow(giDBConn)) {
            const QString code = TrimBlanks(SqlData(giDBConn, 1));
            const QString description = TrimBlanks(SqlData(giDBConn, 2));
            if ((skip == Skip::NoDescription ? description : code).isEmpty()) continue;
            read.push_back(clsCHNReftab(code, description));
        }
    }
    SQL_FlushResults(giDBConn);
    return true;
}

}  // namespace

void FillRefTabPairs(const QString& listName, QComboBox* combo, RefTabPairs& pairs) {
    RefTabPairs read;
    if (!readPairs(listName, Skip::NoDescription, read)) return;
    AddRefTabDescriptions(combo, read);
    // Both sides grow by the same entries in the same order; adding to one alone would shift every
    // later lookup.
    pairs += read;
}

void ReadRefTabPairsByCode(const QString& listName, RefTabPairs& pairs) {
    RefTabPairs read;
    if (readPairs(listName, Skip::NoCode, read)) pairs += read;
}

void AddRefTabDescriptions(QComboBox* combo, const RefTabPairs& pairs) {
    if (!combo) return;
    for (const clsCHNReftab& pair : pairs) forms::AddItem(combo, pair.eleValueDescText);
}

int FindRefTabPosition(const RefTabPairs& pairs, const QString& code) {
    for (int i = 0; i < pairs.size(); ++i)
        if (pairs[i].dataElementCode == code) return i + 1;
    return 0;
}

// For pairs A, B the code B is found at 2 and selects index 1; an unknown code gives 0 and so
// index -1.
void SelectRefTabCode(QComboBox* combo, const RefTabPairs& pairs, const QString& code) {
    if (combo) forms::setListIndex(combo, FindRefTabPosition(pairs, code) - 1);
}

// The pointer refers into the caller's list, so it must not be kept across a change to that list.
const clsCHNReftab* ChosenRefTab(const QComboBox* combo, const RefTabPairs& pairs) {
    const int index = combo ? combo->currentIndex() : -1;
    return index >= 0 && index < pairs.size() ? &pairs[index] : nullptr;
}

}  // namespace koru
