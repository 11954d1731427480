#pragma once
// Producer Agreement / License: the licence of the producer open on the producer detail screen
// (number, issuing company, register, effective and expiry dates), taken into the producer's
// record copy by OK and stored with the producer's next save.

#include "platform/forms/loaded.h"

#include "ui_frmProducerAgreeLicenseDetailA.h"

#include <QDialog>

namespace koru {

class frmProducerAgreeLicenseDetailA : public QDialog,
                                       public Ui::frmProducerAgreeLicenseDetailA,
                                       public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmProducerAgreeLicenseDetailA(QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();
    // A date left incomplete (2136, cleared) or impossible (46) takes the focus back.
    void txtDate_LostFocus(forms::DateEdit* box);
    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void changeEvent(QEvent* event) override;
    void reject() override { cmdCancel->click(); }

private:
    void Form_Load();
};

}  // namespace koru
