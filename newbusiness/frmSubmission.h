#pragma once
// "Orvane Submission Select": the underwriter names a submission by its number; it is fetched
// through the submission gateway and handed back to the submission import. Selection by criteria
// is laid out but not offered.

#include "common/globals.h"

#include "ui_frmSubmission.h"

#include <QDialog>

#include <memory>

namespace koru {

class clsLabelSource;
class clsMessageSource;

class frmSubmission : public QDialog, public Ui::frmSubmission {
    Q_OBJECT
public:
    explicit frmSubmission(QWidget* parent = nullptr);

    // Shows the screen modally: the submission fetched without error and not already issued, or
    // none when the user cancelled or the screen could not be set up. The country is not used.
    std::shared_ptr<clsOrvaneSubmission> Display(const clsMessageSource& objOrvaneMessage,
                                                 const clsLabelSource& objOrvaneLabel,
                                                 gateways::SubmissionGateway* objOrvaneConnect,
                                                 const QString& szCountryCode);

    // Kept by the cores between events.
    const clsMessageSource* mobjMessage = nullptr;
    const clsLabelSource* mobjLabel = nullptr;
    gateways::SubmissionGateway* mobjConnection = nullptr;
    std::shared_ptr<clsOrvaneSubmission> mobjSubmission;
    bool mbCancel = false;

protected:
    // Esc and the close box are Cancel.
    void reject() override;
};

}  // namespace koru
