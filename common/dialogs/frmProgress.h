#pragma once
// The progress window: a percentage bar (panProgress) and a line of text (panInfo), modeless,
// shown by long operations. Its callers drive it; it only translates and centres itself.

#include <QDialog>

class QLabel;
class QProgressBar;

namespace Ui {
class frmProgress;
}

namespace koru {

class frmProgress : public QDialog {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent = nullptr);
    ~frmProgress() override;

    QProgressBar* panProgress = nullptr;
    QLabel* panInfo = nullptr;

private:
    Ui::frmProgress* ui_;
};

// The loaded progress window, loaded first when there is none.
frmProgress* LoadProgressForm();

}  // namespace koru
