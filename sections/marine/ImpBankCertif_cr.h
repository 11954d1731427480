#pragma once
// The cores of the bank certificate import (frmImpBankCertif): a bank's certificate file read and
// checked into the certificate grid, the marked certificates recorded under an import process and
// handed to the request queue, the recorded processes listed and reloaded, the grid printed.
// Every text is the screen's own Spanish; none comes from the label file.

#include <QString>
#include <QStringList>

#include <optional>

namespace koru {

class frmImpBankCertif;

namespace forms {
class Grid;
}

namespace ImpBankCertif_cr {

// The certificate grid's columns.
enum CertColumn {
    kColRecord = 0, kColPolicy, kColCertificate, kColWip, kColStatus, kColRut, kColName, kColCurrency,
    kColInsured, kColPremium, kColStreet, kColComuna, kColCity, kColDate, kColRealWip, kColImportable,
    kCertColumns
};

// A check that failed; such a certificate cannot be marked.
inline const QString kDataError = QStringLiteral("Error de Datos:");
// Where the import run left a certificate.
inline const QString kPreparing = QStringLiteral("Preparando registro para importar");
inline const QString kPrepareFailed = QStringLiteral("Error al preparar registro para importar");
inline const QString kWipNotRecorded = QStringLiteral("Error: al actualizar No. de WIP");
inline const QString kInProcess = QStringLiteral("En proceso de importación");
inline const QString kWipNotCreated = QStringLiteral("Error: en la creación de WIP");
// The master policy gave no key for a certificate under it (not issued).
inline const QString kNoMasterKey = QStringLiteral("Error: Póliza maestra sin datos de emisión");
inline const QString kNotImportable = QStringLiteral("NOT");

// A row is marked when its cells are red.
inline constexpr qint32 kMarkColour = 255;

bool frmImpBankCertif_Form_Load_Core(frmImpBankCertif& s);
bool frmImpBankCertif_txtFileName_Change_Core(frmImpBankCertif& s);
bool frmImpBankCertif_cmdSelectFile_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_cboOriginType_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_cboMPNumbers_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_MSFlexGrid1_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_MSFlexGrid2_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_MSFlexGrid2_DblClick_Core(frmImpBankCertif& s);
bool frmImpBankCertif_MSFlexGrid2_KeyPress_Core(frmImpBankCertif& s, qint16& keyAscii);
bool frmImpBankCertif_cmdRead_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_cmdSelectAll_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_cmdUnselectAll_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_cmdImport_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_cmdPrint_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_cmdLog_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_cmdLoad_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_cmdRefresh_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_cmdBack_Click_Core(frmImpBankCertif& s);
bool frmImpBankCertif_cmdCancel_Click_Core(frmImpBankCertif& s);

// The named screen state ("PrepareToRead", "Read_Lock", "Read", "Import_Lock", "Import",
// "Log_Lock", "Log", "Back", "Load_Lock", "Load"); nothing while the suppress flag is set.
void SetScreenState(frmImpBankCertif& s, const QString& state);
// The current row of a grid's data marked (true), unmarked (false) or toggled (none).
void MarkGridRow(forms::Grid* grid, std::optional<bool> mark = std::nullopt);
bool RowMarked(const forms::Grid* grid, int row);
// The check's status of the certificate in the row (empty when it passes).
QString CheckCertificate(const frmImpBankCertif& s, int row);
// The report of the certificate grid, line by line.
QStringList ReportLines(const frmImpBankCertif& s);

}  // namespace ImpBankCertif_cr
}  // namespace koru
