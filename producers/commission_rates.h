#pragma once
// A producer's commission rates and limits per product and working-as role, as the limits
// screen keeps them until the producer is saved: the rows (loaded or entered), the stored rows
// the user removed, and the routines that load, write and take back a row and that save the
// changes.

#include <QString>
#include <QStringList>
#include <QVector>

namespace koru {

namespace forms {
class Grid;
}

struct ProducerRecord;
class ProducerLimitEntry;

struct ProducerCommissionRow {
    QString productCd;
    QString productText;  // the product's name; an entered row: the chosen item's first 60 characters
    QString workingAs;    // "M" master, "S" sub, "A" both; empty when none was chosen
    QString commType;     // "P" percent, "A" amount
    // Stored values in fixed form (point decimal mark, no thousands marks); the screen formats
    // them for display.
    QString commission;
    QString renewalComm;
    QString authLimit;
    QString quota;
    bool stored = false;   // the row is on the server (loaded, or re-entered after its removal)
    bool changed = false;  // written from the entry fields since it was loaded or saved
    bool isBlank() const { return productText.trimmed().isEmpty(); }
};

class ProducerCommissionRates {
public:
    struct Removal {
        QString productCd;
        QString workingAs;
    };

    // Data rows are numbered from 1, as the screen's grid rows; there is always at least one,
    // the empty entry row of a producer without rates.
    QVector<ProducerCommissionRow> rows{ProducerCommissionRow{}};
    QVector<Removal> removed;  // stored rows taken out, in removal order
    int loadedRows = 0;        // rows the last load read

    int rowCount() const { return int(rows.size()); }
    ProducerCommissionRow& row(int n) { return rows[n - 1]; }
    const ProducerCommissionRow& row(int n) const { return rows[n - 1]; }
    // After a save: every row is stored and unchanged, no removal is pending.
    void markSaved();
};

// Fills the rows with the producer's stored rates; nothing happens for a producer without a
// code, and a failed read or a producer without rates leaves the rows as they were. False when
// the read failed.
bool LoadProducerCommissionRates(const ProducerRecord& record, ProducerCommissionRates& rates);

// Writes the entry fields into row n (growing the rows to n) and clears the fields. A stored row
// stays stored; a pending removal of the same product and role is withdrawn. Without a
// commission type: message 292 and nothing changes (false).
bool SetProducerLimitGridRow(ProducerLimitEntry& entry, ProducerCommissionRates& rates, int n);

// Copies row n back into the entry fields; the row stays.
void GetProducerLimitGridRow(ProducerLimitEntry& entry, const ProducerCommissionRates& rates, int n);

// Takes row n out (the only row is blanked instead), listing a stored row for removal.
void DeleteProducerLimitGridRow(ProducerCommissionRates& rates, int n);

// Sends the removals and the changed rows (rows up to the first blank one) on the main
// connection; false at the first command that fails. The caller holds the transaction and
// calls markSaved once it is committed.
bool DeleteProducerCommissionRates(const ProducerRecord& record, const ProducerCommissionRates& rates);
bool SaveProducerCommissionRates(const ProducerRecord& record, const ProducerCommissionRates& rates);

// The display text of an authority limit or quota: "#,###0.00" in the workstation's marks.
QString FormatLimitAmount(const QString& stored);

// Writes the product texts into column 0 of the statistics grids, from row 1 on, adding rows
// as needed.
void FillAgentStatProductRows(const QStringList& productTexts, forms::Grid& grdMTD, forms::Grid& grdYTD);

}  // namespace koru
