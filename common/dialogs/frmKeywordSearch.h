#pragma once
// Picks one entry of a caller's long list by keyword: the entries with a word that begins with
// the keyword are listed, and the chosen one becomes the caller's current entry. Hidden (not
// unloaded) by a choice or Esc; the caller unloads it.

#include "ui_frmKeywordSearch.h"

#include <QDialog>
#include <QPointer>

namespace koru {

class frmKeywordSearch : public QDialog, public Ui::frmKeywordSearch {
    Q_OBJECT
public:
    explicit frmKeywordSearch(QWidget* parent = nullptr);

    // list: a combo or list box of the caller; text: what the user typed there first.
    void KeywordSearch(QWidget* list, const QString& text = QString());
    void setVisible(bool visible) override;

    // For the cores.
    QPointer<QWidget> m_source;
    qint32 m_lChosenIndex = -1;
    bool m_bActivated = false;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool loaded_ = false;
};

}  // namespace koru
