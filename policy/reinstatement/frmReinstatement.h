#pragma once
// Reinstatement - Policy Selection: the user's cancelled policies found by policy number (with a
// certificate), client or producer, one highlighted and handed to the reinstatement option.

#include "platform/forms/loaded.h"
#include "policy/reinstatement/reinstatement_search.h"

#include "ui_frmReinstatement.h"

#include <QDialog>

namespace koru {

class frmReinstatement : public QDialog,
                         public Ui::frmReinstatement,
                         public ReinstatementScreen,
                         public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmReinstatement(QWidget* parent = nullptr);

    void ChangeCaptionByPolWIPFlag();
    void DisplayGridLabels();

    QString policyNoText() override;
    QString certificateNoText() override;
    QString userIdText() override;
    QString cellText(int row, int col) override;
    void setCellText(int row, int col, const QString& text) override;
    int rowCount() override;
    void setRowCount(int rows) override;
    void setFixedRows(int rows) override;
    int gridHeight() override;
    void setGridHeight(int twips) override;
    int rowHeight(int row) override;
    void setColumnRightAligned(int col) override;
    void setScrollBars(ScrollBars bars) override;
    void setListButtonsEnabled(bool enabled) override;

    void reject() override;
};

}  // namespace koru
