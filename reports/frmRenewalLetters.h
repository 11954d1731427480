#pragma once
// Renewal Letters: who asks (name and extension as printed on the letters) and the expiry range;
// OK records the request and queues the office's expiring policies in one unit, then shows on
// which printer they went.

#include "ui_frmRenewalLetters.h"

#include <QDialog>

namespace koru {

class frmRenewalLetters : public QDialog, public Ui::frmRenewalLetters {
    Q_OBJECT
public:
    explicit frmRenewalLetters(QWidget* parent = nullptr);

    void ClearInputControls();

    bool mbRecording = false;  // a request is on its way to the server: OK waits for it

protected:
    void reject() override;
};

}  // namespace koru
