#pragma once
// The liability details of a worksheet section or risk ("Liability Details Section"): the
// location's nature of business, business and operations, exposure basis and amount, and the
// construction, maintenance and testing periods in a date grid. OK checks the periods, writes the
// casualty row, and only then marks the row for rating; an enquiry shows the issued row. Opened
// modally by the worksheet's detail dispatch. Handlers only run the cores (liabdetl_cr.h).

#include "common/ui/editgrid.h"
#include "platform/forms/loaded.h"
#include "ui_frmLiabDetail.h"

#include <QDialog>

#include <array>

namespace koru {

// The casualty row in hand (the TPOL3W record): the key copied from the policy in work, then the
// columns as the read gives them; carried columns go back unchanged.
struct LiabDetailRecord {
    QString WipNo, WipIterNo, PolicyNo, RenewalCertNo, EndorNo, LocNo, SectCode, RiskCode;
    qint32 CertNo = 0;
    QString ChangeFlag, TextA, TextB, TextC, BusDesc, ExpBasisCd, TextD, TextE, TextF, NobCd, DescOfOper, NoDate;
    // The carried numbers as exact decimal texts ("0" for none).
    QString NumberA = QStringLiteral("0"), NumberB = QStringLiteral("0"), NumberC = QStringLiteral("0"),
            NumberD = QStringLiteral("0"), NumberE = QStringLiteral("0");
    // Construction, maintenance, testing: inception then expiry.
    std::array<QString, 6> Dates;
};

class frmLiabDetail : public QDialog, public Ui::frmLiabDetail, public forms::UnloadEvents {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmLiabDetail(QWidget* parent = nullptr);

    LiabDetailRecord TPOL3W;
    // False when the row could not be read: OK then writes nothing.
    bool mbReadDone = false;
    EditGridControls mControls;
    EditGridState mGridState;
    EditGridColumns mColDefs;

    // --- Public methods (each runs its hooks and core) -------------------------------------------
    void InitGrid();
    void DisplayGridLabels();
    void InitVars();
    void SetTPOL3WKey();
    void GetTPOL3WData();
    void get_NOB_from_Location();
    void SetupForm();
    void GetExpBasis(QComboBox* list, const QString& code);
    QString GetExpCd();
    bool ValidateDates();
    bool SetupColVals();
    bool InsertTPOL3W();

    // The close button asks as Cancel does.
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    // Esc is Cancel.
    void reject() override;

private:
    void wire();
};

}  // namespace koru
