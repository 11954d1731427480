#pragma once
// The list item of a language in the language lists: its name in 30 characters, 70 blanks (so
// that characters 1-100 hold the name), then its id from character 101.

#include <QString>

namespace koru {

inline QString LanguageItem(const QString& name, const QString& id) {
    return name.left(30).leftJustified(30, u' ') + QString(70, u' ') + id;
}

}  // namespace koru
