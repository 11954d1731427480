/*
 * Fills the session's global default codes and the start-up code lists from stored procedures run
 * on the main connection, giDBConn. GetDefltData layers its sources: the office row is written
 * first, the user's non-blank columns go over it, then the production source is decided and the
 * language name looked up. The lists share one loader, which replaces a list only once its command
 * has run. The language id links both halves, because three of the four start-up lists are read
 * with it.
 */
#include "shell/defaults.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/globals.h"
#include "common/services/policylookup.h"
#include "common/text/keycollection.h"
#include "common/text/trace.h"
#include "platform/forms/runtime_error.h"

namespace koru {

namespace {

// The single space that ClearDefltData stores counts as blank, just like an empty string.
bool blank(const QString& s) { return s.trimmed().isEmpty(); }

// Each row of the command just sent on the main connection, when it gave a result set.
template <typename RowFn>
void forEachRow(RowFn row) {
    if (SqlResults(giDBConn) != dbclient::SUCCEED) return;
    // A failed fetch ends the loop like the end of the rows, so what earlier rows set stays set.
    for (int r = SqlNextRow(giDBConn); r != dbclient::NO_MORE_ROWS && r != dbclient::FAIL; r = SqlNextRow(giDBConn))
        row();
}

// Column 1 is the key and column 2 the text stored under it, both trimmed.
void loadList(KeyCollection& slot, const QString& text) {
    if (SQL_Select(giDBConn, text) == 0) return;
    // Emptied only after the command has run: a failed command keeps the old list, while one
    // without rows leaves an empty list.
    slot = KeyCollection();
    try {
        // With the codes A, B, A, C the second A throws, so A and B stay and C is never read.
        for (int r = SqlNextRow(giDBConn); r != dbclient::NO_MORE_ROWS && r != dbclient::FAIL;
             r = SqlNextRow(giDBConn))
            slot.Add(SqlData(giDBConn, 2).trimmed(), SqlData(giDBConn, 1).trimmed());
    } catch (const RuntimeError&) {
        // A repeated code: the list keeps what came before it; the next command drops the rest.
    }
}

}  // namespace

void ClearDefltData() {
    const QString one = QStringLiteral(" ");
    gstrPolIssOffCd = one;
    gstrPolIssOffSubCd = one;
    gstrReplIssOffCd = one;
    gstrIssCompCd = one;
    gstrCurrencyCd = one;
    gstrManagerCd = one;
    gstrManagerTypeCd = one;
    gstrCountryCd = one;
    gstrProdnSrcCd = one;
}

// The office is looked up by gstrPolicyIssOffCd, while the row fills the similarly named
// gstrPolIssOffCd; the two must not be mixed up.
void GetDefltData() {
    TraceRoutine(QStringLiteral("GetDefltData"), 0);
    if (ExecuteSQLCommand("exec cl_cr_toffprof_prs " + SQL_FormatValue(gstrPolicyIssOffCd, 1)) == 1) {
        forEachRow([] {
            gstrPolIssOffCd = SqlData(giDBConn, 1);
            gstrPolIssOffSubCd = SqlData(giDBConn, 2);
            gstrPolSubOfficeCd = gstrPolIssOffSubCd;
            gstrReplIssOffCd = SqlData(giDBConn, 3);
            gstrIssCompCd = SqlData(giDBConn, 4);
            gstrCurrencyCd = SqlData(giDBConn, 5);
            gstrManagerCd = SqlData(giDBConn, 6);
            gstrManagerTypeCd = SqlData(giDBConn, 7);
            gstrCountryCd = SqlData(giDBConn, 8);
            // A language already set for the session wins over the office's, and the office's over
            // the user's.
            if (blank(gstrLanguageID)) gstrLanguageID = SqlData(giDBConn, 9);
        });
    }
    // Has to come after the office profile, or the office row would overwrite the user's codes.
    if (ExecuteSQLCommand("exec cl_cr_tuserid_prs " + SQL_FormatValue(gstrEnsureUserID, 1) + "," +
                          SQL_FormatValue(gstrRefGroupCd, 1)) == 1) {
        forEachRow([] {
            // With office country A, a user value of B gives B, and a blank user value leaves A.
            const auto over = [](QString& global, qint16 column) {
                const QString v = SqlData(giDBConn, column);
                if (!blank(v)) global = v;
            };
            over(gstrPolIssOffCd, 1);
            over(gstrPolIssOffSubCd, 2);
            over(gstrIssCompCd, 3);
            over(gstrCountryCd, 4);
            over(gstrManagerCd, 6);
            over(gstrManagerTypeCd, 7);
            over(gstrBranchCd, 9);
            // Kept out of the override helper because the user's language only fills a gap and
            // never replaces one already set.
            const QString language = SqlData(giDBConn, 8);
            if (!blank(language) && blank(gstrLanguageID)) gstrLanguageID = language;
        });
    }
    // The user's own production source never stands: the producer type decides it.
    GetDefaultProdSrc();
    QString languageId;
    try {
        languageId = SQL_FormatValue(gstrLanguageID, 2);
    } catch (const RuntimeError&) {
        // Not a number: no name can be looked up for it.
    }
    // When the lookup is skipped or fails, gstrLanguageName keeps its former value.
    if (!languageId.isEmpty() &&
        ExecuteSQLCommand("exec cl_cr_tlanguage_prs " + languageId + "," + SQL_FormatValue(gstrRefGroupCd, 1)) == 1) {
        forEachRow([] { gstrLanguageName = SqlData(giDBConn, 1); });
    }
    TraceRoutine(QStringLiteral("GetDefltData"), 1);
}

void LoadSystemMiscList(KeyCollection& slot, qint32 kind) {
    loadList(slot, "Execute cl_cr_system_misc " + SQL_FormatValue(QString::number(kind), 2));
}

void LoadSystemMiscKeys(KeyCollection& slot, qint32 kind) {
    // Formatted before loadList is called, so a language that is not a number leaves the slot
    // untouched.
    QString language;
    try {
        language = SQL_FormatValue(gstrLanguageID, 2);
    } catch (const RuntimeError&) {
        return;
    }
    loadList(slot, "Execute CL_CHN_SYSTEM_MISC " + SQL_FormatValue(QString::number(kind), 2) + ", " + language);
}

// Call this once the session language is known. Kind 0 is read twice, from two procedures:
// gcolOffices without a language, gkcolOffices with one.
void LoadStartupCodeLists() {
    LoadSystemMiscList(gcolOffices, 0);
    LoadSystemMiscKeys(gkcolCountries, 1);
    LoadSystemMiscKeys(gkcolOffices, 0);
    LoadSystemMiscKeys(gkcolPaymentMethods, 2);
}

}  // namespace koru
