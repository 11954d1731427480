/*
 * Gives the vessel screens their name list, their SQL literals and their entry checks. Nothing
 * here writes to the server; only the name list reads from it.
 */
#include "sections/marine/vessel_entries.h"

#include "common/db/spcall.h"
#include "common/db/svcquery.h"
#include "common/globals.h"
#include "common/text/dates.h"
#include "common/text/messages.h"
#include "platform/forms/msgbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace koru::VesselEntries {

namespace {
constexpr int kFirstYear = 1800;
constexpr int kLastYear = 2100;
}  // namespace

void FillVesselNames(QComboBox* combo) {
    // Clearing, adding and selecting would each raise the combo's signals; they stay blocked until
    // the function returns.
    const QSignalBlocker quiet(combo);
    combo->clear();
    QVector<QStringList> rows;
    if (ReadCommandRows(QStringLiteral("exec cl_chl_selectname_tvessel"), &rows))
        for (const QStringList& r : rows) combo->addItem(r.value(0).trimmed());
    // Qt makes the first item added to an empty combo current, so the choice has to be taken back.
    combo->setCurrentIndex(-1);
}

QString Literal(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral("''") : SQL_FormatValue(t, 1);
}

QString DateLiteral(const QLineEdit* date) { return IsDateBlank(date->text()) ? QStringLiteral("''") : Literal(date->text()); }

bool EntriesHold(QLineEdit* year, QLineEdit* date) {
    const QString y = year->text().trimmed();
    bool number = false;
    const int value = y.toInt(&number);
    // Both ends are allowed: 1800 and 2100 pass, 1799 and "19x5" do not.
    if (!y.isEmpty() && (!number || value < kFirstYear || value > kLastYear)) {
        forms::MsgBox(GetMessageText(kMsgYearBuilt), forms::vbExclamation, gstrAppTitle);
        year->setFocus();
        return false;
    }
    if (!IsDateBlank(date->text()) && !ValidateDateText(date->text())) {
        date->setFocus();
        return false;
    }
    return true;
}

}  // namespace koru::VesselEntries
