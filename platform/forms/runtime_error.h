#pragma once
// An error raised by a routine, carrying the number and description the old runtime reported.

#include <QString>

#include <stdexcept>

namespace koru {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(long number, const QString& description, const QString& source = QString())
        : std::runtime_error(description.toStdString()),
          number_(number), description_(description), source_(source) {}

    long number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& source() const { return source_; }

private:
    long number_;
    QString description_;
    QString source_;
};

}  // namespace koru
