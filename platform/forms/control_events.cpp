/*
 * Raises handlers for widget events through small event filters made as children of the control,
 * so they are deleted with it. EventBridge lets the control handle the event first and then runs
 * the handler; ControlKeyDown runs its handler before the control and can hold the key back.
 * onGridClicks uses the grid's signals and puts off a double-click with AfterButtonUp while the
 * mouse button is down. QuietFocus raises a counter that the bridges read, which mutes their focus
 * events.
 */
#include "platform/forms/control_events.h"

#include "platform/forms/grid.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <utility>

namespace koru::forms {

namespace {

// A count rather than a flag, so that nested QuietFocus scopes stay quiet until the last one ends.
int quietFocusDepth = 0;

class EventBridge : public QObject {
public:
    EventBridge(QWidget* control, QEvent::Type type, ControlEvent handler)
        : QObject(control), type_(type), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // While the control handles its event, a nested event of the same type passes through
        // without a second handler call.
        if (event->type() != type_ || running_) return false;
        if (type_ == QEvent::FocusIn || type_ == QEvent::FocusOut) {
            // A list dropping down or a menu opening takes the keyboard for a moment; the control
            // stays the active one, as it did for the old controls.
            if (QuietFocus::active() || static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason ||
                QApplication::activePopupWidget())
                return false;
        }
        if (type_ == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        // The control handles the event first (a date box shows its mask when it takes the focus),
        // then the screen's handler runs, as the old controls raised their events.
        running_ = true;
        watched->event(event);
        running_ = false;
        handler_();
        // The control has already had the event, so true stops Qt from delivering it again;
        // filters installed earlier on the control do not see it either.
        return true;
    }

private:
    QEvent::Type type_;
    ControlEvent handler_;
    bool running_ = false;
};

class ControlKeyDown : public QObject {
public:
    ControlKeyDown(QWidget* control, KeyDownHandler handler) : QObject(control), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::KeyPress && TakeKeyDown(static_cast<QKeyEvent*>(event), handler_);
    }

private:
    KeyDownHandler handler_;
};

// Runs the action once, after the control's next mouse button release has been handled.
class AfterButtonUp : public QObject {
public:
    AfterButtonUp(QWidget* control, std::function<void()> action) : QObject(control), action_(std::move(action)) {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && !fired_) {
            fired_ = true;
            // The zero timer fires after the release has been handled. With this object as its
            // context, the action is dropped if the control is deleted first.
            QTimer::singleShot(0, this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> action_;
    bool fired_ = false;
};

}  // namespace

QuietFocus::QuietFocus() { ++quietFocusDepth; }
QuietFocus::~QuietFocus() { --quietFocusDepth; }
bool QuietFocus::active() { return quietFocusDepth > 0; }

void onGotFocus(QWidget* control, ControlEvent handler) {
    if (control && handler) new EventBridge(control, QEvent::FocusIn, std::move(handler));
}

void onLostFocus(QWidget* control, ControlEvent handler) {
    if (control && handler) new EventBridge(control, QEvent::FocusOut, std::move(handler));
}

void onClick(QWidget* control, ControlEvent handler) {
    if (control && handler) new EventBridge(control, QEvent::MouseButtonRelease, std::move(handler));
}

void onControlKeyDown(QWidget* control, KeyDownHandler handler) {
    if (control && handler) new ControlKeyDown(control, std::move(handler));
}

void onGridClicks(Grid* grid, ControlEvent click, ControlEvent dblClick) {
    // Shared by both connections and the waiting helper. It is true from a double-click with the
    // button down until just before its handler runs, and Clicks in between are dropped.
    auto pending = std::make_shared<bool>(false);
    QObject::connect(grid, &Grid::Click, grid, [pending, click](int, int) {
        if (!*pending) click();
    });
    QObject::connect(grid, &Grid::DblClick, grid, [grid, pending, dblClick](int, int) {
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            dblClick();
            return;
        }
        *pending = true;
        new AfterButtonUp(grid->viewport(), [pending, dblClick] {
            *pending = false;
            dblClick();
        });
    });
}

}  // namespace koru::forms
