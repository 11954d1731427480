#pragma once
// The catastrophe details of the location in hand ("KORU - CATASTROPHE INFORMATION"): its CRESTA
// zone picked from a list and its sub-zone typed in, with flood, windstorm and earthquake
// susceptibility lists that stay hidden. It writes nothing itself: OK leaves the choice in the held
// values (gstrCrestaCd, gstrCrestaSubZoneCd) for the location's save. Its handlers only run each
// event's core (catastro_cr); its hooks do nothing.

#include "ui_frmCatastropheDetail.h"

#include <QDialog>

namespace koru {

class frmCatastropheDetail : public QDialog, public Ui::frmCatastropheDetail {
    Q_OBJECT
public:
    // Creates and loads the screen; not shown. The opener sets its tag ("Property") before showing it.
    explicit frmCatastropheDetail(QWidget* parent = nullptr);

    // Public method: focuses the control and limits what can be typed into it.
    void TextLimit(int length, QWidget* control);
    // The screen's fill from the held values, run when it is shown.
    void Form_Activate();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape is Cancel, which unloads the screen, where a dialog's own Escape would only hide it.
    void reject() override { cmdCancel->click(); }
};

}  // namespace koru
