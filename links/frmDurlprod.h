#pragma once
// The product screen of a WIP made from a loss-history request: the user picks the product among
// those the request's major line may become (product view), then a section and a risk for each
// location (location view); OK writes them into the WIP in one transaction and opens its general
// information. The handlers call the screen's core (FrmDurlProd_Cr).

#include "ui_frmDurlprod.h"

#include <QDialog>
#include <QVector>

namespace koru {

// The positions last chosen for a location in the section and risk lists.
struct LocationChoice {
    qint16 SectionIndex = 0;
    qint16 RiskIndex = 0;
};

class frmDurlprod : public QDialog, public Ui::frmDurlprod {
    Q_OBJECT
public:
    explicit frmDurlprod(QWidget* parent = nullptr);

    // Set at load from the request's hand-over globals.
    QString strMajorLine, strMinorLine, strDURLInceptDate;
    // One per position of lstLocation.
    QVector<LocationChoice> LocationChoices;

    bool FrmDurlProd_check_durlprod_grid();
    void FrmDurlProd_grid_durlprod();
    // Fills the grid from the rows of a product list.
    void FrmDurlProd_load_Durlprod_grid(const QVector<QStringList>& rows);
    bool FrmDurlProd_Durl_Coverage_Translation(qint16 mode);

    void cmdOK_Click();
    void cmdCancel_Click();
    void grdDurlsel_Click();
    void lstLocation_MouseDown();
    void lstSection_MouseDown();
    void lstSection_KeyDown();
    void lstRisk_DblClick();
    void txtmajor_KeyPress(qint16& keyAscii);
    void txtPrdNm_text_KeyPress(qint16& keyAscii);
    void Txtproduct_KeyPress(qint16& keyAscii);

    bool productView() const;

private:
    void Form_Load();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showProducer();
    void listProducts(const QString& majorLine, const QString& producerCd, bool atLoad);
    void okProducts();
    void okLocations();
    LocationChoice& currentChoice();
};

}  // namespace koru
