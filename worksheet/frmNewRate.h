#pragma once
// The rating screen: the hub of the policy in work. It shows the general information's key in
// its header, the worksheet in sprRating, the command buttons with their toolbar tools, and
// opens by transaction type (NewRate_cr.h). A right-click on a worksheet cell (or the menu key on
// the active one) explains the cell in the tooltip box, which a click puts away.

#include "money/currency.h"
#include "ui_frmNewRate.h"
#include "worksheet/gridrow.h"
#include "worksheet/ratingscreen.h"

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QEvent;
class QTimer;
class QToolBar;

namespace koru {

// One tool of the toolbar: the commands name it by tool number, EnableRateButton by enable index.
struct RatingToolDef {
    int number;
    const char* tip;     // untranslated; empty for a tool without one
    const char* button;  // the command button it runs; empty for none
    int enableIndex;     // 0 for none
};
inline constexpr RatingToolDef kRatingTools[17] = {
    {0, "Inflation", "cmdInflation", 1},       {1, "Prod Commision", "cmdCommission", 2},
    {2, "Adjustment Factors", "cmdDisSurch", 3}, {3, "Calculate", "cmdRate", 4},
    {4, "Std Endorsment", "cmdEndorse", 5},    {5, "Reinsurance", "cmdReins", 6},
    {6, "Pre. Summary", "cmdPremSumm", 7},     {7, "", "", 0},
    {8, "Coinsurance", "cmdCoinsurance", 8},   {9, "Vehicle", "", 0},
    {10, "Driver", "", 0},                     {11, "Questions", "", 0},
    {12, "Excesses", "", 0},                   {13, "Loadings", "", 0},
    {14, "Premium NB", "", 0},                 {15, "", "cmdAdd", 0},
    {16, "Reference", "", 0},
};

class frmNewRate : public QWidget, public RatingScreen, public Ui::frmNewRate {
    Q_OBJECT
public:
    explicit frmNewRate(QWidget* parent = nullptr);

    // Opens the screen for the transaction in work (the screen registry runs it once built).
    void Form_Load();
    // Captions and states of the row commands for the row in hand.
    void UpdateButtons(const GridRow& row);

    QWidget* ratingForm() override { return this; }
    QPushButton* ratingButton(const QString& name) override;
    QAction* ratingTool(int index) override;
    QAction* ratingMenu(const QString& name) override;
    QLabel* lblUnderwStatus() override { return Ui::frmNewRate::lblUnderwStatus; }
    QLabel* picToolTip() override { return Ui::frmNewRate::picToolTip; }
    forms::Grid* sprRating() override { return Ui::frmNewRate::sprRating; }
    QPixmap imgFail() const override { return imgFail_; }
    QString strTransTypeDurl() const override { return strTransTypeDurl_; }
    void sAddLiabLimit(int col, int row) override;

    // A tool by its tool number (0 to 16); null otherwise.
    QAction* tool(int number) const;

    QToolBar* tlbToolbar = nullptr;
    QTimer* timRating = nullptr;

    std::array<QString, 17> m_astrToolTip;
    bool m_bIndemnityPrd = false;
    QString m_strLimitsExist1 = QStringLiteral("N");
    QString m_strLimitsExist2 = QStringLiteral("N");
    QString m_strLimitsExist3 = QStringLiteral("N");
    qint32 m_lConvRetCode = 0;
    // The display-currency view: the policy-currency amounts eight slots a line (and a spare),
    // their conversion, and the split limits of columns 6 and 11, three parts a line.
    std::vector<Currency> m_dBaseAmt, m_dConvAmt, m_dLimitParts, m_dShareLimitParts;
    // The cell of the last right-click on the rate or the premium, for the Delete item.
    int m_iDeleteCol = 0;
    int m_iDeleteRow = 0;
    // The rating progress the timer drives; nothing sets the flag yet.
    bool m_bRatingInProgress = false;
    int m_iRatingTick = 0;
    QString strTransTypeDurl_;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The Rate command, the side screens, the ways out and the display currency.
    void bindSideCommands();

    QPixmap imgFail_;
    QPixmap picPlus_;
    QPixmap picDeleted_;
    std::array<QAction*, 17> tools_{};
};

}  // namespace koru
