#pragma once
// Producer Remarks: the remarks of the producer in hand on the producer detail screen, browsed
// and edited through the remarks editor. Nothing is written here: OK keeps the list on the
// loaded screen and the producer's insert or update stores it in its own transaction.

#include "platform/forms/loaded.h"

#include "ui_frmProducerRemarks.h"

#include <QDialog>

namespace koru {

class frmProducerRemarks : public QDialog, public Ui::frmProducerRemarks, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmProducerRemarks(QWidget* parent = nullptr);

    void cmdOK_Click();
    // False when the user kept the screen.
    bool cmdCancel_Click();
    void grdRemarks_Click();
    void grdRemarks_DblClick();

    void QueryUnload(bool& cancel, int unloadMode) override;
    void Unload(bool& cancel) override;

protected:
    void reject() override { cmdCancel_Click(); }
};

}  // namespace koru
