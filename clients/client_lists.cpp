#include "clients/client_lists.h"

#include "common/db/spcall.h"
#include "common/db/sqlconn.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/services/codelists.h"
#include "common/text/numtext.h"
#include "platform/forms/controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>

namespace koru {

namespace {

// The producing offices a policy may pick depend on its manager: "B" branch, else not.
QString producingOfficeSuffix(const QString& listName) {
    if (listName != u"PRODUCING-OFFICE-CODE-4700 ") return {};
    const QString manager = TrimBlanks(gstrPolDetManagerCd);
    if (manager == u"B") return QStringLiteral(", 'B'");
    if (manager == u"P" || manager == u"C") return QStringLiteral(", 'N'");
    return {};
}

}  // namespace

void LoadRefTableCombo(const QString& listName, QComboBox* combo, qint16 width, const QString& subCode) {
    const QString text = QStringLiteral("Execute cl_chn_select_treftab  ") + QuotedText(listName) +
                         QStringLiteral(" , 'ALL' , ") + QuotedText(subCode) + QStringLiteral(" ,") +
                         QString::number(GetListLanguageId()) + QStringLiteral(",'ALL',0") +
                         producingOfficeSuffix(listName);
    if (SQL_Select(giDBConn, text) != dbclient::SUCCEED) return;
    for (int rc = SqlNextRow(giDBConn); rc != dbclient::NO_MORE_ROWS && rc != dbclient::FAIL;
         rc = SqlNextRow(giDBConn)) {
        const QString item = PadToWidth(RTrimBlanks(SqlData(giDBConn, 2)), width) + u' ' +
                             TrimBlanks(SqlData(giDBConn, 1));
        if (!combo) continue;
        const int at = forms::AddItem(combo, item);
        // The description fills the width and may meet its code with one blank: show the width.
        if (width > 0) forms::setShownWidth(combo, at, width);
    }
    SQL_FlushResults(giDBConn);
}

void ShowCodesAligned(QComboBox* combo) {
    if (!combo) return;
    // Blanks pad to a count of characters: only a fixed pitch turns that into a column.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (combo->font().pointSizeF() > 0) fixed.setPointSizeF(combo->font().pointSizeF());
    combo->view()->setFont(fixed);
}

}  // namespace koru
