#pragma once
// The claims-made dates of the policy in work or of one of its liability risks: the level a screen
// works at (from the screens that are loaded), the reads of both levels in work and as issued, the
// dates held for the policy until their write, and the writes.

#include <QString>
#include <QStringList>
#include <QVector>

namespace koru {

// The liability risk whose dates are read and written: its location and object numbers (the
// casualty row's key) and its product codes (for the row's making).
struct ClaimsMadeRisk {
    qint32 LocNo = 0;
    qint32 SectNo = 0, RiskNo = 0, CovNo = 0;  // object numbers
    qint32 SectCd = 0, RiskCd = 0, CovCd = 0;  // product element codes
};

// A date text of the workstation as a literal the server reads whatever the workstation's date
// form: the day with its four-digit year; NULL for a blank box or a text that is no date.
QString ServerDateLiteral(const QString& dateText);

// "PL" or "RL": the first of the policy-level screen (the policy details, or the screen asking) and
// the liability details among the loaded screens, in load order; current when neither is loaded.
QString ClaimsMadeLevel(const QString& current, const QString& policyScreen = QStringLiteral("frmPolicyDetail"));

// The text of the general information's date box of that name (txtInceptDt, txtExpDt): the full
// screen's, or the quick quote's; empty when none is loaded.
QString PolicyDateText(const char* box);

// The dates' rows of a level: retroactive coverage, extended reporting, prior acts, pending and
// prior litigation, warranty (and at policy level in work, pollution). False when the read failed.
bool ReadPolicyClaimsMade(QVector<QStringList>* rows);
bool ReadRiskClaimsMade(const ClaimsMadeRisk& risk, QVector<QStringList>* rows);
bool ReadIssuedPolicyClaimsMade(QVector<QStringList>* rows);
bool ReadIssuedRiskClaimsMade(const ClaimsMadeRisk& risk, QVector<QStringList>* rows);

// Writes the held policy dates (gPolClmadeDates) and clears them once the server took them. False,
// the dates kept, when it refused them (its message shown).
bool WritePolicyClaimsMade();
// Writes the risk's five date texts (prior acts, pending litigation, warranty, extended reporting,
// retroactive coverage; a blank one is none) into its casualty row, making the row first when it
// has none, in one transaction. False when a step was refused; nothing is then written.
bool WriteRiskClaimsMade(const ClaimsMadeRisk& risk, const QStringList& dates);

}  // namespace koru
