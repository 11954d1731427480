#pragma once
// The masked date-edit control. Until it is given a layout (FmtControl 1 MDY, 2 DMY, 3 YMD, a
// separator and the day and month widths) it is a plain text box. With a layout, an empty box
// shows the blank mask when it takes the focus and typing fills the "_" positions; a day or month
// field of width 1 takes a second digit. RawData is the typed positions without separators,
// day and month always two positions each and the year four, "_" where nothing was typed.

#include <QLineEdit>

namespace koru::forms {

class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    QString Text() const { return text(); }

    QString RawData() const;
    void setRawData(const QString& raw);

    int FmtControl() const { return fmtControl_; }
    void setFmtControl(int order) { fmtControl_ = order; }
    QString FmtSeparator() const { return separator_; }
    void setFmtSeparator(const QString& s) { separator_ = s; }
    int FmtDay() const { return dayWidth_; }
    void setFmtDay(int w) { dayWidth_ = w; }
    int FmtMonth() const { return monthWidth_; }
    void setFmtMonth(int w) { monthWidth_ = w; }
    int FmtYear() const { return fmtYear_; }
    void setFmtYear(int y) { fmtYear_ = y; }
    bool Insert() const { return insert_; }
    void setInsert(bool on) { insert_ = on; }
    int DataProperty() const { return dataProperty_; }
    void setDataProperty(int p) { dataProperty_ = p; }
    bool FocusSelect() const { return focusSelect_; }
    void setFocusSelect(bool on) { focusSelect_ = on; }
    bool DisplayOnly() const { return isReadOnly(); }
    void setDisplayOnly(bool on) { setReadOnly(on); }

    int SelStart() const;
    void setSelStart(int pos);
    int SelLength() const { return int(selectedText().size()); }
    void setSelLength(int length);
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    // The blank mask of the layout ("__/__/____"); empty without a layout.
    QString BlankMask() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool hasLayout() const;
    // Field widths in display order (the year is 4).
    int fieldWidth(int displayIndex) const;
    int yearIndex() const { return fmtControl_ == 3 ? 0 : 2; }
    void typeDigit(QChar digit);
    void backspace();
    void skipToNextField();

    int fmtControl_ = 0;
    QString separator_;
    int dayWidth_ = 2;
    int monthWidth_ = 2;
    int fmtYear_ = 0;
    bool insert_ = true;
    int dataProperty_ = 0;
    bool focusSelect_ = false;
};

}  // namespace koru::forms
