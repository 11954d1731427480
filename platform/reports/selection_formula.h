#pragma once
// The record selection of a report: field comparisons joined by AND, such as
// {office} = '001' AND {eff_dt} >= Date(2026,1,1) AND {premium} > 100, applied to the rows the
// caller handed over. Nothing of it ever reaches SQL.

#include "platform/reports/report.h"

#include <QString>
#include <QVector>

namespace koru::reports {

// The rows that meet every comparison (all of them for an empty formula). False with why for a
// field the definition has not, an operator or value it cannot read, or a value not of the
// field's kind.
bool ApplySelectionFormula(const ReportDefinition& definition, const QString& formula, QVector<QStringList>* rows,
                           QString* why);

// A text as a literal of the formula: quoted, its quotes doubled.
QString FormulaText(const QString& text);
// A date as a literal of the formula: Date(yyyy,mm,dd).
QString FormulaDate(const QDate& date);

}  // namespace koru::reports
