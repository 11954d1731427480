/*
 * Emits clicked from the press itself and swallows the matching release, so one press gives one
 * click. Taking no focus leaves the editor focused while the handler runs.
 */
#include "platform/forms/picturebutton.h"

#include <QMouseEvent>

namespace koru::forms {

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) return QPushButton::mousePressEvent(event);
    clickedOnPress_ = true;
    event->accept();
    // Emitted last, after the flag is set, because the handler may run events or destroy the
    // button.
    Q_EMIT clicked(false);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    // The click ran on the press already: the release only ends it.
    if (clickedOnPress_ && event->button() == Qt::LeftButton) {
        clickedOnPress_ = false;
        event->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

}  // namespace koru::forms
