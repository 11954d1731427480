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

constexpr int kCountryCodeAt = 46;
constexpr int kLocationCountryCodeAt = 32;

// The producing offices a policy may pick depend on its manager: "B" branch, else not.
QString producingOfficeSuffix(const QString& listName) {
    if (listName != u"PRODUCING-OFFICE-CODE-4700 ") return {};
    const QString manager = TrimBlanks(gstrPolDetManagerCd);
    if (manager == u"B") return QStringLiteral(", 'B'");
    if (manager == u"P" || manager == u"C") return QStringLiteral(", 'N'");
    return {};
}

// Walks the items, selecting each in turn, until the code stands at that position; true when
// found (the walk stops there), false with the last item selected.
bool selectCountryAt(QComboBox* combo, const QString& code, int position) {
    const int n = forms::ListCount(combo);
    for (int i = 0; i < n; ++i) {
        forms::setListIndex(combo, i);
        if (TrimBlanks(forms::ListText(combo)).mid(position - 1, 10) == code) return true;
    }
    return false;
}

// The walk with the list hidden while it runs.
void selectCountryHidden(QComboBox* combo, const QString& code, int position) {
    if (!combo) return;
    const bool wasHidden = combo->isHidden();
    combo->hide();
    selectCountryAt(combo, code, position);
    combo->setHidden(wasHidden);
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

void SelectDefaultCountryAndLock(QComboBox* combo) {
    if (combo && selectCountryAt(combo, gstrCountryCd, kCountryCodeAt)) combo->setEnabled(false);
}

void SelectCountryInCombo(QComboBox* combo) { selectCountryHidden(combo, gstrAddrCountryCd, kCountryCodeAt); }

void SelectCountryInLocationCombo(QComboBox* combo) {
    selectCountryHidden(combo, gstrAddrCountryCd, kLocationCountryCodeAt);
}

void ShowCodesAligned(QComboBox* combo) {
    if (!combo) return;
    // Blanks pad to a count of characters: only a fixed pitch turns that into a column.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (combo->font().pointSizeF() > 0) fixed.setPointSizeF(combo->font().pointSizeF());
    combo->view()->setFont(fixed);
}

}  // namespace koru
