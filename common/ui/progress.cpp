#include "common/ui/progress.h"

#include "common/dialogs/frmProgress.h"
#include "platform/forms/loaded.h"

#include <QCoreApplication>

namespace koru {

void ShowProgress() {
    frmProgress* progress = LoadProgressForm();
    // Setting a flag hides and makes the window again: only when it is not set yet.
    if (!progress->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        progress->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    progress->setModal(false);
    progress->show();
    progress->raise();
    QCoreApplication::processEvents();
}

void SetProgressCaption(const QString& text) { LoadProgressForm()->panInfo->setText(text); }

void SetProgressPercent(qint16 percent) { LoadProgressForm()->panProgress->setValue(percent); }

void CloseProgress() {
    if (QWidget* progress = forms::loadedScreen(QStringLiteral("frmProgress"))) forms::Unload(progress);
}

}  // namespace koru
