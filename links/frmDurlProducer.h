#pragma once
// The producer mapping: the user names the office's producer of a WIP made from a loss-history
// request whose producer the office does not know; OK records it and opens the product screen,
// Cancel leaves the path (freeing the WIP when the user says so). Its handlers hold its logic.

#include "ui_frmDurlProducer.h"

#include <QDialog>

namespace koru {

class frmDurlProducer : public QDialog, public Ui::frmDurlProducer {
    Q_OBJECT
public:
    explicit frmDurlProducer(QWidget* parent = nullptr);

private:
    void Form_Load();
    void txtKORUProducerCode_KeyPress(qint16& keyAscii);
    void txtKORUProducerName_KeyPress(qint16& keyAscii);
    void cmdOK_Click();
    void cmdCancel_Click();
    void showProducerName();
};

}  // namespace koru
