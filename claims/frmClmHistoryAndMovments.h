#pragma once
// The claims experience of one policy ("Claims Experience"): its header and year choice, its
// claims with a search by claim number or status, its premium and claims by year with totals,
// and for new business the previous insurer's loss record, which OK keeps for the general
// information's save. Opened from the general information, the renewal review and the enquiry;
// it copies the policy in work's key at load and works from that copy. Handlers only run the
// cores (ClmHistr_cr.h); the controls are arrays (TextBoxes_N ...) handled by index.

#include "ui_frmClmHistoryAndMovments.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace koru {

namespace forms {
class Grid;
}

class frmClmHistoryAndMovments : public QDialog, public Ui::frmClmHistoryAndMovments {
    Q_OBJECT
public:
    // Creates and loads the screen (not shown).
    explicit frmClmHistoryAndMovments(QWidget* parent = nullptr);

    // The screen key, copied from the policy in work at load.
    QString mstrOffice, mstrPolicyNo, mstrRenewalCertNo, mstrAppMode;
    qint32 mlCertNo = 0, mlEndorNo = 0;
    // The search criteria: "All Claims", "Claim Number", "Claim Status".
    QStringList mCriteria;

    QMenuBar* menuBar = nullptr;
    QMenu* mnuScreens = nullptr;

    // The elements of the control arrays.
    QLineEdit* TextBoxes(int i) const;
    QComboBox* ComboBoxes(int i) const;
    QLabel* Labels(int i) const;
    QPushButton* SSCommands(int i) const;
    QWidget* Frames(int i) const;
    forms::Grid* Grids(int i) const;
    QAction* Sub_mnuScreens(int i) const;

    // Public methods, each through its hooks.
    void Load_labels();
    void Load_General_Info(const QString& policyNo, qint32 endorNo, const QString& renewalCertNo,
                           const QString& appMode, const QString& office);
    void Load_ComboBox(const QStringList& items, const QString& firstItem, QComboBox* combo);
    void Load_ComboBox(const QString& command, const QString& firstItem, QComboBox* combo);
    void load_clmsummary(const QString& office, const QString& policyNo, qint32 certNo, qint32 year,
                         const QString& claimNo, const QString& status, qint32 messageNo, const QString& attachment);
    void load_prmclm_experience(const QString& office, const QString& policyNo, qint32 certNo, qint32 year);
    void Load_Clmsummery_gen_info(const QString& year);
    bool sLoadPrevLossClaimDtl();
    void load_grd_Header();
    void load_grd_clmsummary(const QVector<QStringList>& rows);
    void load_grd_prmclm_experience(const QVector<QStringList>& rows);
    void Calc_Totals();

    // Events by index.
    void SSCommands_Click(int index);
    void ComboBoxes_Click(int index);

protected:
    // Escape is the screen's Cancel (with its question in new business); the close box unloads
    // without one.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace koru
