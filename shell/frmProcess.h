#pragma once
// Process Status: the user's requests of the client-server queue, to refresh, delete, and carry
// on with the work a finished or failed request belongs to.

#include "platform/forms/loaded.h"
#include "ui_frmProcess.h"

#include <QDialog>

namespace koru {

class frmProcess : public QDialog, public Ui::frmProcess, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmProcess(QWidget* parent = nullptr);

    // The public methods of the screen.
    void BuildGrid(const QString& commandText);
    void ClearGrid();
    void ProcessLabel();

    qint16 miBindSuccess = 0;  // 1 while the user may see successful binds

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void reject() override;
};

}  // namespace koru
