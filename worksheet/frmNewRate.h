#pragma once
// The rating screen as far as it is built: the window the general information hands the WIP to,
// with the worksheet's spread, its command buttons mirrored on a toolbar, the quote menu, the
// underwriting status and the cell tooltip. The commands behind the buttons come with the rating
// screen itself; until then it says so. A right-click on a worksheet cell (or the menu key on
// the active one) explains the cell in the tooltip box, which a click puts away.

#include "worksheet/ratingscreen.h"

#include <QWidget>

#include <map>

class QEvent;
class QLabel;
class QMenuBar;
class QPushButton;
class QToolBar;

namespace koru {

namespace forms {
class Grid;
}

class frmNewRate : public QWidget, public RatingScreen {
    Q_OBJECT
public:
    explicit frmNewRate(QWidget* parent = nullptr);

    QWidget* ratingForm() override { return this; }
    QPushButton* ratingButton(const QString& name) override;
    QAction* ratingTool(int index) override;
    QAction* ratingMenu(const QString& name) override;
    QLabel* lblUnderwStatus() override { return lblUnderwStatus_; }
    QLabel* picToolTip() override { return picToolTip_; }
    forms::Grid* sprRating() override { return sprRating_; }
    QPixmap imgFail() const override { return imgFail_; }
    QString strTransTypeDurl() const override { return strTransTypeDurl_; }

    QLabel* lblNotice;
    QPushButton* cmdAdd;
    QPushButton* cmdOK;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addButton(const QString& name, const QString& caption);

    forms::Grid* sprRating_;
    QLabel* lblUnderwStatus_;
    QLabel* picToolTip_;
    QPixmap imgFail_;
    QString strTransTypeDurl_;
    QMenuBar* menuBar_;
    QToolBar* tlbToolbar_;
    std::map<QString, QPushButton*> buttons_;
    std::map<QString, QAction*> menus_;
};

}  // namespace koru
