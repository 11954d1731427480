#pragma once
// The rating screen as far as it is built: the window the general information hands the WIP to,
// with the worksheet's spread and the buttons the hand-off sets. Its worksheet load, rating and
// side screens come with the rating screen itself; until then it says so.

#include <QWidget>

class QLabel;
class QPushButton;

namespace koru {

namespace forms {
class Grid;
}

class frmNewRate : public QWidget {
    Q_OBJECT
public:
    explicit frmNewRate(QWidget* parent = nullptr);

    QLabel* lblNotice;
    forms::Grid* sprRating;
    QPushButton* cmdAdd;
    QPushButton* cmdOK;
};

}  // namespace koru
