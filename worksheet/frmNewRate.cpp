/*
 * Builds the rating screen and passes what the user does on it to the handlers in NewRate_cr. The
 * constructor makes the toolbar from kRatingTools, ties controls and grid signals to their
 * handlers and leaves the push buttons disabled; Form_Load then opens the screen for the
 * transaction. The event filter makes a tool follow the enabled state of its button, and sees keys
 * before the grid and cmbIndemnityPrd do. Other code reaches the screen through ratingScreen(),
 * which prefers an installed screen to the loaded window.
 */
#include "worksheet/frmNewRate.h"

#include "common/globals.h"
#include "platform/forms/bind.h"
#include "platform/forms/event.h"
#include "platform/forms/grid.h"
#include "platform/forms/keypress.h"
#include "platform/forms/loaded.h"
#include "worksheet/NewRateNext_cr.h"
#include "worksheet/NewRateRate_cr.h"
#include "worksheet/NewRateSide_cr.h"
#include "worksheet/NewRate_cr.h"
#include "worksheet/ratingstate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

namespace koru {

namespace {

// The one pointer ratingScreen and installRatingScreen share, null until a screen is installed. It
// owns nothing, so an installed screen must be taken out before it is destroyed.
RatingScreen*& installedScreen() {
    static RatingScreen* screen = nullptr;
    return screen;
}

QPixmap marker(const QColor& colour, const QString& sign) {
    QPixmap p(11, 11);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(colour);
    // Qt draws an outline one pixel wider and higher than the size given, so 10 by 10 reaches the
    // last pixel of the 11 by 11 pixmap; 11 would push two sides out of it.
    painter.drawRect(0, 0, 10, 10);
    painter.drawText(QRect(0, 0, 11, 11), Qt::AlignCenter, sign);
    return p;
}

}  // namespace

// An installed screen wins over the loaded window. With none installed the answer is null when
// frmNewRate is not loaded, so callers must test it.
RatingScreen* ratingScreen() {
    if (installedScreen()) return installedScreen();
    return dynamic_cast<frmNewRate*>(forms::loadedScreen(QStringLiteral("frmNewRate")));
}

// Answers the screen installed before, so that a caller can put it back afterwards; passing null
// makes ratingScreen look for the loaded window again.
RatingScreen* installRatingScreen(RatingScreen* screen) {
    RatingScreen* before = installedScreen();
    installedScreen() = screen;
    return before;
}

frmNewRate::frmNewRate(QWidget* parent) : QWidget(parent, Qt::Window) {
    setupUi(this);
    layout()->setMenuBar(menuBar);
    strTransTypeDurl_ = gstrSrcSysID;
    // The Ui::frmNewRate:: prefix is needed because the accessor sprRating() hides the form's
    // member of that name; picToolTip and imgFail are reached the same way for the same reason.
    Ui::frmNewRate::sprRating->setGridStyle(forms::Grid::Spreadsheet);
    // The amount filter holds in an open cell too.
    Ui::frmNewRate::sprRating->setKeyPressWhileEditing(true);

    tlbToolbar = new QToolBar(this);
    tlbToolbar->setObjectName(QStringLiteral("tlbToolbar"));
    layoutToolbar->addWidget(tlbToolbar);
    for (const RatingToolDef& def : kRatingTools) {
        const QString button = QString::fromLatin1(def.button);
        QString text = QString::fromLatin1(def.tip);
        // Of the tools with an empty tip, number 15 takes the caption of cmdAdd without its
        // ampersand, and number 7 has no button and stays without text.
        if (text.isEmpty() && !button.isEmpty()) text = findChild<QPushButton*>(button)->text().remove(u'&');
        QAction* t = tlbToolbar->addAction(text);
        t->setObjectName(QStringLiteral("tool%1").arg(def.number));
        t->setEnabled(false);
        // The separator slot carries nothing.
        if (def.number == 7) t->setVisible(false);
        // The handler gets the tool number, not the enable index: Inflation sends 0, though its
        // enable index is 1.
        const int number = def.number;
        connect(t, &QAction::triggered, this,
                [this, number] { forms::RunEvent({}, [this, number] { return NewRate_cr::tlbToolbar_Click(*this, number); }); });
        // A tool is usable exactly when its button is.
        if (auto* b = button.isEmpty() ? nullptr : findChild<QPushButton*>(button)) b->installEventFilter(this);
        tools_[size_t(def.number)] = t;
    }
    timRating = new QTimer(this);
    timRating->setObjectName(QStringLiteral("timRating"));
    timRating->setInterval(500);
    connect(timRating, &QTimer::timeout, this, [this] { NewRate_cr::timRating_Timer(*this); });

    QLabel* tip = Ui::frmNewRate::picToolTip;
    tip->setBackgroundRole(QPalette::ToolTipBase);
    tip->setForegroundRole(QPalette::ToolTipText);
    tip->installEventFilter(this);
    Ui::frmNewRate::sprRating->installEventFilter(this);
    // The expand marks stay in view while the amounts scroll sideways.
    Ui::frmNewRate::sprRating->setColsFrozen(1);

    imgFail_ = QPixmap(9, 9);
    imgFail_.fill(Qt::red);
    picPlus_ = marker(Qt::darkBlue, QStringLiteral("+"));
    picDeleted_ = marker(Qt::darkRed, QStringLiteral("x"));
    Ui::frmNewRate::imgFail->setPixmap(imgFail_);
    picPlus->setPixmap(picPlus_);
    PicDeleted->setPixmap(picDeleted_);

    // Nothing to act on or go on from until the load says so.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setEnabled(false);
    // The loop above reaches push buttons only; menu actions have to be disabled by name.
    mnuIssueQuote->setEnabled(false);
    mnuQuoteDetails->setEnabled(false);

    using namespace NewRate_cr;
    forms::bind(cmdSave, &QPushButton::clicked, [this] { return cmdSave_Click(*this); });
    forms::bind(cmdOK, &QPushButton::clicked, [this] { return NewRate_cr::cmdOK_Click(*this); });
    bindSideCommands();
    forms::bind(cmdReins, &QPushButton::clicked, [this] { return cmdReins_Click(*this); });
    forms::bind(cmdDelete, &QPushButton::clicked, [this] { return cmdDelete_Click(*this); });
    forms::bind(mnuDelete, &QAction::triggered, [this] { return mnuDelete_Click(*this); });
    forms::bind(cmdAdd, &QPushButton::clicked, [this] {
        cmdAdd_Click(*this);
        return true;
    });
    forms::bind(cmdCopyLoc, &QPushButton::clicked, [this] {
        cmdCopyLoc_Click(*this);
        return true;
    });
    forms::bind(mnuCopy, &QAction::triggered, [this] {
        mnuCopy_Click(*this);
        return true;
    });
    // clicked comes from the user's click and not from setChecked, so code may set the box without
    // running the handler.
    connect(chkShowDeleted, &QCheckBox::clicked, this, [this](bool show) {
        forms::RunEvent({}, [this, show] { return chkShowDeleted_Click(*this, show); });
    });
    cmbIndemnityPrd->installEventFilter(this);
    forms::bind(cmdDump, &QPushButton::clicked, [this] { return cmdDump_Click(*this); });
    forms::Grid* spread = Ui::frmNewRate::sprRating;
    connect(spread, &forms::Grid::Click, this,
            [this](int col, int row) { forms::RunEvent({}, [=, this] { return sprRating_Click(*this, col, row); }); });
    connect(spread, &forms::Grid::DblClick, this,
            [this](int col, int row) { forms::RunEvent({}, [=, this] { return sprRating_DblClick(*this, col, row); }); });
    connect(spread, &forms::Grid::Change, this,
            [this](int col, int row) { forms::RunEvent({}, [=, this] { return sprRating_Change(*this, col, row); }); });
    connect(spread, &forms::Grid::KeyPress, this, [this](qint16& key) { sprRating_KeyPress(*this, key); });
    connect(spread, &forms::Grid::LeaveCell, this, [this](int, int, int newCol, int newRow, bool&) {
        sprRating_LeaveCell(*this, newCol, newRow);
    });
    connect(spread, &forms::Grid::RightClick, this, [this](int, int col, int row, int x, int y) {
        forms::RunEvent({}, [=, this] { return sprRating_RightClick(*this, col, row, x, y); });
    });

    resize(1040, 640);
    forms::markLoaded(this);
    SetRatingCaption(this);
    ShowPolicyStatusLabel();
}

void frmNewRate::bindSideCommands() {
    using namespace NewRate_cr;
    const auto on = [this](QPushButton* b, bool (*core)(frmNewRate&)) {
        forms::bind(b, &QPushButton::clicked, [this, core] { return core(*this); });
    };
    const auto item = [this](QAction* a, bool (*core)(frmNewRate&)) {
        forms::bind(a, &QAction::triggered, [this, core] { return core(*this); });
    };
    on(cmdRate, cmdRate_Click);
    on(cmdCancel, cmdCancel_Click);
    on(cmdAddlInsu, cmdAddlInsu_Click);
    on(cmdCoinsurance, cmdCoinsurance_Click);
    on(cmdCommission, cmdCommission_Click);
    on(cmdDisSurch, cmdDisSurch_Click);
    on(cmdEndorse, cmdEndorse_Click);
    on(cmdInflation, cmdInflation_Click);
    on(cmdPremSumm, cmdPremSumm_Click);
    item(mnuDeductibleDetails, mnuDeductibleDetails_Click);
    item(mnuLiabilityDetails, mnuLiabilityDetails_Click);
    item(mnuLiabilityLayers, mnuLiabilityLayers_Click);
    item(mnuLiabilityRatingDetails, mnuLiabilityRatingDetails_Click);
    item(mnuFurtherDetails, mnuFurtherDetails_Click);
    item(mnuIssueQuote, mnuIssueQuote_Click);
    item(mnuQuoteDetails, mnuQuoteDetails_Click);
    item(mnuSearch, mnuSearch_Click);
    item(mnuSelCur, mnuSelCur_Click);
    // F4 reaches the screen whichever of its controls has the focus.
    auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    f4->setContext(Qt::WindowShortcut);
    forms::bind(f4, &QShortcut::activated, [this] { return NewRate_cr::Form_KeyDown_Core(*this, 115); });
}

void frmNewRate::Form_Load() {
    forms::RunEvent({}, [this] { return NewRate_cr::Form_Load_Core(*this); });
}

void frmNewRate::UpdateButtons(const GridRow& row) { NewRate_cr::UpdateButtons(*this, row); }
void frmNewRate::sAddLiabLimit(int col, int row) { NewRate_cr::sAddLiabLimit(*this, col, row); }

// Answering true keeps the event from the watched control, while the base class call lets it
// through. Enabled changes are dealt with first and always go on, because the button must still
// repaint itself.
bool frmNewRate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (auto* b = qobject_cast<QPushButton*>(watched)) {
            for (const RatingToolDef& def : kRatingTools)
                if (b->objectName() == QLatin1String(def.button)) tools_[size_t(def.number)]->setEnabled(b->isEnabled());
        }
        return QWidget::eventFilter(watched, event);
    }
    QLabel* tip = Ui::frmNewRate::picToolTip;
    forms::Grid* spread = Ui::frmNewRate::sprRating;
    // Hiding the box and clearing gbToolTipShown belong together: the flag must not say shown once
    // the box is gone.
    const auto putTipAway = [tip] {
        forms::RunEvent({}, [tip] {
            tip->hide();
            gbToolTipShown = false;
            return true;
        });
    };
    if (watched == Ui::frmNewRate::cmbIndemnityPrd && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        qint16 ascii = forms::KeyAsciiOf(key);
        if (ascii == 0) return QWidget::eventFilter(watched, event);
        NewRate_cr::cmbIndemnityPrd_KeyPress(ascii, Ui::frmNewRate::cmbIndemnityPrd->currentText());
        // The code was not 0 before the call, so a 0 here means that the handler refused the
        // character; answering true then keeps it out of the box.
        return ascii == 0;
    }
    if (watched == tip && event->type() == QEvent::MouseButtonPress) {
        putTipAway();
        return true;
    }
    if (watched == spread && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Starts as true, so that an error in the handler before it answers leaves the key to the
        // grid instead of swallowing it.
        bool opens = true;
        forms::RunEvent({}, [&, this] {
            return opens = NewRate_cr::sprRating_KeyOpensCell(*this, key->key(), key->text());
        });
        if (!opens) {
            QApplication::beep();
            return true;
        }
    }
    // Escape puts away a tip the menu key brought up, as a click does.
    if (watched == spread && event->type() == QEvent::KeyPress && tip->isVisible() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        putTipAway();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QPushButton* frmNewRate::ratingButton(const QString& name) {
    // The prefix test also turns away a null name, with which findChild would answer the first
    // push button it finds.
    if (!name.startsWith(u"cmd")) return nullptr;
    return findChild<QPushButton*>(name);
}

// Enable indexes and tool numbers differ: index 1 is tool 0 and index 7 is tool 6, while index 8
// is tool 8, because the slot between them has none. Index 0 marks tools without one, so it must
// not match.
QAction* frmNewRate::ratingTool(int index) {
    for (const RatingToolDef& def : kRatingTools)
        if (index > 0 && def.enableIndex == index) return tools_[size_t(def.number)];
    return nullptr;
}

QAction* frmNewRate::tool(int number) const {
    // 16 is the last slot of tools_; a longer kRatingTools needs this bound and the array size
    // changed with it.
    return number < 0 || number > 16 ? nullptr : tools_[size_t(number)];
}

QAction* frmNewRate::ratingMenu(const QString& name) {
    if (!name.startsWith(u"mnu")) return nullptr;
    return findChild<QAction*>(name);
}

}  // namespace koru
