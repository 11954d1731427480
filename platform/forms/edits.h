#pragma once
// The special text boxes of the screens: the formatted box with an input mask (a RUT number),
// the amount box with a fixed number of decimals and the whole-number count box. Each is a
// QLineEdit, so a value set by code raises textChanged (the control's Change) as typing does.

#include "money/currency.h"

#include <QLineEdit>

namespace koru::forms {

// A box with a mask: '%' and '?' are input positions, every other character is shown as it is.
// Only the accepted characters can be typed; an empty position shows '_'. RawData is the typed
// positions, blank where nothing was typed, padded with blanks to RawLength.
class FormattedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FormattedEdit(QWidget* parent = nullptr);

    QString Mask() const { return mask_; }
    void setMask(const QString& mask);
    QString AcceptedChars() const { return accepted_; }
    void setAcceptedChars(const QString& chars) { accepted_ = chars; }
    int RawLength() const { return rawLength_; }
    void setRawLength(int length) { rawLength_ = length; }

    QString RawData() const;
    // Fills the input positions from the start of raw; a blank leaves a position empty and what
    // does not fit is dropped.
    void setRawData(const QString& raw);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int positions() const;
    int textIndexOf(int position) const;  // where input position n stands in the text
    int positionAtOrAfter(int textIndex) const;

    QString mask_;
    QString accepted_;
    int rawLength_ = 0;
};

// A numeric box with a fixed number of decimals (2 unless set): digits, one decimal point and a
// leading minus, and no key that would make an amount too large to hold; the text is shown with
// all its decimals (halves away from zero) once the box is left or set by code.
class AmountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountEdit(QWidget* parent = nullptr);

    int Decimals() const { return decimals_; }
    void setDecimals(int decimals) { decimals_ = decimals; }
    // The text read exactly; 0 for a blank box or one that holds no number. A number set by code
    // that is too large for an amount is a CurrencyOverflow.
    Currency Value() const;
    void setValue(Currency value);
    // Set by the user's typing, kept through the tidy-up on leaving the box; cleared only by the
    // screen (after it loads or has used the change).
    bool DataChanged() const { return dataChanged_; }
    void setDataChanged(bool changed) { dataChanged_ = changed; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int decimals_ = 2;
    bool dataChanged_ = false;
};

// A whole-number box: digits only.
class CountEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CountEdit(QWidget* parent = nullptr);

    qint32 Value() const { return text().toInt(); }
    void setValue(qint32 value) { setText(QString::number(value)); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace koru::forms
