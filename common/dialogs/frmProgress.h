#pragma once
// The progress window: a percentage bar (panProgress) and a line of text (panInfo), modeless,
// shown by long operations. Its callers drive it; it only translates and centres itself, and
// steps aside while a box or another modal window is up, so that it never hides what is asked.

#include "ui_frmProgress.h"

#include <QDialog>
#include <QList>
#include <QPointer>

namespace koru {

class frmProgress : public QDialog, public Ui::frmProgress {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent = nullptr);
    // Shown as its caller asks, but only once no modal window is up.
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> modalWindows_;
    bool wanted_ = false;  // shown by its caller
};

// The loaded progress window, loaded first when there is none.
frmProgress* LoadProgressForm();

}  // namespace koru
