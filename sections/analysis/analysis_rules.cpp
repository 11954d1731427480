/*
 * Holds the rules and small helpers that the analysis screens have in common. The transaction mode
 * and the worksheet row are read from globals at each call, so nothing is cached here. A code list
 * carries its codes as item data: the fill and add functions store them, and the choose and select
 * functions work on that data and not on the shown text. The amount functions turn stored or typed
 * text into a Currency or back into box text.
 */
#include "sections/analysis/analysis_rules.h"

#include "common/globals.h"
#include "common/services/client_record.h"
#include "common/services/codelists.h"
#include "common/text/numtext.h"
#include "common/ui/editgrid.h"
#include "common/ui/open_screen.h"
#include "platform/forms/registry.h"
#include "worksheet/gridrow.h"

#include <QComboBox>

namespace koru {

bool AnalysisViewOnly() {
    const QString letter = gstrAppMode.left(1).toUpper();
    const QString change = gstrEndtTypeCd.trimmed();
    // The change code counts only for the letter E: "E" with "80" is view only, "E" with another
    // code can be edited, and "Q" needs no change code.
    return letter == u"Q" || letter == u"O" || letter == u"X" ||
           (letter == u"E" && (change == u"80" || change == u"81"));
}

bool AnalysisEnquiry() { return gstrAppMode.left(1).toUpper() == u"Q"; }

QString AnalysisLocation() { return QString::number(gGridRow.LocNo); }
QString AnalysisSection() { return QString::number(gGridRow.SectNo); }
QString AnalysisRisk() { return QString::number(gGridRow.RiskNo); }
QString AnalysisClient() { return TrimBlanks(gClientRecord.ClientId); }

void FillAnalysisCodeList(QComboBox* list, const QString& listName) {
    list->clear();
    FillRefTableList(listName, list, kAnalysisListWidth, QStringLiteral("Y"));
    // The codes are taken from the entry texts as filled, before ShowCodesAligned gets the list.
    for (int i = 0; i < list->count(); ++i)
        list->setItemData(i, ListEntryCode(list->itemText(i), kAnalysisListWidth), kAnalysisCodeRole);
    ShowCodesAligned(list);
    list->setCurrentIndex(-1);
}

void AddAnalysisCodeEntry(QComboBox* list, const QString& description, qint16 width, const QString& code) {
    list->addItem(PadToWidth(description, width) + u' ' + code.trimmed());
    list->setItemData(list->count() - 1, code.trimmed(), kAnalysisCodeRole);
}

QString AnalysisChosenCode(const QComboBox* list) {
    return list->currentIndex() < 0 ? QString() : list->currentData(kAnalysisCodeRole).toString();
}

void SelectAnalysisCode(QComboBox* list, const QString& code) {
    const QString wanted = code.trimmed();
    // A blank code clears the choice instead of being searched for; findData also gives -1 for an
    // unknown code, so no old choice stays.
    list->setCurrentIndex(wanted.isEmpty() ? -1 : list->findData(wanted, kAnalysisCodeRole, Qt::MatchExactly));
}

QString AnalysisPlainAmount(const QString& stored) {
    if (stored.trimmed().isEmpty()) return QStringLiteral("0.00");
    const std::optional<Currency> v = ServerAmountOf(NormalizeNumberText(stored.trimmed()));
    return v ? FormatNumberPattern(*v, QStringLiteral("#####0.00")) : stored.trimmed();
}

QString AnalysisStandardAmount(const QString& stored) {
    const std::optional<Currency> v = ServerAmountOf(NormalizeNumberText(stored.trimmed()));
    return v ? standardNumber(*v) : stored.trimmed();
}

Currency AnalysisShownAmount(const QString& shown) { return AmountOf(shown.trimmed()).value_or(Currency()); }

Currency AnalysisLeadingNumber(const QString& typed) {
    QString lead;
    // Collects digits, points and a minus in first place, and stops at the first other character:
    // "12.5 pct" gives 12.5, and "abc" gives 0.
    for (const QChar c : typed.trimmed()) {
        if (c.isDigit() || c == u'.' || (c == u'-' && lead.isEmpty())) lead += c;
        else break;
    }
    return AmountOf(lead).value_or(Currency());
}

QString AnalysisColumn(const QStringList& row, int n) {
    // value() gives an empty text when the row has fewer than n columns.
    const QString v = row.value(n - 1);
    return v == u"NULL" ? QString() : v;
}

void ShowAnalysisScreen(const QString& formName) {
    if (QWidget* screen = LoadScreen(formName)) forms::ShowModal(screen);
}

bool AnalysisPercentOutOfRange(const QString& shown) {
    if (shown.trimmed().isEmpty()) return false;
    const Currency v = AnalysisShownAmount(shown);
    // Both ends are allowed: 0 and 100 pass, 100.01 and -1 do not.
    return v < Currency() || v > Currency::fromWhole(100);
}

}  // namespace koru
