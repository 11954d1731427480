#pragma once
// The list combo with columns: each item is one text whose fields are separated by Tab (or, for
// items without a Tab, by ";"); the drop-down shows the fields side by side in columns of the
// widths of the column setting (in characters, "25;6;5;3;5"), the closed combo the first field.
// List, ListText and the item texts keep the whole item, so the cores read every field.

#include <QComboBox>
#include <QList>

namespace koru::forms {

// A combo that tells when its list is about to drop down (the old DropDown event).
class DropDownCombo : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;

Q_SIGNALS:
    void DropDown();
};

class ColumnCombo : public DropDownCombo {
    Q_OBJECT
public:
    explicit ColumnCombo(QWidget* parent = nullptr);

    QString ColumnSetting() const { return setting_; }
    void setColumnSetting(const QString& setting);
    QList<int> ColumnWidths() const { return widths_; }
    // The drop-down's columns in pixels: the setting's widths, widened to the longest field of
    // each column so that no code or date is cut. Measured when the list drops down.
    QList<int> ColumnPixels() const { return pixels_; }

    // The fields of an item as the combo shows them.
    static QStringList Fields(const QString& item);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString setting_;
    QList<int> widths_;
    QList<int> pixels_;
};

}  // namespace koru::forms
