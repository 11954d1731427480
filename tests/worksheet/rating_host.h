#pragma once
// The controls of the rating screen that the worksheet display touches, on a plain widget: the
// spread, the three pictures of column 1 and the show-deleted check box.

#include "platform/forms/grid.h"
#include "worksheet/griddisplay.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

namespace koru::test {

class RatingHost : public QWidget {
public:
    RatingHost() {
        auto* layout = new QVBoxLayout(this);
        sprRating = new forms::Grid(this);
        sprRating->setGridStyle(forms::Grid::Spreadsheet);  // as the rating screen's spread is made
        chkShowDeleted = new QCheckBox(QStringLiteral("Show deleted"), this);
        picPlus = picture(Qt::darkBlue);
        PicDeleted = picture(Qt::darkRed);
        imgFail = picture(Qt::red);
        layout->addWidget(sprRating);
        layout->addWidget(chkShowDeleted);
        QObject::connect(chkShowDeleted, &QCheckBox::clicked, this,
                         [this] { GridShowDeleted(chkShowDeleted->isChecked()); });
        GridSetPictures({picPlus->pixmap(), PicDeleted->pixmap(), imgFail->pixmap()});
        resize(1000, 400);
    }

    forms::Grid* sprRating;
    QCheckBox* chkShowDeleted;
    QLabel* picPlus;
    QLabel* PicDeleted;
    QLabel* imgFail;

private:
    QLabel* picture(Qt::GlobalColor colour) {
        QPixmap p(9, 9);
        p.fill(colour);
        auto* label = new QLabel(this);
        label->setPixmap(p);
        label->hide();
        return label;
    }
};

}  // namespace koru::test
