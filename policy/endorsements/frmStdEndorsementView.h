#pragma once
// The standard endorsements chosen for the policy in work, read only: the rating worksheet laid
// out as a tree with each element's clauses and their numbers; a double-click folds an element's
// clauses away and back.

#include "platform/forms/loaded.h"
#include "ui_frmStdEndorsementView.h"

#include <QDialog>

namespace koru {

class frmStdEndorsementView : public QDialog, public Ui::frmStdEndorsementView, public forms::UnloadEvents {
    Q_OBJECT
public:
    explicit frmStdEndorsementView(QWidget* parent = nullptr);

    void QueryUnload(bool& cancel, int unloadMode) override;

protected:
    void reject() override;
};

}  // namespace koru
