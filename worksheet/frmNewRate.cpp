#include "worksheet/frmNewRate.h"

#include "common/globals.h"
#include "common/ui/open_screen.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/loaded.h"
#include "worksheet/ratingstate.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace koru {

namespace {

RatingScreen*& installedScreen() {
    static RatingScreen* screen = nullptr;
    return screen;
}

struct ButtonText {
    const char* name;
    const char* caption;
};

// Left to right as they stand under the worksheet; the toolbar mirrors eight of them.
constexpr ButtonText kButtons[] = {
    {"cmdAdd", "&Add Location"},     {"cmdDelete", "&Delete"},
    {"cmdInflation", "Inflation"},   {"cmdCommission", "Commission"},
    {"cmdDisSurch", "Disc/Surc/Warr"}, {"cmdRate", "Rate"},
    {"cmdEndorse", "Endorsements"},  {"cmdReins", "Reinsurance"},
    {"cmdPremSumm", "Prem Summary"}, {"cmdCoinsurance", "Coinsurance"},
    {"cmdOK", "&Next >>"},
};

}  // namespace

RatingScreen* ratingScreen() {
    if (installedScreen()) return installedScreen();
    return dynamic_cast<frmNewRate*>(forms::loadedScreen(QStringLiteral("frmNewRate")));
}

RatingScreen* installRatingScreen(RatingScreen* screen) {
    RatingScreen* before = installedScreen();
    installedScreen() = screen;
    return before;
}

frmNewRate::frmNewRate(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmNewRate"));
    setWindowTitle(QStringLiteral("Rating"));
    strTransTypeDurl_ = gstrSrcSysID;

    auto* layout = new QVBoxLayout(this);
    menuBar_ = new QMenuBar(this);
    QMenu* quote = menuBar_->addMenu(QStringLiteral("&Quote"));
    for (const auto& [name, caption] : {std::pair{"mnuIssueQuote", "&Issue Quote"},
                                        std::pair{"mnuQuoteDetails", "&Quote Details"}}) {
        QAction* item = quote->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        item->setEnabled(false);
        menus_[item->objectName()] = item;
    }
    layout->setMenuBar(menuBar_);

    tlbToolbar_ = new QToolBar(this);
    tlbToolbar_->setObjectName(QStringLiteral("tlbToolbar"));
    layout->addWidget(tlbToolbar_);

    lblNotice = new QLabel(NotAvailableText(QStringLiteral("RatingWorksheet")), this);
    lblNotice->setObjectName(QStringLiteral("lblNotice"));
    layout->addWidget(lblNotice);

    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(QStringLiteral("Underwriting Status:"), this));
    lblUnderwStatus_ = new QLabel(QStringLiteral("PENDING"), this);
    lblUnderwStatus_->setObjectName(QStringLiteral("lblUnderwStatus"));
    status->addWidget(lblUnderwStatus_);
    status->addStretch();
    layout->addLayout(status);

    sprRating_ = new forms::Grid(this);
    sprRating_->setObjectName(QStringLiteral("sprRating"));
    sprRating_->setGridStyle(forms::Grid::Spreadsheet);
    layout->addWidget(sprRating_, 1);

    // The tooltip box floats over the worksheet; the screen state places and fills it.
    picToolTip_ = new QLabel(this);
    picToolTip_->setObjectName(QStringLiteral("picToolTip"));
    picToolTip_->setFrameShape(QFrame::Box);
    picToolTip_->setAutoFillBackground(true);
    picToolTip_->setBackgroundRole(QPalette::ToolTipBase);
    picToolTip_->setForegroundRole(QPalette::ToolTipText);
    picToolTip_->hide();
    picToolTip_->installEventFilter(this);
    // The mouse's right-click reaches the cells' viewport, the menu key the spread itself.
    sprRating_->viewport()->installEventFilter(this);
    sprRating_->installEventFilter(this);

    imgFail_ = QPixmap(9, 9);
    imgFail_.fill(Qt::red);

    auto* buttons = new QHBoxLayout;
    for (const auto& [name, caption] : kButtons) {
        QPushButton* b = addButton(QString::fromLatin1(name), QString::fromLatin1(caption));
        if (b->objectName() == QStringLiteral("cmdOK")) buttons->addStretch();
        buttons->addWidget(b);
    }
    cmdAdd = buttons_.at(QStringLiteral("cmdAdd"));
    cmdOK = buttons_.at(QStringLiteral("cmdOK"));
    for (int i = 1; i <= 8; ++i) {
        QPushButton* mirrored = buttons_.at(QString::fromLatin1(kRatingToolButtons[i]));
        QAction* tool = tlbToolbar_->addAction(mirrored->text().remove(u'&'));
        tool->setObjectName(QStringLiteral("tool%1").arg(i));
        tool->setEnabled(false);
        connect(tool, &QAction::triggered, mirrored, &QPushButton::click);
    }
    layout->addLayout(buttons);
    resize(1000, 560);
    forms::markLoaded(this);
    SetRatingCaption(this);
    ShowPolicyStatusLabel();
}

bool frmNewRate::eventFilter(QObject* watched, QEvent* event) {
    const auto putTipAway = [this] {
        forms::RunEvent({}, [this] {
            picToolTip_->hide();
            gbToolTipShown = false;
            return true;
        });
    };
    if (watched == picToolTip_ && event->type() == QEvent::MouseButtonPress) {
        putTipAway();
        return true;
    }
    // Escape puts away a tip the menu key brought up, as a click does.
    if (watched == sprRating_ && event->type() == QEvent::KeyPress && picToolTip_->isVisible() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        putTipAway();
        return true;
    }
    if (event->type() != QEvent::ContextMenu || (watched != sprRating_ && watched != sprRating_->viewport()))
        return QWidget::eventFilter(watched, event);
    auto* menu = static_cast<QContextMenuEvent*>(event);
    // Measured from the spread's inner corner, where its heading line and column begin.
    const int frame = sprRating_->frameWidth();
    QPoint at = watched == sprRating_ ? menu->pos() - QPoint(frame, frame)
                                      : menu->pos() + sprRating_->viewport()->pos() - QPoint(frame, frame);
    if (menu->reason() == QContextMenuEvent::Keyboard) {
        const QRect cell = sprRating_->CellRect(sprRating_->ActiveRow(), sprRating_->ActiveCol());
        if (cell.isEmpty()) return true;
        at = cell.center() - QPoint(frame, frame);
    }
    forms::RunEvent({}, [this, at] {
        // While amounts are shown in another currency the cells explain nothing.
        if (gbConvertDispCur) return true;
        GridPlaceToolTip(sprRating_, picToolTip_, float(at.x() * 15), float(at.y() * 15));
        // The screen's pop-up menu, once it has one, ends the right-click; a tooltip that did not
        // come must not hold back the next one.
        if (!picToolTip_->isVisible()) gbToolTipShown = false;
        return true;
    });
    return true;
}

QPushButton* frmNewRate::addButton(const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    // Nothing to act on or go on from while the worksheet is not there.
    b->setEnabled(false);
    buttons_[name] = b;
    return b;
}

QPushButton* frmNewRate::ratingButton(const QString& name) {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

QAction* frmNewRate::ratingTool(int index) {
    if (index < 1 || index > 8) return nullptr;
    return tlbToolbar_->findChild<QAction*>(QStringLiteral("tool%1").arg(index));
}

QAction* frmNewRate::ratingMenu(const QString& name) {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

}  // namespace koru
