#pragma once
// The 3-D picture button: its click runs as the mouse button goes down, not when it is let go,
// so that the edit it accepts or abandons ends before the editor loses the focus to it.

#include <QPushButton>

namespace koru::forms {

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool clickedOnPress_ = false;
};

}  // namespace koru::forms
